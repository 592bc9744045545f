/// \file
/// UTF-8 text as sequences of characters: decoding, encoding and counting.
#pragma once

#include <string>
#include <string_view>

#include "ryx/common_export.h"

namespace ryx::common {

/// Invalid bytes decode to U+FFFD each, so any byte string decodes.
RYX_COMMON_EXPORT std::u32string decodeUtf8(std::string_view text);
/// The character that starts at byte `at` of a text (not at its end), decoded as decodeUtf8()
/// decodes it; `at` moves past it.
RYX_COMMON_EXPORT char32_t decodeUtf8At(std::string_view text, size_t& at);
/// The UTF-8 form of a text or of one character.
///@{
RYX_COMMON_EXPORT std::string encodeUtf8(std::u32string_view text);
RYX_COMMON_EXPORT std::string encodeUtf8(char32_t c);
///@}

}  // namespace ryx::common
