#include "ascii_scan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#define RYX_AVX2_SCAN 1
#include <immintrin.h>
#endif

namespace ryx::agency {
namespace {

constexpr uint64_t kHighs = 0x8080808080808080u;

bool isLowerLetter(unsigned char c) {
    return c >= 'a' && c <= 'z';
}

uint64_t load(const char* at) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

#if defined(RYX_AVX2_SCAN)
bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// Thirty-two places at once, on processors that compare that many bytes.
__attribute__((target("avx2"))) uint32_t avx2Places(const char* chunk, const unsigned char* letters,
                                                    const unsigned char* caseBits,
                                                    ptrdiff_t secondAt) {
    const __m256i firsts = _mm256_cmpeq_epi8(
        _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(chunk)),
                        _mm256_set1_epi8(static_cast<char>(caseBits[0]))),
        _mm256_set1_epi8(static_cast<char>(letters[0])));
    const __m256i seconds = _mm256_cmpeq_epi8(
        _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(chunk + secondAt)),
                        _mm256_set1_epi8(static_cast<char>(caseBits[1]))),
        _mm256_set1_epi8(static_cast<char>(letters[1])));
    return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_and_si256(firsts, seconds)));
}
#endif

#if defined(__SSE2__)
__m128i load16(const char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}
#endif

// Whether any byte from `from` to `end` is beyond ASCII.
bool anyBeyond(const char* from, const char* end) {
#if defined(__SSE2__)
    __m128i high16 = _mm_setzero_si128();
    for (; end - from >= 16; from += 16)
        high16 = _mm_or_si128(high16, load16(from));
    if (_mm_movemask_epi8(high16) != 0) return true;
#endif
    uint64_t high = 0;
    for (; end - from >= 8; from += 8)
        high |= load(from);
    for (; from < end; ++from)
        high |= static_cast<unsigned char>(*from);
    return (high & kHighs) != 0;
}

bool holds(const std::optional<std::string_view>& value) {
    return value && !value->empty();
}

const char* endOf(const std::optional<std::string_view>& value) {
    return value->data() + value->size();
}

}  // namespace

bool isAscii(std::string_view text) {
    return !anyBeyond(text.data(), text.data() + text.size());
}

// A text of one letter is looked for as that letter twice, at the same place.
AsciiScan::AsciiScan(std::string_view text) : text_(text), secondAt_(text.size() > 1 ? 1 : 0) {
    for (size_t i = 0; i < 2; ++i) {
        letters_[i] = static_cast<unsigned char>(text[std::min(i, text.size() - 1)]);
        caseBits_[i] = isLowerLetter(letters_[i]) ? 0x20 : 0;
    }
#if defined(__SSE2__)
    first_ = _mm_set1_epi8(static_cast<char>(letters_[0]));
    firstCase_ = _mm_set1_epi8(static_cast<char>(caseBits_[0]));
    second_ = _mm_set1_epi8(static_cast<char>(letters_[1]));
    secondCase_ = _mm_set1_epi8(static_cast<char>(caseBits_[1]));
#endif
}

// Each run of values end to end is looked at twice: for bytes beyond ASCII, then for the text.
// Where each value ends is noted on the way, for the places found to be told to their values.
void AsciiScan::scan(std::span<const std::optional<std::string_view>> values, Marks& found,
                     Marks& beyond) const {
    const size_t n = values.size();
    std::array<const char*, kMost> ends;
    for (size_t first = 0; first < n;) {
        if (!holds(values[first])) {
            ++first;
            continue;
        }
        const char* const start = values[first]->data();
        const char* runEnd = endOf(values[first]);
        ends[first] = runEnd;
        size_t end = first + 1;
        for (; end < n; ++end) {
            if (holds(values[end])) {
                if (values[end]->data() != runEnd) break;
                runEnd = endOf(values[end]);
            }
            ends[end] = runEnd;
        }
        if (anyBeyond(start, runEnd)) {
            for (size_t i = first; i < end; ++i)
                if (holds(values[i]) && !isAscii(*values[i])) beyond.set(i);
        }
        scanRun(start, runEnd, ends.data() + first, first, found);
        first = end;
    }
    found &= ~beyond;
}

// The places of a run are tried sixteen at a time; a place where the text starts is the value's,
// if the whole text lies within the value, and the places left in that value are passed over.
void AsciiScan::scanRun(const char* start, const char* runEnd, const char* const* ends,
                        size_t first, Marks& found) const {
    const auto length = static_cast<ptrdiff_t>(text_.size());
    const char* const end = runEnd - (length - 1);  // the places end here
    const char* from = start;                       // the next place to try
    size_t value = 0;                               // of the run
    while (end - from > 0) {
        const char* const chunk = from;
        const char* const chunkEnd = chunk + std::min<ptrdiff_t>(kPlaces, end - chunk);
        for (uint32_t places = placesAt(chunk, chunkEnd); places != 0; places &= places - 1) {
            const char* at = chunk + std::countr_zero(places);
            if (at < from) continue;  // in a value found already
            while (ends[value] <= at)
                ++value;
            if (ends[value] - at >= length && restMatches(at)) {
                found.set(first + value);
                from = ends[value];
            }
        }
        from = std::max(from, chunkEnd);
    }
}

// The places from `chunk` to `end` (at most kPlaces) where the text's first two letters stand in
// either case (its first letter, for a text of one), as bits from the lowest. Where the
// processor compares sixteen bytes at once, a whole chunk takes two loads; the second letter of
// its last place is the byte after it, which is still within the values.
uint32_t AsciiScan::placesAt(const char* chunk, const char* end) const {
#if defined(__SSE2__)
    if (end - chunk == kPlaces) {
#if defined(RYX_AVX2_SCAN)
        if (hasAvx2()) return avx2Places(chunk, letters_, caseBits_, secondAt_);
#endif
        return sixteenPlaces(chunk) | sixteenPlaces(chunk + 16) << 16;
    }
#endif
    uint32_t places = 0;
    for (const char* at = chunk; at < end; ++at)
        if ((static_cast<unsigned char>(at[0]) | caseBits_[0]) == letters_[0] &&
            (static_cast<unsigned char>(at[secondAt_]) | caseBits_[1]) == letters_[1])
            places |= uint32_t{1} << (at - chunk);
    return places;
}

#if defined(__SSE2__)
uint32_t AsciiScan::sixteenPlaces(const char* chunk) const {
    const __m128i firsts = _mm_cmpeq_epi8(_mm_or_si128(load16(chunk), firstCase_), first_);
    const __m128i seconds =
        _mm_cmpeq_epi8(_mm_or_si128(load16(chunk + secondAt_), secondCase_), second_);
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_and_si128(firsts, seconds)));
}
#endif

bool AsciiScan::restMatches(const char* at) const {
    for (size_t i = 1; i < text_.size(); ++i) {
        const auto want = static_cast<unsigned char>(text_[i]);
        const auto have = static_cast<unsigned char>(at[i]);
        if (have != want && !(isLowerLetter(want) && (have | 0x20) == want)) return false;
    }
    return true;
}

}  // namespace ryx::agency
