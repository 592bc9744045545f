/// \file
/// Dates of the calendar and where the controls learn today's.
#pragma once

#include "ryx/core_export.h"

namespace ryx {

/// A day of the calendar, with no time and no time zone.
struct CivilDate {
    int year = 0;   ///< four digits: 2001
    int month = 0;  ///< 1 to 12
    int day = 0;    ///< 1 to 31
};

/// Where the controls learn the date: the system's, or a fixed one in tests.
class RYX_CORE_EXPORT Clock {
  public:
    virtual ~Clock() = default;
    virtual CivilDate today() const = 0;  ///< today's date
};

}  // namespace ryx
