/// \file
/// Preset periods around a day (this month, last quarter, financial year to date, ...) and the
/// financial year that holds a day, for a financial year that starts in any month. Pure date
/// arithmetic: no control, no widget, no clock.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ryx/clock.h"
#include "ryx/core_export.h"

namespace ryx {

/// The preset periods of the date range. Quarters are counted from the first month of the
/// financial year.
enum class RYXDtRgPeriod : uint8_t {
    RYXDtRgThisMonth = 0,
    RYXDtRgLastMonth = 1,
    RYXDtRgThisQuarter = 2,
    RYXDtRgLastQuarter = 3,
    RYXDtRgThisFinancialYear = 4,
    RYXDtRgLastFinancialYear = 5,
    RYXDtRgYearToDate = 6,
    RYXDtRgFinancialYearToDate = 7,
};

/// Every preset, in the order a menu lists them.
inline constexpr std::array<RYXDtRgPeriod, 8> kPeriods{
    RYXDtRgPeriod::RYXDtRgThisMonth,         RYXDtRgPeriod::RYXDtRgLastMonth,
    RYXDtRgPeriod::RYXDtRgThisQuarter,       RYXDtRgPeriod::RYXDtRgLastQuarter,
    RYXDtRgPeriod::RYXDtRgThisFinancialYear, RYXDtRgPeriod::RYXDtRgLastFinancialYear,
    RYXDtRgPeriod::RYXDtRgYearToDate,        RYXDtRgPeriod::RYXDtRgFinancialYearToDate,
};

/// The name a person reads: "This month", "Last financial year", "Year to date", ...
RYX_CORE_EXPORT std::string_view periodName(RYXDtRgPeriod period);

/// A run of days, both ends included.
struct DateSpan {
    CivilDate first;  ///< the first day
    CivilDate last;   ///< the last day
};

/// The financial year that holds `day`, for a year that starts on the 1st of `firstMonth`
/// (1 to 12; 4 runs from April to March, 1 is the calendar year).
RYX_CORE_EXPORT DateSpan financialYearOf(const CivilDate& day, int firstMonth);

/// The days of a preset period seen from `today`: whole months, quarters and financial years,
/// or from the first day of the year or financial year to today.
RYX_CORE_EXPORT DateSpan periodDates(RYXDtRgPeriod period, const CivilDate& today, int firstMonth);

}  // namespace ryx
