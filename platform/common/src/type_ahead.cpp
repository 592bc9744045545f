#include "ryx/common/type_ahead.h"

#include <algorithm>

#include "ryx/common/utf8.h"

namespace ryx::common {
namespace {

// A run this short is looked at row by row: halving it for both cases of a letter would ask for
// about as many texts.
constexpr int32_t kShortRun = 16;

char foldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A letter A to Z in both cases, upper case (the lower byte) first; any other byte as it is.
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

// Whether a text that starts with the typed text has `byte`, in either case, after it.
bool byteMatches(std::string_view text, size_t depth, char byte) {
    return text.size() > depth && foldAscii(text[depth]) == foldAscii(byte);
}

// Where a text stands in byte order at `depth` among texts that share the bytes before it: one
// that ends there comes first, then the others by their byte at `depth`.
int placeAt(std::string_view text, size_t depth) {
    return text.size() > depth ? 1 + static_cast<unsigned char>(text[depth]) : 0;
}

// The first row from `first` to `end`, in order at `depth`, whose place there is not below
// `place`.
int32_t firstAtOrAfter(const ListRows& rows, int32_t first, int32_t end, size_t depth, int place) {
    while (first < end) {
        const int32_t mid = first + (end - first) / 2;
        if (placeAt(rows.text(mid), depth) < place)
            first = mid + 1;
        else
            end = mid;
    }
    return first;
}

// The rows of `run` with `byte` at `depth`, looked at one by one; neighbours join in one run.
void narrowByScan(const ListRows& rows, int32_t first, int32_t end, size_t depth, char byte,
                  std::vector<TypeAhead::Run>& out) {
    for (int32_t row = first; row < end; ++row) {
        if (!byteMatches(rows.text(row), depth, byte)) continue;
        if (!out.empty() && !out.back().ordered && out.back().end == row)
            ++out.back().end;
        else
            out.push_back({row, row + 1, false});
    }
}

// The rows from `first` to `end`, in order at `depth`, with `byte` there: one ordered run for
// each case of it, found by halving.
void narrowByHalving(const ListRows& rows, int32_t first, int32_t end, size_t depth, char byte,
                     std::vector<TypeAhead::Run>& out) {
    if (end - first <= kShortRun) return narrowByScan(rows, first, end, depth, byte, out);
    for (const char variant : casesOf(byte)) {
        const int place = 1 + static_cast<unsigned char>(variant);
        const int32_t low = firstAtOrAfter(rows, first, end, depth, place);
        const int32_t high = firstAtOrAfter(rows, low, end, depth, place + 1);
        if (low < high) out.push_back({low, high, true});
    }
}

// The rows of an ordered run share the typed bytes and keep byte order after them, except where
// two neighbours differ first at `depth` itself: the run is halved a stretch at a time between
// those places.
void narrowOrdered(const ListRows& rows, const TypeAhead::Run& run, size_t depth, char byte,
                   std::vector<TypeAhead::Run>& out) {
    const auto& breaks = rows.orderBreaks();
    auto at =
        std::upper_bound(breaks.begin(), breaks.end(), run.first,
                         [](int32_t row, const ListRows::OrderBreak& b) { return row < b.row; });
    int32_t first = run.first;
    for (; at != breaks.end() && at->row < run.end; ++at) {
        if (at->depth != depth) continue;
        narrowByHalving(rows, first, at->row, depth, byte, out);
        first = at->row;
    }
    narrowByHalving(rows, first, run.end, depth, byte, out);
}

}  // namespace

void TypeAhead::restart(const ListRows& rows) {
    typed_.clear();
    runs_.clear();
    rows_ = &rows;
    revision_ = rows.revision();
    firstUnordered_ = rows.count() > 0 ? 0 : -1;
    if (rows.count() > 0) runs_.push_back({0, rows.count(), true});
}

int32_t TypeAhead::firstRow(const ListRows& rows) const {
    if (!rows.searchable()) return firstUnordered_;
    return runs_.empty() ? -1 : runs_.front().first;
}

// Only the new byte of each row is looked at: the rows kept so far start with the rest.
int32_t TypeAhead::extendByte(const ListRows& rows, char byte) {
    const size_t depth = typed_.size();
    typed_ += byte;
    if (!rows.searchable()) {
        // Rows in no order: the first match so far, or the first of the rows after it not yet
        // looked at; each row is looked at once while the typed text grows.
        if (firstUnordered_ < 0) return -1;
        if (byteMatches(rows.text(firstUnordered_), depth, byte)) return firstUnordered_;
        for (int32_t row = firstUnordered_ + 1; row < rows.count(); ++row)
            if (startsWithFolded(rows.text(row), typed_)) return firstUnordered_ = row;
        return firstUnordered_ = -1;
    }
    std::vector<Run> narrowed;
    for (const Run& run : runs_) {
        if (run.ordered)
            narrowOrdered(rows, run, depth, byte, narrowed);
        else
            narrowByScan(rows, run.first, run.end, depth, byte, narrowed);
    }
    runs_ = std::move(narrowed);
    return firstRow(rows);
}

int32_t TypeAhead::extend(const ListRows& rows, std::string_view bytes) {
    for (const char byte : bytes)
        if (extendByte(rows, byte) < 0) return -1;
    return firstRow(rows);
}

int32_t TypeAhead::firstRowStartingWith(const ListRows& rows, std::string_view prefix) {
    TypeAhead search;
    search.restart(rows);
    return search.extend(rows, prefix);
}

// While a filter hides rows, the row found must be one shown: the first shown row from it on
// that starts with the typed text, else the first such row shown anywhere.
int32_t TypeAhead::key(const ListRows& rows, char32_t c, Clock::time_point at) {
    const int32_t row = keyAnyRow(rows, c, at);
    if (row < 0 || rows.positionOf(row) >= 0) return row;
    const int32_t shown = rows.shownCount();
    const int32_t from = rows.step(row, 1) < row ? shown : rows.positionOf(rows.step(row, 1));
    for (int32_t pass = 0; pass < 2; ++pass)
        for (int32_t p = pass == 0 ? from : 0; p < (pass == 0 ? shown : from); ++p)
            if (startsWithFolded(rows.text(rows.shownRow(p)), typed_)) return rows.shownRow(p);
    return -1;
}

int32_t TypeAhead::keyAnyRow(const ListRows& rows, char32_t c, Clock::time_point at) {
    const bool pause = at - last_ > kPause;
    last_ = at;
    if (rows_ != &rows || revision_ != rows.revision()) {
        // Rows added or removed: what was typed is looked for again from the top.
        const std::string typed = pause ? std::string() : typed_;
        restart(rows);
        extend(rows, typed);
    } else if (pause) {
        restart(rows);
    }
    const std::string bytes = encodeUtf8(c);
    if (const int32_t row = extend(rows, bytes); row >= 0) return row;
    // Nothing starts with all of it: the latest character starts a new search.
    restart(rows);
    return extend(rows, bytes);
}

}  // namespace ryx::common
