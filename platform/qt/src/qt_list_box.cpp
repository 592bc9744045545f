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

QModelIndex RowsModel::index(int row, int column, const QModelIndex& parent) const {
    return row >= 0 && row < announced_ && column == 0 && !parent.isValid() ? createIndex(row, 0)
                                                                            : QModelIndex();
}

QVariant RowsModel::data(const QModelIndex& index, int role) const {
    const common::ListRows& rows = engine_.rows();
    if (!index.isValid() || index.row() >= rows.shownCount()) return {};
    const int32_t row = rows.shownRow(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(rows.text(row));
        // A picked row reads at 4.5:1 or better under any palette.
        case Qt::BackgroundRole:
            return rows.selected(row)
                       ? QVariant(pickedRowColors(QApplication::palette()).background)
                       : QVariant();
        case Qt::ForegroundRole:
            return rows.selected(row) ? QVariant(pickedRowColors(QApplication::palette()).text)
                                      : QVariant();
        case Qt::CheckStateRole:
            return rows.selected(row) ? Qt::Checked : Qt::Unchecked;
        case Qt::AccessibleDescriptionRole:  // the view's own selection is not used
            return rows.selected(row)
                       ? QCoreApplication::translate("ryx::qt::RowsModel", "Picked")
                       : QCoreApplication::translate("ryx::qt::RowsModel", "Not picked");
        default:
            return {};
    }
}

Qt::ItemFlags RowsModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}

// The view lays out only the rows it shows.
void RowsModel::endReset() {
    announced_ = engine_.rows().shownCount();
    endResetModel();
}

// Appended rows reach the view in one announcement, when the running handler has returned:
// a million appends then cost one insertion in the view, not a million.
void RowsModel::announceLater() {
    if (announceScheduled_) return;
    announceScheduled_ = true;
    QTimer::singleShot(0, this, [this] { announce(); });
}

void RowsModel::announce() {
    announceScheduled_ = false;
    const common::ListRows& rows = engine_.rows();
    if (rows.filtered() || announced_ >= rows.count()) return;  // a filter shows what it lists
    beginInsertRows({}, announced_, rows.count() - 1);
    announced_ = rows.count();
    endInsertRows();
}

QtListBox::QtListBox(NodeHost& host, const WidgetDesign& d, QWidget* parent)
    : QtWidgetOf(host, d, new UniformRowsView(parent)),
      engine_(displayName()),
      back_(d.backColor),
      fore_(d.foreColor) {
    view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Many rows can be picked; the picks are the engine's flags, never the view's selection,
    // which stays empty (the host takes the keys and clicks that would change it).
    view()->setSelectionMode(QAbstractItemView::MultiSelection);
    view()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view()->setItemDelegate(new PickedRowDelegate(view()));
    view()->setModel(&model_);
    setRoleColor(QPalette::Base, back_);
    setRoleColor(QPalette::Text, fore_);
    for (std::string_view item : d.items)
        engine_.add(item);
    model_.announce();
}

void QtListBox::clear() {
    changed();
    model_.beginReset();
    engine_.clear();
    model_.endReset();
    describePickedCount();
}

void QtListBox::addItem(std::string_view text) {
    changed();
    engine_.add(text);
    model_.announceLater();
}

void QtListBox::addRows(int32_t count, RowText text) {
    engine_.add(count, std::move(text));
    model_.announceLater();
}

void QtListBox::setSelected(int32_t row, bool v) {
    const std::vector<int32_t> announced = picksToAnnounce(row, row, v);
    apply(engine_.setSelected(row, v), row, row, announced);
}

void QtListBox::setSelectedRange(int32_t first, int32_t last, bool v) {
    const std::vector<int32_t> announced = picksToAnnounce(first, last, v);
    apply(engine_.setSelectedRange(first, last, v), first, last, announced);
}

void QtListBox::setSelectedRows(std::span<const int32_t> rows, bool v) {
    const std::vector<int32_t> announced = picksToAnnounce(rows, v);
    apply(engine_.setSelectedRows(rows, v), 0, listCount() - 1, announced);
}

// A hidden row leaves no row current.
void QtListBox::setListIndex(int32_t row) {
    apply(engine_.setListIndex(row), 0, -1, {});
}

// A change of the flags repaints the rows shown rather than tell the view that the rows' data
// changed: a list view lays every row out again on a change of data, which costs tens of
// milliseconds a click in a list of a million agencies. Assistive technology hears of it.
void QtListBox::apply(common::ListEngine::Change change, int32_t first, int32_t last,
                      std::span<const int32_t> announced) {
    if (change.picks) {
        flagsChanged(first, last);
        for (const int32_t row : announced)
            announcePick(row);
    }
    if (change.current) showCurrent();
    if (change.click) notify(Notify::Click);
}

void QtListBox::applyInput(common::ListEngine::Change change) {
    const int32_t row = engine_.rows().current();
    const std::vector<int32_t> toggled = {row};
    const QModelIndex wasCurrent = view()->currentIndex();
    const bool sameRow = wasCurrent.isValid() && wasCurrent.row() == engine_.rows().positionOf(row);
    apply(change, row, row,
          QAccessible::isActive() ? std::span<const int32_t>(toggled) : std::span<const int32_t>());
    if (change.picks && sameRow && QAccessible::isActive()) tellPick(row);
}

// "Lapsed picked", "Lapsed not picked": the clerk hears each pick of the current row, the
// second as well as the first. A pick that also made the row current is heard with the row,
// as the focus moves to it.
void QtListBox::tellPick(int32_t row) {
    if (row < 0 || row >= listCount()) return;
    const QString text = QString::fromStdString(engine_.text(row)).simplified();
    host_.tell(engine_.selected(row)
                   ? QCoreApplication::translate("ryx::qt::QtListBox", "%1 picked").arg(text)
                   : QCoreApplication::translate("ryx::qt::QtListBox", "%1 not picked").arg(text));
}

// The flags are read before they change, to know which picks to tell; rows not in the list
// are left to the engine's checks.
std::vector<int32_t> QtListBox::picksToAnnounce(int64_t first, int64_t last, bool v) const {
    std::vector<int32_t> changing;
    if (!QAccessible::isActive() || last - first >= kPicksAnnouncedOneByOne) return changing;
    for (int64_t row = std::max<int64_t>(first, 0); row <= std::min<int64_t>(last, listCount() - 1);
         ++row)
        if (engine_.rows().selected(static_cast<int32_t>(row)) != v)
            changing.push_back(static_cast<int32_t>(row));
    return changing;
}

std::vector<int32_t> QtListBox::picksToAnnounce(std::span<const int32_t> rows, bool v) const {
    std::vector<int32_t> changing;
    if (!QAccessible::isActive() || rows.size() > size_t{kPicksAnnouncedOneByOne}) return changing;
    for (const int32_t row : rows)
        if (row >= 0 && row < listCount() && engine_.rows().selected(row) != v)
            changing.push_back(row);
    return changing;
}

// A row shown that was picked or unpicked is told as a change of its checked state.
void QtListBox::announcePick(int32_t row) {
    const int32_t position = engine_.rows().positionOf(row);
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
// A list whose control counts its items otherwise ("* Others" is a row and no agency) tells the
// control's counts, those its count line shows. The numbers are written as the list's locale
// writes them ("4.520" in German), in English where it names no language.
QString QtListBox::describedState() const {
    const QLocale numbers = widget()->locale().language() == QLocale::C ? QLocale(QLocale::English)
                                                                        : widget()->locale();
    const auto counted = host_.countedPicks(*this);
    const auto [picked, of] = counted.value_or(std::pair(selectedCount(), listCount()));
    return QCoreApplication::translate("ryx::qt::QtListBox", " (%1 of %2 picked)")
        .arg(numbers.toString(picked), numbers.toString(of));
}

// The description may already end with the count, written with the rest of it by the host
// before the list first wrote its own.
void QtListBox::describePickedCount() {
    QString description = view()->accessibleDescription();
    const QString suffix = describedState();
    for (const QString& known : {countSuffix_, suffix}) {
        if (!known.isEmpty() && description.endsWith(known)) {
            description.chop(known.size());
            break;
        }
    }
    countSuffix_ = suffix;
    if (description + countSuffix_ != view()->accessibleDescription())
        view()->setAccessibleDescription(description + countSuffix_);
}

void QtListBox::flagsChanged(int32_t first, int32_t last) {
    changed();
    view()->viewport()->update();
    describePickedCount();
    const int32_t shown = shownCount();
    if (QAccessible::isActive() && shown > 0) {
        const bool filtered = shown != listCount();
        QAccessibleTableModelChangeEvent event(view(),
                                               QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(filtered ? 0 : first);
        event.setLastRow(filtered ? shown - 1 : last);
        event.setFirstColumn(0);
        event.setLastColumn(0);
        QAccessible::updateAccessibility(&event);
    }
}

void QtListBox::setShownRows(std::vector<int32_t> rows) {
    engine_.setShownRows(std::move(rows), [this] {
        model_.announce();
        model_.beginReset();
    });
    model_.endReset();
    changed();
    showCurrent();
}

void QtListBox::showAllRows() {
    if (engine_.rows().filtered()) {
        model_.beginReset();
        engine_.showAllRows();
        model_.endReset();
    }
    changed();
    showCurrent();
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
    const int32_t position = engine_.rows().positionOf(engine_.rows().current());
    const QModelIndex index = position >= 0 ? model_.index(position) : QModelIndex();
    view()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    return index;
}

int QtListBox::rowHeight() const {
    return view()->rowHeight();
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

// The rows appended so far reach the view before the keys and clicks act among them.
void QtListBox::keyDownDefault(int16_t keyCode, int16_t) {
    model_.announce();
    applyInput(engine_.keyDown(keyCode));
}

void QtListBox::keyCharDefault(int16_t keyChar) {
    model_.announce();
    applyInput(engine_.keyChar(keyChar, common::TypeAhead::Clock::now()));
}

void QtListBox::clickDefault(QWidget*, QPoint at) {
    model_.announce();
    const QModelIndex index = view()->indexAt(at);
    if (index.isValid()) applyInput(engine_.clickRow(engine_.rows().shownRow(index.row())));
}

}  // namespace ryx::qt
