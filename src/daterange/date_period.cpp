/*
 * Works out the days of preset periods as runs of whole months, from the first of the first month
 * to the last day of the last. A month is moved as one number counted from year 0. Quarters and
 * financial years are measured from firstMonth, the month in which a financial year starts.
 */
#include "ryx/date_period.h"

#include "ryx/date_text.h"

namespace ryx {
namespace {

// A month counted from year 0, so that months are added and taken away as plain numbers.
struct Month {
    int year, month;
};

Month plusMonths(Month m, int n) {
    int index = m.year * 12 + (m.month - 1) + n;
    int year = index / 12;
    // Division rounds toward zero, so a negative index needs its year taken down by one: {0, 1}
    // less one month is index -1, which gives year -1 and index 11, so {-1, 12}.
    if (index % 12 < 0) --year;
    index -= year * 12;
    return {year, index + 1};
}

// How many months `m` lies after the last start of a year of `length` months that begins in
// `firstMonth` (0 in that month itself).
int monthsInto(int month, int firstMonth, int length) {
    // The double modulo keeps a month before firstMonth positive. Month 2 with firstMonth 7 and
    // length 3 goes -5, then 7, then 1: one month into the quarter that began in January.
    return ((month - firstMonth) % 12 + 12) % 12 % length;
}

// `count` whole months from the first day of `first`.
DateSpan months(Month first, int count) {
    const Month last = plusMonths(first, count - 1);
    return {{first.year, first.month, 1},
            {last.year, last.month, d_DaysInMonth(last.month, last.year)}};
}

Month monthOf(const CivilDate& d) {
    return {d.year, d.month};
}

}  // namespace

std::string_view periodName(RYXDtRgPeriod period) {
    switch (period) {
        case RYXDtRgPeriod::RYXDtRgThisMonth:
            return "This month";
        case RYXDtRgPeriod::RYXDtRgLastMonth:
            return "Last month";
        case RYXDtRgPeriod::RYXDtRgThisQuarter:
            return "This quarter";
        case RYXDtRgPeriod::RYXDtRgLastQuarter:
            return "Last quarter";
        case RYXDtRgPeriod::RYXDtRgThisFinancialYear:
            return "This financial year";
        case RYXDtRgPeriod::RYXDtRgLastFinancialYear:
            return "Last financial year";
        case RYXDtRgPeriod::RYXDtRgYearToDate:
            return "Year to date";
        case RYXDtRgPeriod::RYXDtRgFinancialYearToDate:
            return "Financial year to date";
    }
    return "Unknown period";
}

DateSpan financialYearOf(const CivilDate& day, int firstMonth) {
    // For 15 March 2024 with firstMonth 7, the year began 8 months back, so the span runs from 1
    // July 2023 to 30 June 2024.
    return months(plusMonths(monthOf(day), -monthsInto(day.month, firstMonth, 12)), 12);
}

DateSpan periodDates(RYXDtRgPeriod period, const CivilDate& today, int firstMonth) {
    const Month thisQuarter = plusMonths(monthOf(today), -monthsInto(today.month, firstMonth, 3));
    const DateSpan financialYear = financialYearOf(today, firstMonth);
    switch (period) {
        case RYXDtRgPeriod::RYXDtRgThisMonth:
            return months(monthOf(today), 1);
        case RYXDtRgPeriod::RYXDtRgLastMonth:
            return months(plusMonths(monthOf(today), -1), 1);
        case RYXDtRgPeriod::RYXDtRgThisQuarter:
            return months(thisQuarter, 3);
        case RYXDtRgPeriod::RYXDtRgLastQuarter:
            return months(plusMonths(thisQuarter, -3), 3);
        case RYXDtRgPeriod::RYXDtRgThisFinancialYear:
            return financialYear;
        case RYXDtRgPeriod::RYXDtRgLastFinancialYear:
            return months(plusMonths(monthOf(financialYear.first), -12), 12);
        case RYXDtRgPeriod::RYXDtRgYearToDate:
            // Year to date counts from 1 January, whatever firstMonth is.
            return {{today.year, 1, 1}, today};
        case RYXDtRgPeriod::RYXDtRgFinancialYearToDate:
            return {financialYear.first, today};
    }
    // A value outside the enum gives the single day today.
    return {today, today};
}

}  // namespace ryx
