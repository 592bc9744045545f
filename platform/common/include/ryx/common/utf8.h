/// \file
/// UTF-8 text as sequences of characters: decoding, encoding and counting.
#pragma once

#include <string>
#include <string_view>

#include "ryx/common_export.h"

namespace ryx::common {

/// Invalid bytes decode to U+FFFD each, so any byte string decodes.
RYX_COMMON_EXPORT std::u32string decodeUtf8(std::string_view text);
/// The UTF-8 form of a text or of one character.
///@{
RYX_COMMON_EXPORT std::string encodeUtf8(std::u32string_view text);
RYX_COMMON_EXPORT std::string encodeUtf8(char32_t c);
///@}

}  // namespace ryx::common
