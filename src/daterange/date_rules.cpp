#include "ryx/date_rules.h"

#include <array>
#include <string_view>

#include "ryx/date_text.h"

namespace ryx {
namespace {

constexpr uint8_t kSameMonth = 1;
constexpr uint8_t kSameYear = 2;
constexpr uint8_t kFinancialYear = 3;

// The period each date style keeps both dates in, as an error message names it.
constexpr std::array<std::string_view, 4> kStylePeriods{
    "any period",
    "one month",
    "one calendar year",
    "one financial year",
};

constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// A date box holds the days of four-digit years, 01/01/1000 to 31/12/9999. A default date or a
// preset period that reaches past either end is cut to the last or first day a box holds: the
// financial year that starts on 01/04/9999 ends, in the boxes, on 31/12/9999, and the one that
// ends on 31/03/1000 starts on 01/01/1000. The cut period still holds the start, so the range
// rules keep the end, and a date that may not be blank never is for want of a year the box
// cannot show. Only a preset wholly past an end (last month seen from January 1000) is refused.
constexpr CivilDate kFirstBoxDay{1000, 1, 1};
constexpr CivilDate kLastBoxDay{9999, 12, 31};

CivilDate withinBoxes(const CivilDate& d) {
    if (earlier(d, kFirstBoxDay)) return kFirstBoxDay;
    if (earlier(kLastBoxDay, d)) return kLastBoxDay;
    return d;
}

CivilDate lastDayOfMonth(const CivilDate& d) {
    return {d.year, d.month, d_DaysInMonth(d.month, d.year)};
}

// The end's day and month with another year; nothing when that year lacks the day.
std::optional<CivilDate> withYear(const CivilDate& end, int year) {
    return boxDay(year, end.month, end.day);
}

std::optional<CivilDate> sameYearEnd(const DateRules& r, const CivilDate& S, const CivilDate& E) {
    if (S.month > E.month) return std::nullopt;
    if (S.month < E.month || S.day <= E.day) return withYear(E, S.year);
    if (r.endMayBeBlank()) return std::nullopt;
    return periodEnd(r, S);
}

// The end's day and month in the year that puts them in the start's financial year: the
// months before the financial year's first month (January to March when it starts in April)
// belong to the year after the others.
std::optional<CivilDate> financialYearEnd(const DateRules& r, const CivilDate& S,
                                          const CivilDate& E) {
    if (E.month == S.month) {
        if (E.day < S.day) return periodEnd(r, S);
        if (E.day == S.day) return S;
        return withYear(E, S.year);
    }
    const bool startInLaterYear = S.month < r.financialYearStart;
    const bool endInLaterYear = E.month < r.financialYearStart;
    if (startInLaterYear == endInLaterYear) return withYear(E, S.year);
    const int year = startInLaterYear ? S.year - 1 : S.year + 1;
    // A year before any a box holds lies before the start: the end is the period's last day.
    if (year < kFirstBoxDay.year) return periodEnd(r, S);
    return withYear(E, year);
}

// An end after the start, moved into the start's month, year or financial year.
std::optional<CivilDate> movedEnd(const DateRules& r, const CivilDate& S, const CivilDate& E) {
    switch (r.style) {
        case kSameMonth:
            return boxDay(S.year, S.month, E.day);
        case kSameYear:
            return sameYearEnd(r, S, E);
        default:
            return financialYearEnd(r, S, E);
    }
}

EndChange setTo(const std::optional<CivilDate>& day) {
    return {true, day};
}

}  // namespace

std::optional<CivilDate> boxDay(int year, int month, int day) {
    if (year < kFirstBoxDay.year || year > kLastBoxDay.year || month < 1 || month > 12 || day < 1 ||
        day > d_DaysInMonth(month, year))
        return std::nullopt;
    return CivilDate{year, month, day};
}

std::optional<CivilDate> defaultStartDate(const DateRules& r) {
    if (!r.hasPeriod()) return std::nullopt;
    int month = r.month != 0 ? r.month : r.today.month;
    int year = r.year != 0 ? r.year : r.today.year;
    if (r.style == kSameYear && r.month == 0) month = 1;
    if (r.style == kFinancialYear) {
        if (r.month == 0) month = r.financialYearStart;
        if (r.year == 0 && (month < r.financialYearStart) != (r.today.month < r.financialYearStart))
            year = r.today.year - 1;
    }
    return withinBoxes({year, month, 1});
}

CivilDate periodEnd(const DateRules& r, const CivilDate& start) {
    switch (r.style) {
        case kSameYear:
            return {start.year, 12, 31};
        case kFinancialYear:
            return withinBoxes(financialYearOf(start, r.financialYearStart).last);
        default:
            return lastDayOfMonth(start);
    }
}

std::optional<CivilDate> defaultEndDate(const DateRules& r, const std::optional<CivilDate>& start) {
    if (!r.hasPeriod()) return std::nullopt;
    if (start) return periodEnd(r, *start);
    return periodEnd(r, *defaultStartDate(r));
}

bool endInStartPeriod(const DateRules& r, const CivilDate& S, const CivilDate& E) {
    switch (r.style) {
        case kSameMonth:
            return S.month == E.month && S.year == E.year;
        case kSameYear:
            return S.year == E.year;
        case kFinancialYear:
            return financialYear(S, r.financialYearStart) == financialYear(E, r.financialYearStart);
        default:
            return true;
    }
}

EndChange rangeEnd(const DateRules& r, const std::optional<CivilDate>& start,
                   const std::optional<CivilDate>& end) {
    if (!end) return setTo(r.endMayBeBlank() ? std::nullopt : defaultEndDate(r, start));
    if (!start) return setTo(end);
    const CivilDate &S = *start, &E = *end;
    if (r.style == 0) {
        if (!earlier(E, S)) return {};
        return setTo(r.endMayBeBlank() ? std::optional(lastDayOfMonth(S)) : std::nullopt);
    }
    if (sameDay(E, S)) return setTo(E);
    if (earlier(E, S) || !r.hasPeriod()) return setTo(std::nullopt);
    // An end moved into the start's period never lands before the start: it becomes the
    // period's last day (a start in February and an end in June would otherwise give June of
    // the year before).
    const std::optional<CivilDate> moved = movedEnd(r, S, E);
    if (moved && earlier(*moved, S)) return setTo(periodEnd(r, S));
    return setTo(moved);
}

bool endNeedsDefault(const DateRules& r, const CivilDate& start,
                     const std::optional<CivilDate>& end) {
    if (r.endMayBeBlank()) return false;
    return !end || (!earlier(*end, start) && !endInStartPeriod(r, start, *end));
}

std::optional<DateSpan> presetDays(const DateRules& r, RYXDtRgPeriod period) {
    const DateSpan span = periodDates(period, r.today, r.financialYearStart);
    if (earlier(span.last, kFirstBoxDay) || earlier(kLastBoxDay, span.first)) return std::nullopt;
    return DateSpan{withinBoxes(span.first), withinBoxes(span.last)};
}

std::string periodRefusal(const DateRules& r, RYXDtRgPeriod period) {
    const std::optional<DateSpan> days = presetDays(r, period);
    const DateSpan span = days ? *days : periodDates(period, r.today, r.financialYearStart);
    const std::string what = "the period \"" + std::string(periodName(period)) + "\" (" +
                             formatDate(span.first) + " to " + formatDate(span.last) + ")";
    if (!days) return what + " has a year a date box cannot hold";
    const std::string style = "DateStyle " + std::to_string(r.style);
    if (!r.hasPeriod()) return what + " cannot be set: " + style + " has no period";
    if (endInStartPeriod(r, span.first, span.last)) return {};
    std::string kept = std::string(kStylePeriods[r.style]);
    if (r.style == kFinancialYear)
        kept += " starting in " + std::string(kMonthNames[r.financialYearStart - 1]);
    return what + " does not lie in " + kept + " as " + style + " asks";
}

}  // namespace ryx
