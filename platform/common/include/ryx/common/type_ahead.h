/// \file
/// Type-ahead in a list, as a plain list box does it: characters typed within about a second of
/// each other add up, and each moves the current row to the first row whose text starts with
/// what was typed, letters A to Z in either case.
///
/// The search is kept from one key to the next: the rows that start with what was typed so far
/// are narrowed by the byte of each new key, so a key costs the same after one character as
/// after a hundred thousand (a held key along a long code), and a text longer than every row
/// matches nothing and starts afresh. A list whose rows are in byte order (the agencies, read in
/// code order) is narrowed by halving, a few dozen comparisons a key for a million rows; rows
/// out of order are looked at one by one, each at most once while the typed text grows.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "ryx/common/list_rows.h"
#include "ryx/common_export.h"

namespace ryx::common {

/// The characters typed so far in one list, and when the last came.
class RYX_COMMON_EXPORT TypeAhead {
  public:
    using Clock = std::chrono::steady_clock;  ///< the clock of the keys' times
    /// A longer pause between two characters starts a new search.
    static constexpr std::chrono::milliseconds kPause{1000};

    /// The row that key character `c`, typed at `at`, moves the current row to; -1 when no row
    /// starts with what was typed, nor with `c` alone. While the rows are filtered, only a row
    /// shown is found.
    int32_t key(const ListRows& rows, char32_t c, Clock::time_point at);

    /// The first row whose text starts with `prefix`, letters A to Z in either case; -1 for none.
    static int32_t firstRowStartingWith(const ListRows& rows, std::string_view prefix);

    /// Consecutive rows that start with the typed text. In an ordered run every row starts with
    /// one spelling of it byte for byte and the rows are in byte order from there on, so the
    /// next byte is found by halving; the rows of other runs are looked at one by one.
    struct Run {
        int32_t first;  ///< the first row
        int32_t end;    ///< the row after the last
        bool ordered;   ///< halved rather than looked at one by one
    };

  private:
    // key() over every row, shown or not.
    int32_t keyAnyRow(const ListRows& rows, char32_t c, Clock::time_point at);
    // Starts a search of `rows` with nothing typed.
    void restart(const ListRows& rows);
    // Adds `bytes` to the typed text and narrows the search to the rows that start with it;
    // the first of them, or -1.
    int32_t extend(const ListRows& rows, std::string_view bytes);
    int32_t extendByte(const ListRows& rows, char byte);
    // The first row that starts with the typed text, or -1.
    int32_t firstRow(const ListRows& rows) const;

    std::string typed_;
    Clock::time_point last_{};
    // Every row that starts with the typed text lies in one of these runs, in row order.
    std::vector<Run> runs_;
    // In rows too far from any order to halve: the first row that starts with the typed text
    // (-1 for none); the rows before it do not, the rows after it are not looked at yet.
    int32_t firstUnordered_ = -1;
    // The rows searched, and their revision: other rows, or rows changed, start a new search.
    const ListRows* rows_ = nullptr;
    uint64_t revision_ = 0;
};

}  // namespace ryx::common
