#include "date_range_design.h"

namespace ryx {
using namespace daterange;
namespace {

std::string lastDayOfMonth(const CivilDate& d) {
    return formatDate({d.year, d.month, d_DaysInMonth(d.month, d.year)});
}

// The end's day and month with another year; not a date when that year lacks the day.
std::string withYear(const CivilDate& end, int year) {
    return formatDate({year, end.month, end.day});
}

// A date box holds the days of four-digit years, 01/01/1000 to 31/12/9999. A default date of a
// period that reaches past either end is cut to the last or first day a box holds: the financial
// year that starts on 01/04/9999 ends, in the boxes, on 31/12/9999, and the one that ends on
// 31/03/1000 starts on 01/01/1000. The cut period still holds the start, so the range rules keep
// the end, and a date that may not be blank never is for want of a year the box cannot show.
constexpr CivilDate kFirstBoxDay{1000, 1, 1};
constexpr CivilDate kLastBoxDay{9999, 12, 31};

CivilDate withinBoxes(const CivilDate& d) {
    if (earlier(d, kFirstBoxDay)) return kFirstBoxDay;
    if (earlier(kLastBoxDay, d)) return kLastBoxDay;
    return d;
}
}  // namespace

// ---- default dates -----------------------------------------------------------------------

// The first day of the month Month names (0: this month; in the same-year style January, in
// the financial-year style the first month of the financial year), in Year or this year. In
// the financial-year style with no Year, it is the year before unless that month and today
// lie on the same side of the financial year's first month (April, unless FinancialYearStart
// names another).
CivilDate RYXDateRange::defaultStart(const CivilDate& today) const {
    int month = month_ != 0 ? month_ : today.month;
    int year = year_ != 0 ? year_ : today.year;
    if (dateStyle_ == kSameYear && month_ == 0) month = 1;
    if (dateStyle_ == kFinancialYear) {
        if (month_ == 0) month = financialYearStart_;
        if (year_ == 0 && (month < financialYearStart_) != (today.month < financialYearStart_))
            year = today.year - 1;
    }
    return withinBoxes({year, month, 1});
}

std::string RYXDateRange::d_DefaultDate(uint8_t Index) const {
    return defaultDate(Index, boxes());
}

std::string RYXDateRange::defaultDate(uint8_t Index, const Boxes& b) const {
    const CivilDate today = site().clock().today();
    if (dateStyle_ > kFinancialYear || Index > 1)  // no period: a text that is not a date
        return "01//" + std::to_string(year_ != 0 ? year_ : today.year);
    if (Index == 0) return formatDate(defaultStart(today));
    // The end of the period that holds the start date, or the default start date.
    return periodEnd(dateIn(b, 0).value_or(defaultStart(today)));
}

// The last day of the month, calendar year or financial year that holds S.
std::string RYXDateRange::periodEnd(const CivilDate& S) const {
    switch (dateStyle_) {
        case kSameYear:
            return formatDate({S.year, 12, 31});
        case kFinancialYear:
            return formatDate(withinBoxes(financialYearOf(S, financialYearStart_).last));
        default:
            return lastDayOfMonth(S);
    }
}

bool RYXDateRange::endInStartPeriod(const CivilDate& S, const CivilDate& E) const {
    switch (dateStyle_) {
        case kSameMonth:
            return S.month == E.month && S.year == E.year;
        case kSameYear:
            return S.year == E.year;
        case kFinancialYear:
            return financialYear(S, financialYearStart_) == financialYear(E, financialYearStart_);
        default:
            return true;
    }
}

// Before a date is read: a blank start that may not be blank gets the default start; when the
// end is read, an end that may not be blank and is blank, or lies outside the start's period,
// gets the end of that period.
void RYXDateRange::fillBlankDates(Boxes& b, uint8_t index) const {
    const auto S = dateIn(b, 0);
    auto E = dateIn(b, 1);
    if (!S && index == 0 && !startMayBeBlank()) writeDate(b, 0, defaultDate(0, b));
    if (index != 1 || !S || endMayBeBlank()) return;
    if (E && !earlier(*E, *S) && !endInStartPeriod(*S, *E)) E.reset();
    if (!E) writeDate(b, 1, defaultDate(1, b));
}

// ---- range rules -------------------------------------------------------------------------

// Mode 0 checks the start, 1 the end, 2 both.
void RYXDateRange::d_RangeCheck(Boxes& b, uint8_t mode) const {
    if (mode != 1 && !dateIn(b, 0)) {
        if (startMayBeBlank())
            setDate(b, 0, std::string(kBlankDate), "StartDate");
        else
            writeDate(b, 0, defaultDate(0, b));
    }
    if (mode == 0) return;
    if (const auto end = newEnd(b, dateIn(b, 0), dateIn(b, 1))) setDate(b, 1, *end, "EndDate");
}

// The end date the rules give, "" to clear the end box, or nothing to leave it as it is.
std::optional<std::string> RYXDateRange::newEnd(const Boxes& b, const std::optional<CivilDate>& S,
                                                const std::optional<CivilDate>& E) const {
    if (!E) return endMayBeBlank() ? "" : defaultDate(1, b);
    if (!S) return formatDate(*E);
    if (dateStyle_ == 0) {
        if (!earlier(*E, *S)) return std::nullopt;
        return endMayBeBlank() ? lastDayOfMonth(*S) : "";
    }
    if (sameDay(*E, *S)) return formatDate(*E);
    if (earlier(*E, *S) || dateStyle_ > kFinancialYear) return "";
    // An end moved into the start's period never lands before the start: it becomes the
    // period's last day (a start in February and an end in June would otherwise give June of
    // the year before).
    const std::string moved = movedEnd(b, *S, *E);
    if (const auto date = dateOf(moved); date && earlier(*date, *S)) return periodEnd(*S);
    return moved;
}

// An end after the start, moved into the start's month, year or financial year.
std::string RYXDateRange::movedEnd(const Boxes& b, const CivilDate& S, const CivilDate& E) const {
    switch (dateStyle_) {
        case kSameMonth:
            return formatDate({S.year, S.month, E.day});
        case kSameYear:
            return sameYearEnd(b, S, E);
        default:
            return financialYearEnd(b, S, E);
    }
}

std::string RYXDateRange::sameYearEnd(const Boxes& b, const CivilDate& S,
                                      const CivilDate& E) const {
    if (S.month > E.month) return "";
    if (S.month < E.month || S.day <= E.day) return withYear(E, S.year);
    return endMayBeBlank() ? "" : defaultDate(1, b);
}

// The end's day and month in the year that puts them in the start's financial year: the
// months before the financial year's first month (January to March when it starts in April)
// belong to the year after the others.
std::string RYXDateRange::financialYearEnd(const Boxes& b, const CivilDate& S,
                                           const CivilDate& E) const {
    if (E.month == S.month) {
        if (E.day < S.day) return defaultDate(1, b);
        if (E.day == S.day) return formatDate(S);
        return withYear(E, S.year);
    }
    const bool startInLaterYear = S.month < financialYearStart_;
    const bool endInLaterYear = E.month < financialYearStart_;
    if (startInLaterYear == endInLaterYear) return withYear(E, S.year);
    const int year = startInLaterYear ? S.year - 1 : S.year + 1;
    // A year before any a box holds lies before the start: the end is the period's last day.
    if (year < kFirstBoxDay.year) return periodEnd(S);
    return withYear(E, year);
}

}  // namespace ryx
