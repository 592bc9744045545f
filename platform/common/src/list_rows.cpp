#include "ryx/common/list_rows.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "ryx/errors.h"

namespace ryx::common {

void ListRows::clear() {
    runs_.clear();
    owned_.clear();
    flags_.clear();
    breaks_.clear();
    shown_.clear();
    filtered_ = false;
    selected_ = 0;
    current_ = -1;
    searchable_ = true;
    last_.clear();
    ++revision_;
}

// Called for each row as it is added, before it counts: a row that sorts before the one ahead
// of it is a place where the order breaks. Beyond a few thousand such places the rows are no
// order worth keeping track of.
void ListRows::follow(const std::string& text) {
    constexpr size_t kMostBreaks = 4096;
    if (searchable_ && count() > 0 && text < last_) {
        const auto differ = std::mismatch(text.begin(), text.end(), last_.begin(), last_.end());
        breaks_.push_back({count(), static_cast<size_t>(differ.first - text.begin())});
        if (breaks_.size() > kMostBreaks) {
            searchable_ = false;
            breaks_.clear();
            breaks_.shrink_to_fit();
        }
    }
    last_ = text;
}

void ListRows::add(std::string_view text) {
    if (count() == std::numeric_limits<int32_t>::max())
        throw OverflowError("a list holds at most 2147483647 rows");
    if (runs_.empty() || runs_.back().text) runs_.push_back({count(), 0, owned_.size(), {}});
    owned_.emplace_back(text);
    follow(owned_.back());
    ++runs_.back().count;
    flags_.append(1);
    ++revision_;
}

void ListRows::add(int32_t rows, ListBox::RowText text) {
    if (rows <= 0) return;
    if (rows > std::numeric_limits<int32_t>::max() - count())
        throw OverflowError("a list holds at most 2147483647 rows");
    // The texts are asked for once here, to know whether the rows keep their order; the list
    // keeps none of them.
    std::string row;
    for (int32_t i = 0; i < rows; ++i) {
        row.clear();
        text(i, row);
        follow(row);
        flags_.append(1);
    }
    runs_.push_back({count() - rows, rows, 0, std::move(text)});
    ++revision_;
}

std::string ListRows::text(int32_t row) const {
    const auto run = std::prev(std::upper_bound(
        runs_.begin(), runs_.end(), row, [](int32_t r, const Run& run) { return r < run.first; }));
    if (!run->text) return owned_[run->owned + static_cast<size_t>(row - run->first)];
    std::string text;
    run->text(row - run->first, text);
    return text;
}

namespace {

// How many of `length` flags of 0 or 1 are 1, eight at a time: each byte of a word is one flag,
// and up to 255 words add up byte by byte without a carry between the bytes.
size_t countSet(const uint8_t* flags, size_t length) {
    constexpr uint64_t kLow = 0x00FF00FF00FF00FFull;
    size_t count = 0, i = 0;
    while (length - i >= 8) {
        uint64_t lanes = 0;
        for (size_t words = 0; words < 255 && length - i >= 8; ++words, i += 8) {
            uint64_t word;
            std::memcpy(&word, flags + i, 8);
            lanes += word;
        }
        const uint64_t pairs = (lanes & kLow) + ((lanes >> 8) & kLow);  // four 16-bit sums
        count += static_cast<size_t>((pairs * 0x0001000100010001ull) >> 48);
    }
    for (; i < length; ++i)
        count += flags[i];
    return count;
}

}  // namespace

// The first flag that differs is found a block at a time, and the rest are written in one go.
// The count of selected rows follows from the flags in the range before they are written: for
// the whole list ("All Agencies", Deselect All) it is known, so a million rows cost one write at
// memory speed; for part of it they are counted eight at a time.
bool ListRows::setSelected(int32_t first, int32_t last, bool v) {
    uint8_t* const begin = flags_.data() + first;
    const auto length = static_cast<size_t>(last - first) + 1;
    if (first == 0 && length == flags_.size()) {
        if (selected_ == (v ? count() : 0)) return false;
        std::memset(begin, v ? 1 : 0, length);
        selected_ = v ? count() : 0;
        return true;
    }
    auto* differs = static_cast<uint8_t*>(std::memchr(begin, v ? 0 : 1, length));
    if (!differs) return false;
    const size_t rest = length - static_cast<size_t>(differs - begin);
    const size_t set = countSet(differs, rest);
    selected_ += v ? static_cast<int32_t>(rest - set) : -static_cast<int32_t>(set);
    std::memset(differs, v ? 1 : 0, rest);
    return true;
}

int32_t ListRows::setSelected(std::span<const int32_t> rows, bool v) {
    const uint8_t flag = v ? 1 : 0;
    int32_t changed = 0;
    for (const int32_t row : rows) {
        uint8_t& f = flags_[static_cast<size_t>(row)];
        changed += f != flag;
        f = flag;
    }
    selected_ += v ? changed : -changed;
    return changed;
}

void ListRows::show(std::vector<int32_t> rows) {
    shown_ = std::move(rows);
    filtered_ = true;
    if (positionOf(current_) < 0) current_ = -1;
}

void ListRows::showAll() {
    shown_.clear();
    shown_.shrink_to_fit();
    filtered_ = false;
}

bool ListRows::setCurrent(int32_t row) {
    const int32_t current = positionOf(row) < 0 ? -1 : row;
    if (current == current_) return false;
    current_ = current;
    return true;
}

int32_t ListRows::positionOf(int32_t row) const {
    if (row < 0 || row >= count()) return -1;
    if (!filtered_) return row;
    const auto at = std::lower_bound(shown_.begin(), shown_.end(), row);
    return at != shown_.end() && *at == row ? static_cast<int32_t>(at - shown_.begin()) : -1;
}

int32_t ListRows::step(int32_t from, int32_t steps) const {
    const int32_t shown = shownCount();
    if (shown == 0) return -1;
    int64_t position;
    if (from < 0) {
        if (steps < 0) return -1;  // no row is current: up leads nowhere
        position = steps > 0 ? steps - 1 : 0;
    } else if (!filtered_) {
        position = int64_t{from} + steps;
    } else {
        // A hidden row lies between two shown ones: the first step lands on a neighbour.
        const auto at = std::lower_bound(shown_.begin(), shown_.end(), from);
        position = at - shown_.begin();
        const bool hidden = at == shown_.end() || *at != from;
        position += hidden ? (steps > 0 ? steps - 1 : steps) : steps;
    }
    position = std::clamp<int64_t>(position, 0, shown - 1);
    return shownRow(static_cast<int32_t>(position));
}

}  // namespace ryx::common
