#include "text_fold.h"

#include <algorithm>
#include <array>

#include "unicode_tables.h"
#include "utf8_char.h"

namespace ryx::agency {
namespace {

using unicode::properties;

constexpr char32_t kByte = 0x110000;  // kByte + b: the byte b, which starts no UTF-8 character
constexpr std::string_view kZero = "\xC0\x80";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr char32_t kDotAbove = 0x307;
constexpr uint8_t kAbove = 230;  // the combining class of the marks above a letter

// Hangul syllables are composed of a leading consonant, a vowel and an optional final one.
constexpr char32_t kSyllables = 0xAC00, kLeading = 0x1100, kVowels = 0x1161, kFinals = 0x11A7;
constexpr char32_t kLeadingCount = 19, kVowelCount = 21, kFinalCount = 28;
constexpr char32_t kSyllableCount = kLeadingCount * kVowelCount * kFinalCount;

// The folding of each byte of ASCII but the zero byte; 0 for those and the bytes above ASCII.
constexpr std::array<char, 256> kAsciiLower = [] {
    std::array<char, 256> lower{};
    for (int c = 1; c < 128; ++c)
        lower[static_cast<size_t>(c)] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return lower;
}();

// The character at `at` (not ASCII) and its length in bytes; one byte that starts no well-formed
// character (overlong, a surrogate, beyond U+10FFFF, cut short) stands for itself.
std::pair<char32_t, size_t> decode(std::string_view text, size_t at) {
    const shared::Utf8Char c = shared::utf8CharAt(text, at);
    if (c.length == 0) return {kByte + static_cast<unsigned char>(text[at]), 1};
    return {c.value, c.length};
}

void encode(std::string& out, char32_t c) {
    if (c == 0) {
        out += kZero;
    } else if (c >= kByte) {
        const auto b = static_cast<unsigned char>(c - kByte);
        if (b == 0xC0 || b == 0xC1)
            out += kReplacement;
        else
            out += static_cast<char>(b);
    } else {
        shared::appendUtf8(out, c);
    }
}

uint8_t combiningClass(char32_t c) {
    return c >= kByte ? 0 : properties(c).combiningClass;
}

// What `first` and `second` compose to; 0 for nothing.
char32_t composition(char32_t first, char32_t second) {
    if (first >= kByte || second >= kByte || !(properties(second).flags & unicode::kSecond))
        return 0;
    if (first >= kLeading && first < kLeading + kLeadingCount && second >= kVowels &&
        second < kVowels + kVowelCount)
        return kSyllables + ((first - kLeading) * kVowelCount + (second - kVowels)) * kFinalCount;
    if (first >= kSyllables && first < kSyllables + kSyllableCount &&
        (first - kSyllables) % kFinalCount == 0 && second > kFinals &&
        second < kFinals + kFinalCount)
        return first + (second - kFinals);
    const unicode::Composition* end = unicode::kCompositions + unicode::kCompositionCount;
    const auto* at =
        std::lower_bound(unicode::kCompositions, end, std::pair(first, second),
                         [](const unicode::Composition& c, std::pair<char32_t, char32_t> key) {
                             return std::pair(c.first, c.second) < key;
                         });
    return at != end && at->first == first && at->second == second ? at->composed : 0;
}

// Canonical ordering: each run of non-starters sorted by combining class, keeping the order of
// equal classes.
template <class Units>
void reorder(Units& units) {
    for (size_t i = 1; i < units.size(); ++i) {
        const auto unit = units[i];
        if (unit.combining == 0) continue;
        size_t j = i;
        for (; j > 0 && units[j - 1].combining > unit.combining; --j)
            units[j] = units[j - 1];
        units[j] = unit;
    }
}

}  // namespace

// A text of ASCII but the zero byte, as most codes and names are, is written in one pass; a
// text is as long folded then, and every byte is written before any is tested.
void TextFold::append(std::string& out, std::string_view text) {
    const size_t at = out.size(), n = text.size();
    out.resize(at + n);
    char* to = out.data() + at;
    bool other = false;
    for (size_t i = 0; i < n; ++i) {
        const char lower = kAsciiLower[static_cast<unsigned char>(text[i])];
        to[i] = lower;
        other |= lower == 0;
    }
    if (!other) return;
    size_t ascii = 0;
    while (kAsciiLower[static_cast<unsigned char>(text[ascii])] != 0)
        ++ascii;
    out.resize(at + ascii);
    appendFrom(out, text, ascii);
}

// ASCII runs and quick characters are written as they are read. A character that needs more
// takes the character before it along (it may compose with it), and the stretch up to the next
// quick character goes through the whole of the fold: a quick character composes with nothing
// before it, so the stretches fold apart.
void TextFold::appendFrom(std::string& out, std::string_view text, size_t i) {
    const size_t n = text.size();
    // The last character written: where it starts in the text and in `out`.
    size_t previousIn = i > 0 ? i - 1 : std::string_view::npos;
    size_t previousOut = out.size() - (i > 0 ? 1 : 0);
    while (i < n) {
        size_t run = i;
        while (run < n && static_cast<unsigned char>(text[run]) - 1u < 0x7Fu)
            ++run;
        if (run > i) {
            const size_t at = out.size();
            out.resize(at + (run - i));
            char* to = out.data() + at;
            for (size_t k = i; k < run; ++k)
                *to++ = kAsciiLower[static_cast<unsigned char>(text[k])];
            previousIn = run - 1;
            previousOut = out.size() - 1;
            i = run;
            if (i == n) break;
        }
        const size_t before = out.size();
        if (text[i] == '\0') {
            out += kZero;
            previousIn = i++;
            previousOut = before;
            continue;
        }
        const auto [c, length] = decode(text, i);
        if (c >= kByte || (properties(c).flags & unicode::kQuick)) {
            const unicode::CodePoint& p = properties(c >= kByte ? 0 : c);
            encode(out, p.foldedSize > 0 ? unicode::kSequences[p.foldedAt] : c);
            previousIn = i;
            previousOut = before;
            i += length;
            continue;
        }
        size_t from = i;
        if (previousIn != std::string_view::npos) {
            from = previousIn;
            out.resize(previousOut);
        }
        size_t end = i + length;
        while (end < n) {
            const auto b = static_cast<unsigned char>(text[end]);
            if (b < 0x80) break;
            const auto [next, size] = decode(text, end);
            if (next >= kByte || (properties(next).flags & unicode::kQuick)) break;
            end += size;
        }
        appendComposed(out, text.substr(from, end - from));
        previousIn = std::string_view::npos;
        i = end;
    }
}

// Unicode's canonical caseless form, composed: the text decomposed, folded, decomposed again
// (the folding tables hold decomposed foldings), then composed.
void TextFold::appendComposed(std::string& out, std::string_view text) {
    decompose(text);
    fold();
    compose();
    for (const Unit& unit : folded_)
        encode(out, unit.c);
}

void TextFold::decompose(std::string_view text) {
    decomposed_.clear();
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            decomposed_.push_back({static_cast<char32_t>(b), 0});
            ++i;
            continue;
        }
        const auto [c, length] = decode(text, i);
        i += length;
        if (c >= kByte) {
            decomposed_.push_back({c, 0});
        } else if (c >= kSyllables && c < kSyllables + kSyllableCount) {
            const char32_t s = c - kSyllables;
            decomposed_.push_back({kLeading + s / (kVowelCount * kFinalCount), 0});
            decomposed_.push_back({kVowels + (s % (kVowelCount * kFinalCount)) / kFinalCount, 0});
            if (s % kFinalCount != 0) decomposed_.push_back({kFinals + s % kFinalCount, 0});
        } else if (const unicode::CodePoint& p = properties(c); p.decomposedSize > 0) {
            for (size_t k = 0; k < p.decomposedSize; ++k) {
                const char32_t part = unicode::kSequences[p.decomposedAt + k];
                decomposed_.push_back({part, combiningClass(part)});
            }
        } else {
            decomposed_.push_back({c, p.combiningClass});
        }
    }
    reorder(decomposed_);
}

// Folding changes the class of a character now and then (the Greek ypogegrammeni becomes the
// letter iota), so the folded text is ordered again. The dot above that follows an i with no
// other mark above between is dropped, as Turkish writes it: the dotted capital İ is I and that
// dot, and it finds i as I and the dotless ı do.
void TextFold::fold() {
    folded_.clear();
    bool afterI = false;
    for (const Unit& unit : decomposed_) {
        if (unit.c == kDotAbove && afterI) continue;
        if (unit.c >= kByte || properties(unit.c).foldedSize == 0) {
            folded_.push_back(unit);
        } else {
            const unicode::CodePoint& p = properties(unit.c);
            for (size_t k = 0; k < p.foldedSize; ++k) {
                const char32_t part = unicode::kSequences[p.foldedAt + k];
                folded_.push_back({part, combiningClass(part)});
            }
        }
        const Unit& last = folded_.back();
        afterI = last.c == 'i' || (afterI && last.combining != 0 && last.combining != kAbove);
    }
    reorder(folded_);
}

// Each character joins the starter before it where the two compose and nothing between them
// blocks it: a starter, or a character of the same class or higher.
void TextFold::compose() {
    size_t written = 0;
    size_t starter = std::string_view::npos;
    for (const Unit& unit : folded_) {
        if (starter != std::string_view::npos) {
            const bool adjacent = starter + 1 == written;
            const uint8_t last = folded_[written - 1].combining;
            if (adjacent || (last != 0 && last < unit.combining)) {
                if (const char32_t c = composition(folded_[starter].c, unit.c)) {
                    folded_[starter].c = c;
                    continue;
                }
            }
        }
        if (unit.combining == 0) starter = written;
        folded_[written++] = unit;
    }
    folded_.resize(written);
}

std::string folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    TextFold().append(out, text);
    return out;
}

}  // namespace ryx::agency
