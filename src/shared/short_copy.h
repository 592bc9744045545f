/// \file
/// The copy of a short text without a call, for the writers of agency code lists: agency codes
/// are a few bytes long, and a call to memcpy would cost more than the rest of the work on a
/// code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ryx::shared {

/// The bytes a short copy loaded, as two words widened with zero bytes: between them they hold
/// every byte copied and no other.
struct LoadedWords {
    uint64_t first, last;
};

/// Copies n bytes, sizeof(Word) <= n <= 2 * sizeof(Word), with two loads of a word that may
/// overlap, as a short memcpy does.
template <class Word>
[[gnu::always_inline]] inline LoadedWords copyWords(char* out, const char* from, size_t n) {
    Word first, last;
    std::memcpy(&first, from, sizeof(Word));
    std::memcpy(&last, from + n - sizeof(Word), sizeof(Word));
    std::memcpy(out, &first, sizeof(Word));
    std::memcpy(out + n - sizeof(Word), &last, sizeof(Word));
    return {first, last};
}

/// Copies up to 16 bytes to `out` with two loads at most; nothing is read beyond `from + n`.
[[gnu::always_inline]] inline LoadedWords copyShort(char* out, const char* from, size_t n) {
    if (n >= 8) return copyWords<uint64_t>(out, from, n);
    if (n >= 4) return copyWords<uint32_t>(out, from, n);
    if (n >= 2) return copyWords<uint16_t>(out, from, n);
    if (n == 0) return {0, 0};
    *out = *from;
    const auto byte = static_cast<unsigned char>(*from);
    return {byte, byte};
}

}  // namespace ryx::shared
