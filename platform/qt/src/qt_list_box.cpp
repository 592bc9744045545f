#include "qt_list_box.h"

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTimer>

#include "node_host.h"
#include "ryx/errors.h"
#include "ryx/qt/contrast.h"

namespace ryx::qt {

namespace {

// A pick is shown as the row's highlight, as the design has it; the check state the rows carry
// for assistive technology is not drawn as a box.
class PickedRowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
    }
};

// A change of more rows than this is told to assistive technology as the list's new count,
// not row by row.
constexpr int32_t kPicksAnnouncedOneByOne = 1000;

}  // namespace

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
        // A picked row reads at 4.5:1 or better under any palette.
        case Qt::BackgroundRole:
            return rows_.selected(row)
                       ? QVariant(pickedRowColors(QApplication::palette()).background)
                       : QVariant();
        case Qt::ForegroundRole:
            return rows_.selected(row) ? QVariant(pickedRowColors(QApplication::palette()).text)
                                       : QVariant();
        case Qt::CheckStateRole:
            return rows_.selected(row) ? Qt::Checked : Qt::Unchecked;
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

Qt::ItemFlags RowsModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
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

QtListBox::QtListBox(NodeHost& host, const WidgetDesign& d, QWidget* parent)
    : QtWidgetOf(host, d, new QListView(parent)), back_(d.backColor), fore_(d.foreColor) {
    view()->setUniformItemSizes(true);
    view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Many rows can be picked; the picks are the model's flags, never the view's selection,
    // which stays empty (the host takes the keys and clicks that would change it).
    view()->setSelectionMode(QAbstractItemView::MultiSelection);
    view()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view()->setItemDelegate(new PickedRowDelegate(view()));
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
    describePickedCount();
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
    std::vector<int32_t> changing;
    if (QAccessible::isActive() && last - first < kPicksAnnouncedOneByOne)
        for (int32_t row = first; row <= last; ++row)
            if (model_.isSelected(row) != v) changing.push_back(row);
    if (!model_.setSelected(first, last, v)) return false;
    flagsChanged(first, last);
    for (const int32_t row : changing)
        announcePick(row);
    return true;
}

void QtListBox::setSelectedRows(std::span<const int32_t> rows, bool v) {
    for (const int32_t row : rows)
        checkRow(row, "Selected");
    std::vector<int32_t> changing;
    if (QAccessible::isActive() && rows.size() <= size_t{kPicksAnnouncedOneByOne})
        for (const int32_t row : rows)
            if (model_.isSelected(row) != v) changing.push_back(row);
    if (model_.setSelected(rows, v) == 0) return;
    flagsChanged(0, listCount() - 1);
    for (const int32_t row : changing)
        announcePick(row);
    notify(Notify::Click);
}

// A row shown that was picked or unpicked is told as a change of its checked state.
void QtListBox::announcePick(int32_t row) {
    const int32_t position = model_.positionOf(row);
    if (position < 0 || position >= model_.rowCount()) return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view());
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(position, 0) : nullptr;
    if (!cell) return;
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent event(cell, checked);
    QAccessible::updateAccessibility(&event);
}

// The list's description ends with how many rows are picked: "(12 of 4,520 picked)".
QString QtListBox::describedState() const {
    const QLocale numbers(QLocale::English);
    return QCoreApplication::translate("ryx::qt::QtListBox", " (%1 of %2 picked)")
        .arg(numbers.toString(model_.selectedCount()), numbers.toString(model_.count()));
}

void QtListBox::describePickedCount() {
    QString description = view()->accessibleDescription();
    if (!countSuffix_.isEmpty() && description.endsWith(countSuffix_))
        description.chop(countSuffix_.size());
    countSuffix_ = describedState();
    if (description + countSuffix_ != view()->accessibleDescription())
        view()->setAccessibleDescription(description + countSuffix_);
}

void QtListBox::flagsChanged(int32_t first, int32_t last) {
    changed();
    view()->viewport()->update();
    describePickedCount();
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

// A hidden row leaves no row current.
void QtListBox::setListIndex(int32_t row) {
    if (row != -1) checkRow(row, "ListIndex");
    if (!model_.setCurrent(row)) return;
    showCurrent();
    notify(Notify::Click);
}

void QtListBox::showCurrent() {
    const QModelIndex index = markCurrent();
    if (index.isValid()) view()->scrollTo(index);
}

// The view's current row is the control's, or none: Qt would otherwise make the first row
// current as the focus comes in, where Space would not pick it.
QModelIndex QtListBox::markCurrent() {
    model_.announce();
    describePickedCount();
    const int32_t position = model_.positionOf(model_.current());
    const QModelIndex index = position >= 0 ? model_.index(position) : QModelIndex();
    view()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    return index;
}

void QtListBox::toggle(int32_t row) {
    model_.announce();
    select(row, row, !model_.isSelected(row));
    model_.setCurrent(row);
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
    const int32_t current = model_.current();
    int32_t target = current;
    const int32_t page = 8;
    const int32_t shown = model_.shownCount();
    if (keyCode == vk::Up) target = model_.step(current, -1);
    if (keyCode == vk::Down) target = model_.step(current, 1);
    if (keyCode == 33) target = current >= 0 ? model_.step(current, -page) : model_.step(-1, 1);
    if (keyCode == 34) target = model_.step(current, page);
    if (keyCode == vk::Home && shown > 0) target = model_.rowAt(0);
    if (keyCode == vk::End && shown > 0) target = model_.rowAt(shown - 1);
    makeCurrent(target);
}

void QtListBox::makeCurrent(int32_t row) {
    if (row < 0 || row >= listCount() || !model_.setCurrent(row)) return;
    showCurrent();
    notify(Notify::Click);
}

// Space toggles the current row; other characters move it by type-ahead.
void QtListBox::keyCharDefault(int16_t keyChar) {
    const auto c = static_cast<uint16_t>(keyChar);
    if (c == vk::Space) {
        // With no current row the caret stands on the first row shown, as a list shows it.
        const int32_t row = model_.current() >= 0 ? model_.current() : model_.step(-1, 1);
        if (row >= 0) toggle(row);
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
