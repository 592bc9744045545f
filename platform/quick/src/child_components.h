// The Qt Quick Controls a control's children are drawn with, one component per kind of child,
// made once per QML engine.
#pragma once

#include <QQmlEngine>
#include <QQuickItem>

#include "ryx/widgets.h"

namespace ryx::quick {

// A new item of the control that draws `kind` under `parent`, made by `engine`; a
// WidgetError when the engine cannot make it (Qt Quick Controls not installed).
QQuickItem* makeChildItem(QQmlEngine& engine, WidgetKind kind, QQuickItem* parent);

}  // namespace ryx::quick
