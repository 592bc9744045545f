/// \file
/// Texts as the agency search compares them: without regard to case in any script, and with
/// every canonically equivalent spelling alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ryx::agency {

// Folds texts by Unicode's full case folding and writes them canonically composed (NFC), so
// that "ÉTÉ", "été" and "e" + U+0301 + "te" + U+0301 + "e" fold alike, as do "Straße" and
// "STRASSE", "Ά" and "ά", "ς" and "Σ". A zero byte folds to C0 80, which no UTF-8 text holds,
// so that no folded text holds a zero byte: the search separates texts with one. Bytes that are
// not UTF-8 are kept as they are, but for C0 and C1, which become U+FFFD.
//
// Most texts are ASCII, and a letter that folds to one letter needing no composition is
// written at once; only the stretches around the others go through decomposition, folding,
// canonical reordering and composition. The buffers those need are kept from text to text.
class TextFold {
  public:
    // Appends the folded `text` to `out`.
    void append(std::string& out, std::string_view text);

  private:
    struct Unit {
        char32_t c;         // a code point, or kByte + a byte that is not UTF-8
        uint8_t combining;  // its canonical combining class
    };
    void appendFrom(std::string& out, std::string_view text, size_t i);  // from byte i on
    void appendComposed(std::string& out, std::string_view text);
    void decompose(std::string_view text);
    void fold();
    void compose();

    std::vector<Unit> decomposed_, folded_;
};

// The text folded as above.
std::string folded(std::string_view text);

}  // namespace ryx::agency
