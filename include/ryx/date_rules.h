/// \file
/// The date rules of the date range control as functions over calendar dates: the default
/// dates, the end date the range rules give for a start and an end, the end a read fills in,
/// and whether a date style accepts a preset period. They touch no box and no clock: the
/// settings and today's date come in a DateRules value, and a blank date is an empty optional.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ryx/clock.h"
#include "ryx/core_export.h"
#include "ryx/date_order.h"
#include "ryx/date_period.h"
#include "ryx/date_rule_texts.h"

namespace ryx {

/// What the rules read of a date range: its DateStyle, AllowBlank, Month, Year and
/// FinancialYearStart, and today's date.
struct DateRules {
    uint8_t style = 0;       ///< 0 ties nothing, 1 one month, 2 one calendar year, 3 one financial
                             ///< year; above 3 ties nothing and has no period
    uint8_t allowBlank = 0;  ///< 1 the start may be blank, 2 the end, 3 both
    uint8_t month = 0;       ///< the default month, 1 to 12; 0 for today's
    int16_t year = 0;        ///< the default year; 0 for today's
    uint8_t financialYearStart = 4;  ///< the first month of the financial year (4: April)
    CivilDate today;                 ///< today's date

    /// Whether the start box may stay blank (AllowBlank 1 or 3).
    bool startMayBeBlank() const { return (allowBlank & 1) != 0; }
    /// Whether the end box may stay blank (AllowBlank 2 or 3).
    bool endMayBeBlank() const { return (allowBlank & 2) != 0; }
    /// Whether the style describes a period (0 to 3); above 3 there are no default dates.
    bool hasPeriod() const { return style <= 3; }
};

/// The day as a date box holds it: years 1000 to 9999 and a real calendar day; nothing for any
/// other (the 29th of February of a common year, the year 10000).
RYX_CORE_EXPORT std::optional<CivilDate> boxDay(int year, int month, int day);

/// The first day of the month Month names (0: this month; in the same-year style January, in
/// the financial-year style the first month of the financial year), in Year or this year. In
/// the financial-year style with no Year, it is the year before unless that month and today
/// lie on the same side of the financial year's first month. Nothing when the style has no
/// period.
RYX_CORE_EXPORT std::optional<CivilDate> defaultStartDate(const DateRules& rules);

/// The last day of the month, calendar year or financial year (by the style; a month for
/// style 0) that holds `start`, cut to the last day a box holds.
RYX_CORE_EXPORT CivilDate periodEnd(const DateRules& rules, const CivilDate& start);

/// The default end date: the end of the period that holds `start`, or the default start when
/// there is none. Nothing when the style has no period.
RYX_CORE_EXPORT std::optional<CivilDate> defaultEndDate(const DateRules& rules,
                                                        const std::optional<CivilDate>& start);

/// Whether `end` lies in the start's month, calendar year or financial year as the style asks;
/// always for a style that ties nothing.
RYX_CORE_EXPORT bool endInStartPeriod(const DateRules& rules, const CivilDate& start,
                                      const CivilDate& end);

/// What the range rules do to the end date: leave it as it is, or set it to a day or to blank.
struct EndChange {
    bool set = false;              ///< false: the end stays as it is
    std::optional<CivilDate> day;  ///< the new end when set; nothing makes it blank
};

/// The range rules run when a box or the control loses the focus: a blank end gets the default
/// end (or stays blank when it may); an end before the start, or one a style above 3 cannot
/// tie, is cleared; an end after the start is moved into the start's month, year or financial
/// year and, should that put it before the start, becomes the period's last day.
RYX_CORE_EXPORT EndChange rangeEnd(const DateRules& rules, const std::optional<CivilDate>& start,
                                   const std::optional<CivilDate>& end);

/// Whether reading the end date puts the default end in its place: the end may not be blank
/// and is, or it lies after the start outside the start's period.
RYX_CORE_EXPORT bool endNeedsDefault(const DateRules& rules, const CivilDate& start,
                                     const std::optional<CivilDate>& end);

/// The days of a preset period seen from today as the date boxes hold them: a period reaching
/// past 01/01/1000 or 31/12/9999 is cut there (the financial year from August 9999 ends on
/// 31/12/9999); nothing for one wholly past them (last month seen from January 1000).
/// SelectPeriod sets these days, and periodRefusal judges them.
RYX_CORE_EXPORT std::optional<DateSpan> presetDays(const DateRules& rules, RYXDtRgPeriod period);

/// Why the style refuses a preset period today (the period's days do not lie in one month,
/// calendar year or financial year as it asks, once cut to the days a box holds, or they lie
/// wholly past those days); empty when it accepts it.
RYX_CORE_EXPORT std::string periodRefusal(const DateRules& rules, RYXDtRgPeriod period);

/// The words that tell the clerk what the rules did to the dates typed: `typed` holds the two
/// boxes' texts as the clerk left them, `now` as the rules left them (mask prompts included).
/// One sentence for each box that changed ("The end date 10/02/2003 is moved to 10/02/2002 to
/// lie in the start date's financial year."); empty when neither changed.
RYX_CORE_EXPORT std::string ruleNote(const DateRules& rules,
                                     const std::array<std::string, 2>& typed,
                                     const std::array<std::string, 2>& now);
/// The same sentences with each date written as a box in `order` shows it ("The end date
/// 02/10/2003 is moved to 02/10/2002 ..." month first); the texts stay in "dd/mm/yyyy" layout.
RYX_CORE_EXPORT std::string ruleNote(const DateRules& rules,
                                     const std::array<std::string, 2>& typed,
                                     const std::array<std::string, 2>& now, RYXDtRgDateOrder order);
/// The same sentences in `words`, a host's own language.
RYX_CORE_EXPORT std::string ruleNote(const DateRules& rules,
                                     const std::array<std::string, 2>& typed,
                                     const std::array<std::string, 2>& now, RYXDtRgDateOrder order,
                                     const DateRuleTexts& words);

}  // namespace ryx
