/*
 * Tells a screen reader which day cell of a date box's calendar is in focus. The constructor hooks
 * the popup's dayChanged signal; dayMoved queues tellDay, which finds the cell named dayInFocus in
 * the popup's contentItem and sends a Focus event for it.
 */
#include "calendar_focus.h"

#include <QAccessible>
#include <QQuickItem>

namespace ryx::quick {
namespace {

QQuickItem* findNamed(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findNamed(child, name)) return found;
    return nullptr;
}

}  // namespace

CalendarFocus::CalendarFocus(QObject* calendar) : QObject(calendar) {
    connect(calendar, SIGNAL(dayChanged()), this, SLOT(dayMoved()));
}

// The cells show the new day once the bindings have run: it is told after them.
void CalendarFocus::dayMoved() {
    QMetaObject::invokeMethod(this, "tellDay", Qt::QueuedConnection);
}

void CalendarFocus::tellDay() {
    // Nothing is sent while no accessibility client is active.
    if (!QAccessible::isActive()) return;
    auto* content = parent()->property("contentItem").value<QQuickItem*>();
    QQuickItem* day = findNamed(content, QStringLiteral("dayInFocus"));
    // The event goes out only while the cell is in a window and the day grid holds active focus.
    if (!day || !day->window() || !findNamed(content, QStringLiteral("days"))->hasActiveFocus())
        return;
    QAccessibleEvent event(day, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

}  // namespace ryx::quick
