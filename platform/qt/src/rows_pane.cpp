/*
 * Gives each list view one RowsPane, a QObject child that accessibility reads as a splitter with
 * no text. It covers the view's area, its only child is the view, and its parent is the view's
 * parent widget. RowsPane::of returns the pane already among the view's direct children or makes
 * one. The constructor installs the factory once per process, and the factory answers only for
 * RowsPane objects.
 */
#include "rows_pane.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>

namespace ryx::qt {
namespace {

// A split pane: the one role Qt has that a screen reader neither looks inside for loose labels
// nor names when the focus passes through it.
class RowsPaneAccessible : public QAccessibleObject {
  public:
    explicit RowsPaneAccessible(RowsPane* pane) : QAccessibleObject(pane) {}
    QAccessible::Role role() const override { return QAccessible::Splitter; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State s;
        // The pane counts as invisible whenever the view is gone or hidden, so it follows the
        // view.
        s.invisible = !view() || !view()->isVisible();
        return s;
    }
    QAccessibleInterface* parent() const override {
        return view() ? QAccessible::queryAccessibleInterface(view()->parentWidget()) : nullptr;
    }
    int childCount() const override { return view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && view() ? QAccessible::queryAccessibleInterface(view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only the view itself has index 0; any other child, or a null one, gives -1.
        return child && view() && child->object() == view() ? 0 : -1;
    }
    QRect rect() const override {
        const QAbstractItemView* v = view();
        // The view's top-left corner is mapped to screen coordinates and given the view's size.
        return v ? QRect(v->mapToGlobal(QPoint(0, 0)), v->size()) : QRect();
    }

  private:
    // The constructor makes the view the pane's QObject parent, so the cast holds.
    QAbstractItemView* view() const { return static_cast<RowsPane*>(object())->view(); }
};

QAccessibleInterface* paneFactory(const QString& className, QObject* object) {
    // The factory matches on the class name Qt passes and refuses a null object.
    if (className == QLatin1String(RowsPane::staticMetaObject.className()) && object)
        return new RowsPaneAccessible(static_cast<RowsPane*>(object));
    return nullptr;
}

}  // namespace

RowsPane::RowsPane(QAbstractItemView* view) : QObject(view) {
    // The static's lambda runs only for the first pane, so the factory is installed once.
    static const bool installed = [] {
        QAccessible::installFactory(paneFactory);
        return true;
    }();
    (void)installed;
}

RowsPane* RowsPane::of(QAbstractItemView* view) {
    // Only direct children count, so a pane that belongs to a nested view is not reused.
    auto* pane = view->findChild<RowsPane*>(QString(), Qt::FindDirectChildrenOnly);
    return pane ? pane : new RowsPane(view);
}

QAbstractItemView* RowsPane::view() const {
    return static_cast<QAbstractItemView*>(parent());
}

}  // namespace ryx::qt
