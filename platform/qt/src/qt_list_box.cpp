#include "qt_list_box.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>

#include "ryx/errors.h"
#include "ryx/qt/control_host.h"

namespace ryx::qt {

// ---- list --------------------------------------------------------------------------------

int RowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : announced_;
}

QVariant RowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= shownCount()) return {};
    const int32_t row = rows_.shownRow(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(rows_.text(row));
        case Qt::BackgroundRole:
            return rows_.selected(row)
                       ? QVariant(QApplication::palette().brush(QPalette::Highlight))
                       : QVariant();
        case Qt::ForegroundRole:
            return rows_.selected(row)
                       ? QVariant(QApplication::palette().brush(QPalette::HighlightedText))
                       : QVariant();
        case Qt::SizeHintRole:
            return rowHeight_ > 0 ? QVariant(QSize(1, rowHeight_)) : QVariant();
        case Qt::AccessibleDescriptionRole:  // the view's own selection is not used
            return rows_.selected(row)
                       ? QCoreApplication::translate("ryx::qt::RowsModel", "Picked")
                       : QCoreApplication::translate("ryx::qt::RowsModel", "Not picked");
        default:
            return {};
    }
}

bool RowsModel::setSelected(int32_t first, int32_t last, bool v) {
    return rows_.setSelected(first, last, v);
}

int32_t RowsModel::setSelected(std::span<const int32_t> rows, bool v) {
    return rows_.setSelected(rows, v);
}

// The view is told once that its rows are others now: it lays out only the rows it shows.
void RowsModel::show(std::vector<int32_t> rows) {
    beginResetModel();
    rows_.show(std::move(rows));
    announced_ = rows_.shownCount();
    endResetModel();
}

void RowsModel::showAll() {
    if (!rows_.filtered()) return;
    beginResetModel();
    rows_.showAll();
    announced_ = count();
    endResetModel();
}

void RowsModel::clear() {
    beginResetModel();
    rows_.clear();
    announced_ = 0;
    endResetModel();
}

// Appended rows reach the view in one announcement, when the running handler has returned:
// a million appends then cost one insertion in the view, not a million.
void RowsModel::append(std::string_view text) {
    rows_.add(text);
    announceLater();
}

void RowsModel::append(int32_t count, ListBox::RowText text) {
    rows_.add(count, std::move(text));
    announceLater();
}

void RowsModel::announceLater() {
    if (announceScheduled_) return;
    announceScheduled_ = true;
    QTimer::singleShot(0, this, [this] { announce(); });
}

void RowsModel::announce() {
    announceScheduled_ = false;
    if (rows_.filtered() || announced_ >= count()) return;  // a filter shows what it lists
    beginInsertRows({}, announced_, count() - 1);
    announced_ = count();
    endInsertRows();
}

QtListBox::QtListBox(ControlHost& host, const WidgetDesign& d, QWidget* parent)
    : QtWidgetOf(host, d, new QListView(parent)), back_(d.backColor), fore_(d.foreColor) {
    view()->setUniformItemSizes(true);
    view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view()->setSelectionMode(QAbstractItemView::NoSelection);
    view()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view()->setModel(&model_);
    model_.setRowHeight(view()->fontMetrics().height() + 2);  // every row as high as the font
    setRoleColor(QPalette::Base, back_);
    setRoleColor(QPalette::Text, fore_);
    for (std::string_view item : d.items)
        addItem(item);
    model_.announce();
}

void QtListBox::checkRow(int32_t row, const char* what) const {
    if (row < 0 || row >= listCount())
        throw IndexError(std::string(what) + ": row " + std::to_string(row) + " is not in " +
                         displayName() + ", which has " + std::to_string(listCount()) + " rows");
}

void QtListBox::clear() {
    changed();
    model_.clear();
    current_ = -1;
}

void QtListBox::addItem(std::string_view text) {
    changed();
    model_.append(text);
}

std::string QtListBox::list(int32_t row) const {
    checkRow(row, "List");
    return model_.row(row);
}

bool QtListBox::selected(int32_t row) const {
    checkRow(row, "Selected");
    return model_.isSelected(row);
}

void QtListBox::setSelected(int32_t row, bool v) {
    checkRow(row, "Selected");
    if (select(row, row, v)) notify(Notify::Click);
}

void QtListBox::setSelectedRange(int32_t first, int32_t last, bool v) {
    if (first > last) return;
    checkRow(first, "Selected");
    checkRow(last, "Selected");
    if (select(first, last, v)) notify(Notify::Click);
}

// A change of the flags repaints the rows shown rather than tell the view that the rows' data
// changed: a list view lays every row out again on a change of data, which costs tens of
// milliseconds a click in a list of a million agencies. Assistive technology hears of it.
bool QtListBox::select(int32_t first, int32_t last, bool v) {
    if (!model_.setSelected(first, last, v)) return false;
    flagsChanged(first, last);
    return true;
}

void QtListBox::setSelectedRows(std::span<const int32_t> rows, bool v) {
    for (const int32_t row : rows)
        checkRow(row, "Selected");
    if (model_.setSelected(rows, v) == 0) return;
    flagsChanged(0, listCount() - 1);
    notify(Notify::Click);
}

// Rows first to last changed their flags; a filter tells the rows of the view apart.
void QtListBox::flagsChanged(int32_t first, int32_t last) {
    changed();
    view()->viewport()->update();
    if (QAccessible::isActive() && model_.shownCount() > 0) {
        const bool filtered = model_.shownCount() != listCount();
        QAccessibleTableModelChangeEvent event(view(),
                                               QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(filtered ? 0 : first);
        event.setLastRow(filtered ? model_.shownCount() - 1 : last);
        event.setFirstColumn(0);
        event.setLastColumn(0);
        QAccessible::updateAccessibility(&event);
    }
}

void QtListBox::setShownRows(std::vector<int32_t> rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        checkRow(rows[i], "Shown");
        if (i > 0 && rows[i] <= rows[i - 1])
            throw IndexError("Shown: the rows of " + displayName() +
                             " must be listed in order, each once");
    }
    model_.announce();
    model_.show(std::move(rows));
    changed();
    showCurrent();
}

void QtListBox::showAllRows() {
    model_.showAll();
    changed();
    showCurrent();
}

void QtListBox::setListIndex(int32_t row) {
    if (row != -1) checkRow(row, "ListIndex");
    if (row == current_) return;
    current_ = row;
    showCurrent();
    notify(Notify::Click);
}

void QtListBox::showCurrent() {
    model_.announce();
    const int32_t position = model_.positionOf(current_);
    const QModelIndex index = position >= 0 ? model_.index(position) : QModelIndex();
    view()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (index.isValid()) view()->scrollTo(index);
}

void QtListBox::toggle(int32_t row) {
    model_.announce();
    select(row, row, !model_.isSelected(row));
    current_ = row;
    showCurrent();
    notify(Notify::Click);
}

int QtListBox::rowHeight() const {
    return model_.rowHeight();
}

int QtListBox::wholeRowsHeight(int height) const {
    const int frame = 2 * view()->frameWidth();
    const int rows = std::max(1, (height - frame) / rowHeight());
    return rows * rowHeight() + frame;
}

void QtListBox::setBackColor(Color c) {
    back_ = c;
    setRoleColor(QPalette::Base, c);
}

void QtListBox::setWidth(Twips w) {
    width_ = w;
    applyGeometry();
}

void QtListBox::setHeight(Twips h) {
    height_ = h;
    applyGeometry();
}

void QtListBox::setEnabled(bool v) {
    setEnabledFlag(v);
}

void QtListBox::refresh() {
    view()->viewport()->repaint();
}

// The arrows and page keys move among the rows shown.
void QtListBox::keyDownDefault(int16_t keyCode, int16_t) {
    int32_t target = current_;
    const int32_t page = 8;
    const int32_t shown = model_.shownCount();
    if (keyCode == vk::Up) target = model_.step(current_, -1);
    if (keyCode == vk::Down) target = model_.step(current_, 1);
    if (keyCode == 33) target = current_ >= 0 ? model_.step(current_, -page) : model_.step(-1, 1);
    if (keyCode == 34) target = model_.step(current_, page);
    if (keyCode == vk::Home && shown > 0) target = model_.rowAt(0);
    if (keyCode == vk::End && shown > 0) target = model_.rowAt(shown - 1);
    makeCurrent(target);
}

void QtListBox::makeCurrent(int32_t row) {
    if (row == current_ || row < 0 || row >= listCount()) return;
    current_ = row;
    showCurrent();
    notify(Notify::Click);
}

// Space toggles the current row; other characters move it by type-ahead.
void QtListBox::keyCharDefault(int16_t keyChar) {
    const auto c = static_cast<uint16_t>(keyChar);
    if (c == vk::Space) {
        if (current_ >= 0) toggle(current_);
    } else if (c > vk::Space && c != 127) {
        makeCurrent(typeAhead_.key(model_.rows(), c, common::TypeAhead::Clock::now()));
    }
}

void QtListBox::clickDefault(QWidget*, QPoint at) {
    model_.announce();
    const QModelIndex index = view()->indexAt(at);
    if (index.isValid()) toggle(model_.rowAt(index.row()));
}

}  // namespace ryx::qt
