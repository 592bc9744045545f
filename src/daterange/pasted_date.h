// A date pasted into a date box as a whole, in the forms a clerk copies from elsewhere: a
// spreadsheet's or a database's "2001-05-15", the box's own order with "/", "-", "." or blanks
// between the numbers, and the long forms "15 May 2001", "Tuesday, 15 May 2001",
// "15-May-2001" and "May 15, 2001", and the same with the month names of the clerk's language.
#pragma once

#include <optional>
#include <string_view>

#include "ryx/clock.h"
#include "ryx/date_range.h"

namespace ryx::daterange {

/// The day a pasted line names, when it names one day without doubt: its numbers and month
/// name (English, or one of `names`) in one of the forms above, a real day of a year from 1000 to
/// 9999. Blanks round it, the marks that set a text's direction and the digits of other scripts are
/// read as a key would type them. Nothing for any other text (a two-digit year, "31/02/2001", a
/// number alone, a range of dates), which the box takes through its keys as it takes typing.
/// The numbers of a date with the year last are read in `order`, the order of the box pasted
/// into; a box with the year first takes only the year-first and the long forms.
std::optional<CivilDate> readPastedDate(
    std::string_view line, const PastedDateNames& names = {},
    RYXDtRgDateOrder order = RYXDtRgDateOrder::RYXDtRgDayMonthYear);

}  // namespace ryx::daterange
