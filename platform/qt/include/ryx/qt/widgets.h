/// \file
/// The four controls as Qt widgets, one QWidget class each. Each owns its core control
/// (control()), places a new instance at the control's design size, has the control's
/// design-time properties as Qt properties, sends the control's ten events as the signals of
/// ControlHost, and tells a host what changed with Qt-style signals (criterionChanged() and one
/// of its own kind each).
#pragma once

#include "ryx/qt/agency_selection_widget.h"
#include "ryx/qt/date_range_widget.h"
#include "ryx/qt/keyboard.h"
#include "ryx/qt/policy_status_widget.h"
#include "ryx/qt/range_selector_widget.h"
