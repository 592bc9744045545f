/// \file
/// The order a date box shows and takes the day, the month and the year in. Whatever the
/// order, the dates the host reads keep their one form ("15/05/2001", "Date( 2001,05,15)"):
/// the order is how the clerk sees and types a date, never how a report reads it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ryx/clock.h"
#include "ryx/core_export.h"

namespace ryx {

/// The order of a date box's fields.
enum class RYXDtRgDateOrder : uint8_t {
    RYXDtRgDayMonthYear = 0,  ///< 15/05/2001, as offices of most of the world write it
    RYXDtRgMonthDayYear = 1,  ///< 05/15/2001
    RYXDtRgYearMonthDay = 2,  ///< 2001/05/15
};

/// What a field of a date box holds.
enum class DateFieldKind : uint8_t { Day, Month, Year };

/// A field of a date box in its order: what it holds, where typing starts it (at its first
/// position, or just before the "/" ahead of it), its first position and the position after it.
struct DateBoxField {
    DateFieldKind kind;    ///< the day, the month or the year
    int32_t typingStarts;  ///< where a key typed starts the field
    int32_t first;         ///< the field's first position
    int32_t end;           ///< the position after it
};

/// The mask of a date box in `order`: "##/##/####" or "####/##/##".
RYX_CORE_EXPORT std::string_view dateMask(RYXDtRgDateOrder order);
/// The three fields of a date box in `order`, left to right.
RYX_CORE_EXPORT std::span<const DateBoxField, 3> dateBoxFields(RYXDtRgDateOrder order);
/// How a date is written for the clerk in `order`: "dd/mm/yyyy", "mm/dd/yyyy", "yyyy/mm/dd".
RYX_CORE_EXPORT std::string_view datePattern(RYXDtRgDateOrder order);

/// A box's text in "dd/mm/yyyy" layout, typed, half typed or empty, as a box in `order` shows
/// it: the same characters of each field, in that order's places. A text of another length is
/// returned as it is.
RYX_CORE_EXPORT std::string shownInOrder(std::string_view dayFirst, RYXDtRgDateOrder order);
/// The text a box in `order` shows, in "dd/mm/yyyy" layout: the reverse of shownInOrder.
RYX_CORE_EXPORT std::string dayFirstText(std::string_view shown, RYXDtRgDateOrder order);
/// A day as a box in `order` shows it: "05/15/2001" for 15 May 2001 month first.
RYX_CORE_EXPORT std::string formatDate(const CivilDate& d, RYXDtRgDateOrder order);

}  // namespace ryx
