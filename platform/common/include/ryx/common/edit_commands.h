/// \file
/// The clipboard and selection keys of a text field, as every toolkit's text fields know them,
/// and what of a pasted or dropped text reaches the field.
///
/// Text that enters a box other than by a key (a paste, a drop, an input method) is typed into
/// it a character at a time, through the same handling as keys: the control's key filter, upper
/// case, the maximum length and the date typing help. Whatever cannot be typed cannot be
/// pasted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ryx/common_export.h"

namespace ryx::common {

/// What a key does to a text field's clipboard or selection: None for any other key.
enum class EditCommand { None, Copy, Cut, Paste, SelectAll };

/// Ctrl+C and Ctrl+Insert copy; Ctrl+X and Shift+Delete cut; Ctrl+V and Shift+Insert paste;
/// Ctrl+A selects the whole text.
RYX_COMMON_EXPORT EditCommand editCommand(int16_t keyCode, int16_t shift);

/// The key characters a pasted or dropped text types: its first line, without control
/// characters, without the marks that only set the text's direction (a date copied from a
/// right-to-left page carries them), and without characters that no key character can carry (beyond U+FFFF). They are
/// read from the text one at a time, as the box asks for them, so a paste that stops early (the
/// box is full) costs nothing for the rest of the text, however long it is.
class RYX_COMMON_EXPORT PastedKeys {
  public:
    /// A text as UTF-8 (invalid bytes type U+FFFD, as decodeUtf8() reads them).
    explicit PastedKeys(std::string_view utf8) : utf8_(utf8) {}
    /// A text as UTF-16, as a toolkit's clipboard gives it (a half of a surrogate pair types
    /// nothing, as a character beyond U+FFFF types nothing).
    explicit PastedKeys(std::u16string_view utf16) : utf16_(utf16) {}
    /// The next key character to type; 0 once the first line is over.
    int16_t next();

  private:
    std::string_view utf8_;
    std::u16string_view utf16_;
    size_t at_ = 0;
};

}  // namespace ryx::common
