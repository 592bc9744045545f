/// \file
/// Type-ahead in a list, as a plain list box does it: characters typed within about a second of
/// each other add up, and each moves the current row to the first row whose text starts with
/// what was typed, letters A to Z in either case.
///
/// A list whose rows are in byte order (the agencies, read in code order) is searched by
/// halving, for every spelling in upper and lower case of what was typed that some row has; a
/// million rows then cost a few dozen comparisons a key. Rows out of order are looked at one
/// by one.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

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
    /// starts with what was typed, nor with `c` alone.
    int32_t key(const ListRows& rows, char32_t c, Clock::time_point at);

    /// The first row whose text starts with `prefix`, letters A to Z in either case; -1 for none.
    static int32_t firstRowStartingWith(const ListRows& rows, std::string_view prefix);

  private:
    std::string typed_;
    Clock::time_point last_{};
};

}  // namespace ryx::common
