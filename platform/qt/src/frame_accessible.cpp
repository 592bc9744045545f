#include "frame_accessible.h"

#include <QAbstractItemView>
#include <QKeySequence>
#include <mutex>

#include "rows_pane.h"

namespace ryx::qt {
namespace {

constexpr const char* kControlFrame = "ryxControlFrame";

QAccessibleInterface* frameFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QGroupBox") || !object ||
        !object->property(kControlFrame).toBool())
        return nullptr;
    return new FrameAccessible(static_cast<QGroupBox*>(object));
}

// A list among the frame's children, which the frame shows in its pane.
QAbstractItemView* listOf(const QAccessibleInterface* child) {
    return child ? qobject_cast<QAbstractItemView*>(child->object()) : nullptr;
}

QString withoutAccessMarker(QString caption) {
    for (int i = 0; i < caption.size(); ++i)
        if (caption[i] == u'&') caption.remove(i, 1);
    return caption;
}

}  // namespace

FrameAccessible::FrameAccessible(QGroupBox* box) : QAccessibleWidget(box, QAccessible::Grouping) {}

void FrameAccessible::install(QGroupBox* box) {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(&frameFactory); });
    box->setProperty(kControlFrame, true);
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
    if (made && !dynamic_cast<FrameAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// Named by its caption, described by its tooltip, unless the host named it; its access letter
// is the caption's.
QString FrameAccessible::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    if (!text.isEmpty()) return text;
    switch (t) {
        case QAccessible::Name:
            return withoutAccessMarker(box()->title());
        case QAccessible::Description:
            return box()->toolTip();
        case QAccessible::Accelerator:
            return QKeySequence::mnemonic(box()->title()).toString(QKeySequence::NativeText);
        default:
            return text;
    }
}

// The caption labels what the frame holds.
QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> FrameAccessible::relations(
    QAccessible::Relation match) const {
    auto found = QAccessibleWidget::relations(match);
    if (!(match & QAccessible::Labelled) || box()->title().isEmpty()) return found;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
        if (QAccessibleInterface* part = QAccessibleWidget::child(i))
            found.append({part, QAccessible::Labelled});
    return found;
}

QAccessibleInterface* FrameAccessible::child(int index) const {
    QAccessibleInterface* part = QAccessibleWidget::child(index);
    QAbstractItemView* list = listOf(part);
    return list ? QAccessible::queryAccessibleInterface(RowsPane::of(list)) : part;
}

// The list answers to its pane's place: a part whose place is not found is taken for one gone.
int FrameAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child && qobject_cast<RowsPane*>(child->object())) {
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(static_cast<RowsPane*>(child->object())->view());
        return QAccessibleWidget::indexOfChild(list);
    }
    return QAccessibleWidget::indexOfChild(child);
}

}  // namespace ryx::qt
