/// \file
/// What the agency search needs of the Unicode character database, in tables written at build
/// time from UnicodeData.txt, CaseFolding.txt and CompositionExclusions.txt by
/// tools/unicode-tables (see cmake/unicode_tables.cmake).
#pragma once

#include <cstddef>
#include <cstdint>

namespace ryx::agency::unicode {

/// The properties of one code point the search's fold reads.
struct CodePoint {
    uint8_t combiningClass;  ///< canonical combining class; 0 for a starter
    uint8_t flags;           ///< kSecond, kQuick
    uint8_t decomposedSize;  ///< code points of its full canonical decomposition; 0 for none
    uint8_t foldedSize;      ///< code points of its full case folding; 0 when it folds to itself
    uint16_t decomposedAt;   ///< where the decomposition starts in kSequences
    uint16_t foldedAt;       ///< where the folding starts in kSequences, itself decomposed
};
/// The code point is the second of a canonical composition (a Hangul vowel or final too).
constexpr uint8_t kSecond = 1;
/// A starter with no decomposition that no composition takes as its second, folding to itself
/// or to one code point of the same kind: it stands for its folding whatever surrounds it, but
/// for a composition with what follows it.
constexpr uint8_t kQuick = 2;

/// Code points are looked up in blocks of 1 << kBlockShift: kBlocks[cp >> kBlockShift] is the
/// block, kEntries[block][cp & mask] the index in kCodePoints (0: a starter with nothing to it).
constexpr int kBlockShift = 7;
extern const uint16_t kBlocks[0x110000 >> kBlockShift];
extern const uint16_t kEntries[][1 << kBlockShift];
extern const CodePoint kCodePoints[];
extern const char32_t kSequences[];

/// A primary composite: the starter `first` and `second` compose to `composed`. Sorted by
/// first, then second.
struct Composition {
    char32_t first, second, composed;
};
extern const Composition kCompositions[];
extern const size_t kCompositionCount;

/// The properties of a code point (below 0x110000).
inline const CodePoint& properties(char32_t c) {
    constexpr char32_t kMask = (1u << kBlockShift) - 1;
    return kCodePoints[kEntries[kBlocks[c >> kBlockShift]][c & kMask]];
}

}  // namespace ryx::agency::unicode
