/*
 * Converts between UTF-8 text and code points. Decoding steps past each ill-formed byte alone, and
 * encoding turns each value UTF-8 cannot hold into U+FFFD.
 */
#include "ryx/common/utf8.h"

#include <cstddef>
#include <cstdint>

#include "utf8_char.h"

namespace ryx::common {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void append(std::string& out, char32_t c) {
    // Surrogates and values above U+10FFFF have no UTF-8 form.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    shared::appendUtf8(out, c);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so the output never holds more than text.size() of
    // them.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
        out.push_back(decodeUtf8At(text, i));
    return out;
}

// A byte that starts no well-formed sequence decodes alone, to U+FFFD.
char32_t decodeUtf8At(std::string_view text, size_t& at) {
    const shared::Utf8Char c = shared::utf8CharAt(text, at);
    // Stepping at least one byte means the decode loop always moves forward.
    at += c.length == 0 ? 1 : c.length;
    return c.length == 0 ? kReplacement : c.value;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        append(out, c);
    return out;
}

std::string encodeUtf8(char32_t c) {
    std::string out;
    append(out, c);
    return out;
}

}  // namespace ryx::common
