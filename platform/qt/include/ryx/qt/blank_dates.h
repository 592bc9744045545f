/// \file
/// The values of the date range widget's AllowBlank property.
#pragma once

#include <QObject>

#include "ryx/qt_export.h"

namespace ryx::qt {

/// The values of AllowBlank (those of RYXDtRgBlankDate), in a scope of their own: DateStyle's
/// values have an RYXDtRgNone too. Like every enumeration of the widgets it stands on an int, so
/// that any number a property write carries is a value of the type, which the setter refuses
/// when it is none of the enumerators.
class RYX_QT_EXPORT BlankDates {
    Q_GADGET
  public:
    /// Which dates may stay blank.
    enum RYXDtRgBlankDate : int { RYXDtRgNone, RYXDtRgFirstDate, RYXDtRgSecondDate, RYXDtRgBoth };
    Q_ENUM(RYXDtRgBlankDate)
};

}  // namespace ryx::qt
