/// \file
/// The clipboard and selection keys of a text field, as every toolkit's text fields know them,
/// and what of a pasted or dropped text reaches the field.
///
/// Text that enters a box other than by a key (a paste, a drop, an input method) is typed into
/// it a character at a time, through the same handling as keys: the control's key filter, upper
/// case, the maximum length and the date typing help. Whatever cannot be typed cannot be
/// pasted.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ryx/common_export.h"

namespace ryx::common {

/// What a key does to a text field's clipboard or selection: None for any other key.
enum class EditCommand { None, Copy, Cut, Paste, SelectAll };

/// Ctrl+C and Ctrl+Insert copy; Ctrl+X and Shift+Delete cut; Ctrl+V and Shift+Insert paste;
/// Ctrl+A selects the whole text.
RYX_COMMON_EXPORT EditCommand editCommand(int16_t keyCode, int16_t shift);

/// The key characters a pasted or dropped text types: its first line, without control
/// characters and without characters that no key character can carry (beyond U+FFFF).
RYX_COMMON_EXPORT std::vector<int16_t> typedCharacters(std::string_view utf8);

}  // namespace ryx::common
