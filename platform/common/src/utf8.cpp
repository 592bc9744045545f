#include "ryx/common/utf8.h"

#include <cstddef>
#include <cstdint>

namespace ryx::common {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The character of the well-formed sequence at text[i], with its byte count in `length`;
// kReplacement with length 1 when the byte at i does not start one (a stray continuation
// byte, a truncated or overlong sequence, a surrogate, a value past U+10FFFF).
char32_t decodeOne(std::string_view text, size_t i, size_t& length) {
    length = 1;
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) return b0;

    size_t need = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        value = b0 & 0x1F;
        minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        value = b0 & 0x0F;
        minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        value = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return kReplacement;  // 0x80..0xC1 and 0xF5..0xFF never start a sequence
    }
    if (text.size() - i <= need) return kReplacement;
    for (size_t k = 1; k <= need; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if (!isContinuation(b)) return kReplacement;
        value = (value << 6) | (b & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return kReplacement;
    }
    length = need + 1;
    return value;
}

void append(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
        out.push_back(decodeUtf8At(text, i));
    return out;
}

char32_t decodeUtf8At(std::string_view text, size_t& at) {
    size_t length = 1;
    const char32_t c = decodeOne(text, at, length);
    at += length;
    return c;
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
