#include "quick_list_box.h"

#include <QAccessible>
#include <QTimer>
#include <QVariant>

#include "control_item_private.h"

namespace ryx::quick {

int PickedRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : announced_;
}

QVariant PickedRowsModel::data(const QModelIndex& index, int role) const {
    const common::ListRows& rows = engine_.rows();
    if (!index.isValid() || index.row() >= rows.shownCount()) return {};
    const int32_t row = rows.shownRow(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(rows.text(row));
        case PickedRole:
            return rows.selected(row);
        case CurrentRole:
            return row == rows.current();
        default:
            return {};
    }
}

QHash<int, QByteArray> PickedRowsModel::roleNames() const {
    return {{Qt::DisplayRole, "rowText"}, {PickedRole, "picked"}, {CurrentRole, "current"}};
}

// The view is told of other rows as every row it knows removed, then the new ones inserted:
// Qt Quick's views take that in two steps of their own, where a reset of the model lets a
// ListView of Qt 6.4 read a delegate it has already let go.
void PickedRowsModel::beginReset() {
    if (announced_ == 0) return;
    beginRemoveRows({}, 0, announced_ - 1);
    announced_ = 0;
    endRemoveRows();
}

void PickedRowsModel::endReset() {
    const int shown = engine_.rows().shownCount();
    if (shown == 0) return;
    beginInsertRows({}, 0, shown - 1);
    announced_ = shown;
    endInsertRows();
}

void PickedRowsModel::announceLater() {
    if (announceScheduled_) return;
    announceScheduled_ = true;
    QTimer::singleShot(0, this, [this] { announce(); });
}

void PickedRowsModel::announce() {
    announceScheduled_ = false;
    const common::ListRows& rows = engine_.rows();
    if (rows.filtered() || announced_ >= rows.count()) return;  // a filter shows what it lists
    beginInsertRows({}, announced_, rows.count() - 1);
    announced_ = rows.count();
    endInsertRows();
}

// One change over every row: the view updates the delegates it has, whatever the count.
void PickedRowsModel::picksChanged() {
    if (announced_ > 0)
        emit dataChanged(index(0), index(announced_ - 1), {PickedRole, CurrentRole});
}

QuickListBox::QuickListBox(ControlItemPrivate& host, const WidgetDesign& d, QQuickItem* item)
    : QuickWidgetOf(host, d, item),
      engine_(displayName()),
      model_(engine_, [this](int position) { clickAt(position); }),
      back_(d.backColor),
      fore_(d.foreColor) {
    for (std::string_view row : d.items)
        engine_.add(row);
    model_.announce();
    item_->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&model_)));
    forgetViewsCurrentRow();
}

// A view given rows makes its first row current, and that row's delegate takes the focus
// within the view, where the keys would reach the delegate rather than the list: the view is
// told that no row of its own is current, and the delegate gives the focus back.
void QuickListBox::forgetViewsCurrentRow() {
    auto* current = item_->property("currentItem").value<QQuickItem*>();
    item_->setProperty("currentIndex", -1);
    if (current) current->setFocus(false);
}

void QuickListBox::clear() {
    changed();
    model_.beginReset();
    engine_.clear();
    model_.endReset();
}

void QuickListBox::addItem(std::string_view text) {
    changed();
    engine_.add(text);
    model_.announceLater();
}

void QuickListBox::addRows(int32_t count, RowText text) {
    changed();
    engine_.add(count, std::move(text));
    model_.announceLater();
}

void QuickListBox::setShownRows(std::vector<int32_t> rows) {
    engine_.setShownRows(std::move(rows), [this] {
        model_.announce();
        model_.beginReset();
    });
    model_.endReset();
    changed();
    showCurrent();
}

void QuickListBox::showAllRows() {
    if (engine_.rows().filtered()) {
        model_.beginReset();
        engine_.showAllRows();
        model_.endReset();
    }
    changed();
    showCurrent();
}

void QuickListBox::apply(common::ListEngine::Change change) {
    if (change.picks) {
        changed();
        model_.picksChanged();
    }
    if (change.current) showCurrent();
    if (change.click) notify(Notify::Click);
}

void QuickListBox::showCurrent() {
    model_.announce();
    // The row shown as current is the engine's, drawn by the delegates themselves: the view's
    // own current item is never set, so that a change of the rows never reads a stale one.
    if (item_->property("currentIndex").toInt() != -1) forgetViewsCurrentRow();
    model_.picksChanged();
    const int32_t position = engine_.rows().positionOf(engine_.rows().current());
    if (position < 0) return;
    QMetaObject::invokeMethod(item_, "positionViewAtIndex", Q_ARG(int, position),
                              Q_ARG(int, 4 /* ListView.Contain */));
    tellFocusedRow(position);
}

// A screen reader follows the current row as the focus while the list has it, as it follows a
// widget list's current item: the row's delegate is told focused.
void QuickListBox::tellFocusedRow(int position) {
    if (!QAccessible::isActive() || !item_->hasActiveFocus()) return;
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(item_, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                              Q_ARG(int, position));
    if (!row) return;
    QAccessibleEvent event(row, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void QuickListBox::setWidth(Twips w) {
    width_ = w;
    applyGeometry();
}

void QuickListBox::setHeight(Twips h) {
    height_ = h;
    applyGeometry();
}

// The rows appended so far reach the view before the keys and clicks act among them.
void QuickListBox::keyDownDefault(int16_t keyCode, int16_t) {
    model_.announce();
    apply(engine_.keyDown(keyCode));
}

void QuickListBox::keyCharDefault(int16_t keyChar) {
    model_.announce();
    apply(engine_.keyChar(keyChar, common::TypeAhead::Clock::now()));
}

// A click is input like a key: it reaches the control through the host's one input path.
void QuickListBox::clickAt(int position) {
    host_.clickList(*this, [this, position] {
        model_.announce();
        if (position >= 0 && position < engine_.rows().shownCount())
            apply(engine_.clickRow(engine_.rows().shownRow(position)));
    });
}

}  // namespace ryx::quick
