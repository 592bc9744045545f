#include "ryx/date_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "ryx/date_text.h"

using namespace ryx;

namespace {

std::string shown(const std::optional<CivilDate>& d) {
    return d ? formatDate(*d) : "blank";
}

// Days around the turns of months and years, in the first and last years a box holds and
// around a leap day.
std::vector<CivilDate> gridDays() {
    std::vector<CivilDate> days;
    for (int year : {1000, 2000, 2001, 9999})
        for (int month = 1; month <= 12; ++month)
            for (int day : {1, 15, 29, 31})
                if (const auto d = boxDay(year, month, day)) days.push_back(*d);
    return days;
}

std::optional<CivilDate> on(int year, int month, int day) {
    return CivilDate{year, month, day};
}

// a on or before b.
bool upTo(const CivilDate& a, const CivilDate& b) {
    return !earlier(b, a);
}

}  // namespace

TEST(DateRules, ABoxHoldsRealDaysOfFourDigitYears) {
    struct Case {
        int year, month, day;
        bool held;
    } cases[] = {
        {2000, 2, 29, true}, {1900, 2, 29, false}, {2001, 2, 29, false}, {2001, 4, 31, false},
        {1000, 1, 1, true},  {999, 12, 31, false}, {9999, 12, 31, true}, {10000, 1, 1, false},
        {2001, 0, 1, false}, {2001, 13, 1, false}, {2001, 1, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boxDay(c.year, c.month, c.day).has_value(), c.held)
            << c.day << "/" << c.month << "/" << c.year;
}

// Whatever the style, the financial year's first month and the dates, the rules never leave an
// end before the start or outside the start's period, and an end already in that period, on or
// after the start, stays as it is.
TEST(DateRules, TheRangeRulesNeverGiveAnEndBeforeTheStartOrOutsideItsPeriod) {
    const std::vector<CivilDate> days = gridDays();
    for (uint8_t style = 0; style <= 4; ++style) {
        for (uint8_t fyStart : {1, 4, 7, 12}) {
            for (uint8_t allowBlank : {0, 2}) {
                const DateRules r{.style = style,
                                  .allowBlank = allowBlank,
                                  .financialYearStart = fyStart,
                                  .today = {2001, 8, 15}};
                for (const CivilDate& S : days) {
                    for (const CivilDate& E : days) {
                        const EndChange change = rangeEnd(r, S, E);
                        const std::string at = "style " + std::to_string(style) + " from " +
                                               std::to_string(fyStart) + " blank " +
                                               std::to_string(allowBlank) + ": " + formatDate(S) +
                                               " to " + formatDate(E);
                        const bool kept = upTo(S, E) && endInStartPeriod(r, S, E);
                        if (style == 0) {
                            ASSERT_EQ(change.set, !kept) << at;
                        } else if (style <= 3 && kept) {
                            ASSERT_TRUE(change.set && change.day && sameDay(*change.day, E)) << at;
                        } else if (style > 3) {
                            ASSERT_TRUE(change.set && (sameDay(S, E) || !change.day)) << at;
                        }
                        if (!change.set || !change.day) continue;
                        ASSERT_TRUE(boxDay(change.day->year, change.day->month, change.day->day))
                            << at;
                        ASSERT_TRUE(upTo(S, *change.day)) << at << " gave " << shown(change.day);
                        ASSERT_TRUE(endInStartPeriod(r, S, *change.day))
                            << at << " gave " << shown(change.day);
                    }
                }
            }
        }
    }
}

TEST(DateRules, AnEndOutsideTheStartsPeriodIsMovedIntoItOrCleared) {
    struct Case {
        uint8_t style, fyStart, allowBlank;
        std::optional<CivilDate> start, end;
        const char* result;  // "keep", "blank" or the new end
    } cases[] = {
        // The day and month kept, in the start's year or financial year.
        {1, 4, 0, on(2001, 3, 10), on(2002, 5, 20), "20/03/2001"},
        {2, 4, 0, on(2001, 3, 10), on(2003, 5, 20), "20/05/2001"},
        {3, 4, 0, on(2001, 5, 10), on(2004, 2, 20), "20/02/2002"},
        {3, 1, 0, on(2001, 5, 10), on(2004, 2, 20), "31/12/2001"},  // February lies before May
        {3, 7, 0, on(2001, 8, 10), on(2003, 3, 20), "20/03/2002"},
        // A move that would land before the start ends the period instead.
        {3, 4, 0, on(2001, 2, 15), on(2001, 6, 10), "31/03/2001"},
        {1, 4, 0, on(2001, 3, 20), on(2001, 4, 10), "31/03/2001"},
        {2, 4, 0, on(2001, 3, 20), on(2002, 3, 10), "31/12/2001"},
        {2, 4, 2, on(2001, 3, 20), on(2002, 3, 10), "blank"},  // unless the end may be blank
        // A day the start's month or year lacks clears the end.
        {1, 4, 0, on(2001, 2, 10), on(2001, 3, 31), "blank"},
        {2, 4, 0, on(2001, 1, 10), on(2004, 2, 29), "blank"},
        {3, 4, 0, on(9999, 5, 1), on(9999, 12, 31), "keep"},
        {3, 4, 0, on(9999, 2, 1), on(9999, 12, 31), "31/03/9999"},
        // A blank end gets the end of the start's period, cut to the last day a box holds.
        {3, 4, 0, on(9999, 5, 1), std::nullopt, "31/12/9999"},
        {3, 4, 2, on(9999, 5, 1), std::nullopt, "blank"},
        {2, 4, 0, std::nullopt, std::nullopt, "31/12/2001"},  // of the default start
        {1, 4, 0, std::nullopt, on(2001, 3, 9), "keep"},
        // Before the start: cleared, or under style 0 the start's month end when it may be blank.
        {1, 4, 0, on(2001, 3, 10), on(2001, 3, 9), "blank"},
        {0, 4, 0, on(2001, 3, 10), on(2001, 3, 9), "blank"},
        {0, 4, 2, on(2001, 3, 10), on(2001, 3, 9), "31/03/2001"},
        {0, 4, 0, on(2001, 3, 10), on(2009, 3, 9), "keep"},
    };
    for (const Case& c : cases) {
        const DateRules r{.style = c.style,
                          .allowBlank = c.allowBlank,
                          .financialYearStart = c.fyStart,
                          .today = {2001, 8, 15}};
        const EndChange change = rangeEnd(r, c.start, c.end);
        const bool same = change.day && c.end && sameDay(*change.day, *c.end);
        const std::string got = !change.set || same ? "keep" : shown(change.day);
        EXPECT_EQ(got, c.result) << "style " << int(c.style) << " " << shown(c.start) << " to "
                                 << shown(c.end);
    }
}

// The default period with no Month and no Year is the one that holds today, in the years a box
// holds; a style above 3 has none.
TEST(DateRules, TheDefaultPeriodHoldsTodayUnderEveryStyleAndFinancialYear) {
    std::vector<CivilDate> todays = gridDays();
    todays.push_back({1000, 2, 1});
    for (uint8_t style = 0; style <= 4; ++style) {
        for (uint8_t fyStart = 1; fyStart <= 12; ++fyStart) {
            for (const CivilDate& today : todays) {
                const DateRules r{.style = style, .financialYearStart = fyStart, .today = today};
                const auto first = defaultStartDate(r);
                const auto last = defaultEndDate(r, std::nullopt);
                const std::string at = "style " + std::to_string(style) + " from " +
                                       std::to_string(fyStart) + " on " + formatDate(today);
                if (style > 3) {
                    ASSERT_FALSE(first || last) << at;
                    continue;
                }
                ASSERT_TRUE(first && last) << at;
                ASSERT_EQ(first->day, 1) << at;
                ASSERT_TRUE(upTo(*first, today) && upTo(today, *last))
                    << at << ": " << shown(first) << " to " << shown(last);
                ASSERT_TRUE(sameDay(*last, periodEnd(r, today))) << at;
                ASSERT_EQ(last->day, d_DaysInMonth(last->month, last->year)) << at;
            }
        }
    }
}

TEST(DateRules, MonthAndYearPlaceTheDefaultStart) {
    struct Case {
        uint8_t style, fyStart, month;
        int16_t year;
        CivilDate today;
        const char* start;
        const char* end;
    } cases[] = {
        {1, 4, 0, 0, {2001, 8, 15}, "01/08/2001", "31/08/2001"},
        {1, 4, 2, 1996, {2001, 8, 15}, "01/02/1996", "29/02/1996"},
        {2, 4, 0, 0, {2001, 8, 15}, "01/01/2001", "31/12/2001"},
        {2, 4, 6, 0, {2001, 8, 15}, "01/06/2001", "31/12/2001"},
        {3, 4, 0, 0, {2001, 2, 15}, "01/04/2000", "31/03/2001"},
        {3, 4, 0, 2010, {2001, 2, 15}, "01/04/2010", "31/03/2011"},
        {3, 4, 5, 0, {2001, 8, 15}, "01/05/2001", "31/03/2002"},
        {3, 4, 2, 0, {2001, 8, 15}, "01/02/2000", "31/03/2000"},
        {3, 10, 0, 0, {2001, 8, 15}, "01/10/2000", "30/09/2001"},
        {3, 4, 0, 0, {9999, 5, 1}, "01/04/9999", "31/12/9999"},
        {3, 4, 0, 0, {1000, 2, 1}, "01/01/1000", "31/03/1000"},
    };
    for (const Case& c : cases) {
        const DateRules r{.style = c.style,
                          .month = c.month,
                          .year = c.year,
                          .financialYearStart = c.fyStart,
                          .today = c.today};
        EXPECT_EQ(shown(defaultStartDate(r)), c.start) << shown(c.today);
        EXPECT_EQ(shown(defaultEndDate(r, std::nullopt)), c.end) << shown(c.today);
    }
}

TEST(DateRules, EachStyleAcceptsThePresetsThatLieInOnePeriod) {
    using P = RYXDtRgPeriod;
    struct Case {
        uint8_t style, fyStart;
        CivilDate today;
        P period;
        bool accepted;
    } cases[] = {
        {0, 4, {2001, 8, 15}, P::RYXDtRgLastFinancialYear, true},
        {1, 4, {2001, 8, 15}, P::RYXDtRgLastMonth, true},
        {1, 4, {2001, 8, 15}, P::RYXDtRgThisQuarter, false},
        {2, 4, {2001, 8, 15}, P::RYXDtRgThisFinancialYear, false},
        {2, 1, {2001, 8, 15}, P::RYXDtRgThisFinancialYear, true},
        {2, 4, {2001, 2, 15}, P::RYXDtRgLastQuarter, true},  // October to December 2000
        {2, 4, {2001, 5, 15}, P::RYXDtRgLastQuarter, true},  // January to March
        {3, 4, {2001, 5, 15}, P::RYXDtRgYearToDate, false},
        {3, 1, {2001, 5, 15}, P::RYXDtRgYearToDate, true},
        {3, 7, {2001, 8, 15}, P::RYXDtRgLastFinancialYear, true},
        {3, 7, {2001, 7, 15}, P::RYXDtRgLastQuarter, true},  // April to June
        {4, 4, {2001, 8, 15}, P::RYXDtRgThisMonth, false},
        // A period reaching past an edge of the boxes is cut there; one wholly past is refused.
        {0, 4, {9999, 12, 15}, P::RYXDtRgThisFinancialYear, true},  // to 31/12/9999
        {3, 8, {9999, 8, 15}, P::RYXDtRgThisFinancialYear, true},
        {1, 8, {9999, 8, 15}, P::RYXDtRgThisFinancialYear, false},  // not one month, once cut
        {3, 4, {1000, 1, 1}, P::RYXDtRgThisFinancialYear, true},    // from 01/01/1000
        {0, 4, {1000, 1, 15}, P::RYXDtRgLastMonth, false},
        {0, 1, {10000, 3, 1}, P::RYXDtRgThisMonth, false},
        {0, 1, {10000, 3, 1}, P::RYXDtRgLastQuarter, true},  // October to December 9999
    };
    for (const Case& c : cases) {
        const DateRules r{.style = c.style, .financialYearStart = c.fyStart, .today = c.today};
        const std::string why = periodRefusal(r, c.period);
        EXPECT_EQ(why.empty(), c.accepted) << periodName(c.period) << ": " << why;
        if (!why.empty()) {
            EXPECT_NE(why.find(periodName(c.period)), std::string::npos) << why;
        }
    }
}
