// The Qt Quick Controls a control's children are drawn with, one component per kind of child,
// made once per QML engine.
#pragma once

#include <QDate>
#include <QQmlEngine>
#include <QQuickItem>

#include "ryx/widgets.h"

namespace ryx::quick {

// A new item of the control that draws `kind` under `parent`, made by `engine`; a
// WidgetError when the engine cannot make it (Qt Quick Controls not installed).
QQuickItem* makeChildItem(QQmlEngine& engine, WidgetKind kind, QQuickItem* parent);

// A new calendar popup under `parent`, made by `engine`: a month of days on `day` with the
// keyboard focus on it; it signals taken(date) for the day the clerk takes. A WidgetError when
// the engine cannot make it.
QObject* makeCalendarPopup(QQmlEngine& engine, QQuickItem* parent, QDate day);

// A new, empty menu of the text field `parent`, made by `engine`: entries are added with
// addEntry(text, enabled, choice) and addLine(); it signals chosen(choice). A WidgetError when
// the engine cannot make it.
QObject* makeEditMenu(QQmlEngine& engine, QQuickItem* parent);

}  // namespace ryx::quick
