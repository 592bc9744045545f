/// \file
/// Finding a text of ASCII letters, digits and signs in codes and names as they are read, without
/// folding them first.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ryx::agency {

// Looks for a folded text that is all ASCII in values as they are stored: a value that is all
// ASCII folds to its letters in lower case, so it holds the text folded exactly when it holds it
// without regard to ASCII case. Values with a byte beyond ASCII fold otherwise ("ſ" is "s",
// "s" and a combining accent are one letter); they are marked for the caller to fold.
//
// Values that lie end to end in memory, as the records keep them, are searched as one run: the
// first two letters are looked for sixteen places at a time, and a row costs its bytes, not a call.
class AsciiScan {
  public:
    static constexpr size_t kMost = 256;  // values at a time
    using Marks = std::bitset<kMost>;

    // `text` folded, non-empty, every byte ASCII.
    explicit AsciiScan(std::string_view text);

    // Marks in `found` each of `values` (at most kMost) that is all ASCII and holds the text, and
    // in `beyond` each that has a byte beyond ASCII; a null value holds nothing.
    void scan(std::span<const std::optional<std::string_view>> values, Marks& found,
              Marks& beyond) const;

  private:
    // One run of values end to end, from `start` to `runEnd`: values `first` on, each ending
    // where `ends` says.
    void scanRun(const char* start, const char* runEnd, const char* const* ends, size_t first,
                 Marks& found) const;
    static constexpr ptrdiff_t kPlaces = 32;  // places tried at once
    uint32_t placesAt(const char* chunk, const char* end) const;
#if defined(__SSE2__)
    uint32_t sixteenPlaces(const char* chunk) const;
#endif

    bool restMatches(const char* at) const;

    std::string_view text_;
    ptrdiff_t secondAt_;         // where the second letter looked for stands: 0 for a text of one
    unsigned char letters_[2];   // the first two of the text
    unsigned char caseBits_[2];  // 0x20 for a letter, which either case finds; 0 for others
#if defined(__SSE2__)
    __m128i first_, firstCase_, second_, secondCase_;  // each of the above sixteen times
#endif
};

// Whether every byte of `text` is ASCII.
bool isAscii(std::string_view text);

}  // namespace ryx::agency
