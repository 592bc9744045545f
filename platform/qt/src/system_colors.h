// The controls' colours as Qt colours. A plain colour is 0x00BBGGRR; a system colour
// (0x800000nn) names a colour of the desktop scheme, which is the widget's palette here, so a
// dark desktop gives dark system colours.
#pragma once

#include <QColor>
#include <QPalette>

#include "ryx/widgets.h"

namespace ryx::qt {

bool isSystemColor(Color c);
// The colour `c` stands for under `palette`.
QColor toQColor(Color c, const QPalette& palette);

}  // namespace ryx::qt
