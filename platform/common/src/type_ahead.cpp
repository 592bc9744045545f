#include "ryx/common/type_ahead.h"

#include <algorithm>
#include <vector>

#include "ryx/common/utf8.h"

namespace ryx::common {
namespace {

// Beyond this many spellings of one typed text that rows hold, or this many stretches of rows
// in order, the rows are looked at one by one: a guard against lists made of every mix of upper
// and lower case, or hardly in order at all.
constexpr size_t kMaxSpellings = 256;

char foldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A letter A to Z in both cases; any other byte as it is.
std::string casesOf(char c) {
    const char lower = foldAscii(c);
    if (lower < 'a' || lower > 'z') return std::string(1, c);
    return {static_cast<char>(lower - 'a' + 'A'), lower};
}

bool startsWithFolded(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (foldAscii(text[i]) != foldAscii(prefix[i])) return false;
    return true;
}

// The rows from `first` to `end` (exclusive), in byte order, by halving.
class SortedRows {
  public:
    SortedRows(const ListRows& rows, int32_t first, int32_t end)
        : rows_(rows), first_(first), end_(end) {}

    // The first row whose text is not below `key`.
    int32_t lowerBound(std::string_view key) const {
        int32_t low = first_, high = end_;
        while (low < high) {
            const int32_t mid = low + (high - low) / 2;
            if (rows_.text(mid) < key)
                low = mid + 1;
            else
                high = mid;
        }
        return low;
    }
    // The first row that starts with `prefix` exactly, or -1.
    int32_t firstWith(std::string_view prefix) const {
        const int32_t row = lowerBound(prefix);
        if (row == end_ || !rows_.text(row).starts_with(prefix)) return -1;
        return row;
    }

  private:
    const ListRows& rows_;
    int32_t first_, end_;
};

int32_t firstByScan(const ListRows& rows, int32_t first, int32_t end, std::string_view prefix) {
    for (int32_t row = first; row < end; ++row)
        if (startsWithFolded(rows.text(row), prefix)) return row;
    return -1;
}

// The spellings of `prefix` with its letters in either case that start some row, built a
// character at a time so that only spellings the rows have are carried on.
int32_t firstInSorted(const SortedRows& sorted, std::string_view prefix, bool& tooMany) {
    std::vector<std::string> spellings{""};
    for (char c : prefix) {
        std::vector<std::string> next;
        for (const std::string& s : spellings) {
            for (char variant : casesOf(c)) {
                std::string longer = s + variant;
                if (sorted.firstWith(longer) >= 0) next.push_back(std::move(longer));
            }
        }
        if (next.size() > kMaxSpellings) {
            tooMany = true;
            return -1;
        }
        spellings = std::move(next);
        if (spellings.empty()) return -1;
    }
    int32_t best = -1;
    for (const std::string& s : spellings) {
        const int32_t row = sorted.firstWith(s);
        if (row >= 0 && (best < 0 || row < best)) best = row;
    }
    return best;
}

}  // namespace

// The rows are searched a stretch at a time: between two places where their order breaks at a
// depth within the typed text. The first stretch that holds a match holds the first match.
int32_t TypeAhead::firstRowStartingWith(const ListRows& rows, std::string_view prefix) {
    if (!rows.searchable()) return firstByScan(rows, 0, rows.count(), prefix);
    int32_t first = 0;
    size_t stretches = 0;
    auto search = [&](int32_t end) {
        ++stretches;
        bool tooMany = false;
        int32_t row = firstInSorted(SortedRows(rows, first, end), prefix, tooMany);
        if (tooMany) row = firstByScan(rows, first, end, prefix);
        first = end;
        return row;
    };
    for (const ListRows::OrderBreak& b : rows.orderBreaks()) {
        if (b.depth >= prefix.size()) continue;  // in order as far as the typed text reaches
        if (stretches > kMaxSpellings) return firstByScan(rows, first, rows.count(), prefix);
        if (const int32_t row = search(b.row); row >= 0) return row;
    }
    return search(rows.count());
}

int32_t TypeAhead::key(const ListRows& rows, char32_t c, Clock::time_point at) {
    if (at - last_ > kPause) typed_.clear();
    last_ = at;
    typed_ += encodeUtf8(c);
    if (const int32_t row = firstRowStartingWith(rows, typed_); row >= 0) return row;
    // Nothing starts with all of it: the latest character starts a new search.
    typed_ = encodeUtf8(c);
    return firstRowStartingWith(rows, typed_);
}

}  // namespace ryx::common
