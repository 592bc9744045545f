/*
 * Computes every position from rowHeight_ and the model's row count under the root index. rowAt
 * and visualRect convert between a viewport y and a row through the scroll bar's value, and hit
 * testing, scrolling to a row, painting, keyboard moves and selection all go through them.
 * followFont sets rowHeight_ and calls updateGeometries, which sizes the scroll bar; scrolling
 * afterwards only repaints. Products of rows and height are taken in 64 bits and clamped to int,
 * so a very large count cannot overflow the scroll range.
 */
#include "uniform_rows_view.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>
#include <climits>

namespace ryx::qt {

UniformRowsView::UniformRowsView(QWidget* parent) : QListView(parent) {
    // The scroll bar's value is read throughout as a pixel offset (verticalOffset, rowAt), which
    // is what updateGeometries gives it.
    setVerticalScrollMode(ScrollPerPixel);
    // Gives rowHeight_ a height from the font before any layout or paint divides by it.
    followFont();
}

void UniformRowsView::changeEvent(QEvent* event) {
    // A new font means a new row height, so the rows and the scroll range are worked out again.
    if (event->type() == QEvent::FontChange) followFont();
    QListView::changeEvent(event);
}

// A row whose text the list's width cuts off shows it whole on hover; elsewhere the list's own
// tooltip, if it has one, is shown as before.
bool UniformRowsView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && cutOff(index)) {
            QToolTip::showText(help->globalPos(), index.data().toString(), viewport(),
                               visualRect(index));
            return true;
        }
    }
    return QListView::viewportEvent(event);
}

// Whether the row's text is wider than the room the style gives it beside its check box.
bool UniformRowsView::cutOff(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.text = index.data().toString();
    option.features |= QStyleOptionViewItem::HasDisplay;
    if (index.flags() & Qt::ItemIsUserCheckable)
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect room = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    // With a focus-frame margin of 2, six pixels are added to the text's width before it is
    // compared with the room.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, this) + 1);
    return option.fontMetrics.horizontalAdvance(option.text) + margins > room.width();
}

void UniformRowsView::followFont() {
    // With a font height of 16, rows are 18 pixels; the added 2 also keeps rowHeight_ above zero,
    // which the divisions in rowAt, rowsInView and paintEvent need.
    rowHeight_ = fontMetrics().height() + 2;
    updateGeometries();
    viewport()->update();
}

int UniformRowsView::rows() const {
    // Only the children of the root index count, so a tree model shows one level.
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int UniformRowsView::verticalOffset() const {
    return verticalScrollBar()->value();
}

int UniformRowsView::rowAt(int y) const {
    // Summed in 64 bits so a y near INT_MAX plus the offset cannot wrap; with height 18, offset
    // 100 and y 10 the row is 110 / 18 = 6.
    const int64_t row = (int64_t{y} + verticalOffset()) / rowHeight_;
    // Division truncates toward zero, so y -5 at offset 0 would give row 0; the sign test turns it
    // into -1 instead.
    return y + verticalOffset() >= 0 && row < rows() ? static_cast<int>(row) : -1;
}

int UniformRowsView::rowsInView() const {
    // At least one row, so a page move still moves in a viewport shorter than a row.
    return std::max(1, viewport()->height() / rowHeight_);
}

QRect UniformRowsView::visualRect(const QModelIndex& index) const {
    // Indexes under another parent or past the count have no place in the view.
    if (!index.isValid() || index.parent() != rootIndex() || index.row() >= rows()) return {};
    const int64_t top = int64_t{index.row()} * rowHeight_ - verticalOffset();
    // A row whose top or bottom would fall outside int gets an empty rect rather than a wrapped
    // one.
    if (top < INT_MIN || top > INT_MAX - rowHeight_) return {};
    return {0, static_cast<int>(top), viewport()->width(), rowHeight_};
}

QModelIndex UniformRowsView::indexAt(const QPoint& point) const {
    if (point.x() < 0 || point.x() >= viewport()->width()) return {};
    const int row = rowAt(point.y());
    // rowAt gives a row only when rows() is above zero, which needs a model, so model() is not
    // null here.
    return row >= 0 ? model()->index(row, modelColumn(), rootIndex()) : QModelIndex();
}

void UniformRowsView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.row() >= rows()) return;
    // Row 10 at height 18 has top 180; with a 100-pixel viewport at offset 150, EnsureVisible
    // keeps 150 since 180..198 is already shown.
    const int64_t top = int64_t{index.row()} * rowHeight_;
    const int64_t shown = viewport()->height(), offset = verticalOffset();
    int64_t to = offset;
    switch (hint) {
        case PositionAtTop:
            to = top;
            break;
        case PositionAtBottom:
            // Same row: bottom 198 minus 100 gives an offset of 98.
            to = top + rowHeight_ - shown;
            break;
        case PositionAtCenter:
            // Same row: 180 - (100 - 18) / 2 = 139 puts it in the middle.
            to = top - (shown - rowHeight_) / 2;
            break;
        case EnsureVisible:
            if (top < offset)
                to = top;
            else if (top + rowHeight_ > offset + shown)
                to = top + rowHeight_ - shown;
            break;
    }
    // Targets above the first row clamp to 0; the scroll bar keeps the value within the range that
    // updateGeometries set.
    verticalScrollBar()->setValue(static_cast<int>(std::clamp<int64_t>(to, 0, INT_MAX)));
}

// Nothing to lay out: the scroll bar and the rows drawn follow from the count.
void UniformRowsView::doItemsLayout() {
    QAbstractItemView::doItemsLayout();
}

void UniformRowsView::updateGeometries() {
    QAbstractItemView::updateGeometries();
    // 1,000 rows of 18 pixels are 18,000 high; with a 300-pixel viewport the range ends at 17,700,
    // and at 0 when all rows fit.
    const int64_t height = int64_t{rows()} * rowHeight_;
    const int shown = viewport()->height();
    verticalScrollBar()->setRange(
        0, static_cast<int>(std::clamp<int64_t>(height - shown, 0, INT_MAX)));
    verticalScrollBar()->setSingleStep(rowHeight_);
    // A page is the viewport rounded down to whole rows: 300 - 300 % 18 = 288, and never less than
    // one row.
    verticalScrollBar()->setPageStep(std::max(rowHeight_, shown - shown % rowHeight_));
    horizontalScrollBar()->setRange(0, 0);
}

void UniformRowsView::scrollContentsBy(int, int) {
    // Rows are placed from the scroll bar's value at each paint, so nothing is moved; the viewport
    // is just drawn again.
    viewport()->update();
}

void UniformRowsView::paintEvent(QPaintEvent* event) {
    if (!model() || !itemDelegate()) return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Kept so each row starts from the view's state, as the loop adds selection, focus and hover
    // flags per row.
    const QStyle::State state = option.state;
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QModelIndex hover = viewport()->underMouse()
                                  ? indexAt(viewport()->mapFromGlobal(QCursor::pos()))
                                  : QModelIndex();
    const QRect area = event->rect();
    const int first = rowAt(std::max(0, area.top()));
    // -1 means the dirty area starts below the last row, or there are no rows.
    if (first < 0) return;
    // For a dirty area from y 10 to 45 at height 18 this draws rows 0 to 3, one more than it
    // touches, clamped to the last row.
    const int last = std::min(rows() - 1, first + area.height() / rowHeight_ + 1);
    QStylePainter painter(viewport());
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        option.rect = visualRect(index);
        option.state = state;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) option.palette.setCurrentColorGroup(QPalette::Normal);
        if (focus && index == current) option.state |= QStyle::State_HasFocus;
        option.state.setFlag(QStyle::State_MouseOver, index == hover);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

QModelIndex UniformRowsView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = rows();
    if (count == 0) return {};
    // With no current row, Down lands on row 0 and Up clamps to it.
    const int from = currentIndex().isValid() ? currentIndex().row() : -1;
    int to = from;
    switch (action) {
        case MoveUp:
        case MovePrevious:
            to = from - 1;
            break;
        case MoveDown:
        case MoveNext:
            to = from + 1;
            break;
        case MovePageUp:
            to = from - rowsInView();
            break;
        case MovePageDown:
            to = from + rowsInView();
            break;
        case MoveHome:
            to = 0;
            break;
        case MoveEnd:
            to = count - 1;
            break;
        // Left, Right and any other action leave the current row where it is.
        default:
            break;
    }
    return model()->index(std::clamp(to, 0, count - 1), modelColumn(), rootIndex());
}

void UniformRowsView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!selectionModel()) return;
    // Normalized so a drag upward gives the same rows as one downward.
    const QRect area = rect.normalized();
    const int first = rowAt(std::max(0, area.top()));
    // A drag ending below the last row selects through to the end.
    const int last = rowAt(area.bottom()) >= 0 ? rowAt(area.bottom()) : rows() - 1;
    QItemSelection selection;
    if (first >= 0 && last >= first)
        selection.select(model()->index(first, modelColumn(), rootIndex()),
                         model()->index(last, modelColumn(), rootIndex()));
    // Runs even with an empty selection, so a Clear flag in `command` still takes effect.
    selectionModel()->select(selection, command);
}

QRegion UniformRowsView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const QRect view = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex()) continue;
        const QRect top = visualRect(model()->index(range.top(), modelColumn(), rootIndex()));
        const QRect bottom = visualRect(model()->index(range.bottom(), modelColumn(), rootIndex()));
        // One rectangle from the first row's top to the last row's bottom, cut to the viewport.
        const QRect rect = QRect(top.topLeft(), bottom.bottomRight()).intersected(view);
        if (!rect.isEmpty()) region += rect;
    }
    return region;
}

// Assistive technology hears of the row that became current by its place in the list.
void UniformRowsView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
    QAbstractItemView::currentChanged(current, previous);
}

void UniformRowsView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                  const QList<int>& roles) {
    // Calls QAbstractItemView directly, passing over QListView's own handling of changed data.
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

}  // namespace ryx::qt
