/// \file
/// One UTF-8 sequence read and one character written: the rules of well-formed UTF-8 in one
/// place, for every library that reads or writes text byte by byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ryx::shared {

/// A character read from UTF-8 and the number of bytes it took; length 0 where the bytes are no
/// well-formed sequence.
struct Utf8Char {
    char32_t value;
    size_t length;
};

/// The character whose sequence starts at text[at] (at < text.size()). A sequence is well formed
/// when its lead byte announces its length, every further byte is a continuation byte, and it is
/// the shortest form of a character up to U+10FFFF that is no surrogate; anything else (a stray
/// continuation byte, a sequence cut short, an overlong form, a surrogate, a value past
/// U+10FFFF, the bytes 0xF5 to 0xFF) gives length 0.
constexpr Utf8Char utf8CharAt(std::string_view text, size_t at) {
    const auto b0 = static_cast<unsigned char>(text[at]);
    if (b0 < 0x80) return {b0, 1};
    const size_t more = b0 >= 0xC2 && b0 <= 0xDF   ? 1
                        : b0 >= 0xE0 && b0 <= 0xEF ? 2
                        : b0 >= 0xF0 && b0 <= 0xF4 ? 3
                                                   : 0;
    if (more == 0 || text.size() - at <= more) return {0, 0};
    char32_t c = b0 & (0x3F >> more);
    for (size_t k = 1; k <= more; ++k) {
        const auto b = static_cast<unsigned char>(text[at + k]);
        if ((b & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (b & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kShortest[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
    return {c, more + 1};
}

/// Appends the UTF-8 form of `c`, a Unicode scalar value (no surrogate, at most U+10FFFF).
inline void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace ryx::shared
