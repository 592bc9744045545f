// The Qt list behind a control's list child: its rows and their picked flags in a model of
// their own, drawn by a QListView that asks for the texts of the rows it shows only.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <span>
#include <string>

#include "qt_widgets.h"
#include "ryx/common/list_rows.h"
#include "ryx/common/type_ahead.h"

namespace ryx::qt {

// The rows of a list, with a selected flag each. The view draws a selected row highlighted;
// the flags live here, so selecting a million rows is one pass over a byte vector, and the
// view asks for the texts of the rows it shows only.
class RowsModel : public QAbstractListModel {
  public:
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Every row can be picked: assistive technology reads a pick as the row's checked state.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int32_t count() const { return rows_.count(); }
    std::string row(int32_t i) const { return rows_.text(i); }
    const common::ListRows& rows() const { return rows_; }
    int rowHeight() const { return rowHeight_; }
    void setRowHeight(int pixels) { rowHeight_ = pixels; }
    bool isSelected(int32_t i) const { return rows_.selected(i); }
    std::span<const uint8_t> pickedFlags() const { return rows_.flags(); }
    bool setSelected(int32_t first, int32_t last, bool v);       // true when a flag changed
    int32_t setSelected(std::span<const int32_t> rows, bool v);  // how many flags changed
    int32_t selectedCount() const { return rows_.selectedCount(); }
    // A filter changes which rows the view shows: the view's rows are the positions of the
    // rows shown.
    void show(std::vector<int32_t> rows);
    void showAll();
    int32_t shownCount() const { return rows_.shownCount(); }
    int32_t rowAt(int position) const { return rows_.shownRow(position); }
    int32_t positionOf(int32_t row) const { return rows_.positionOf(row); }
    int32_t step(int32_t from, int32_t steps) const { return rows_.step(from, steps); }
    // The current row: a row shown, or -1 (ListRows keeps it so as the rows shown change).
    int32_t current() const { return rows_.current(); }
    bool setCurrent(int32_t row) { return rows_.setCurrent(row); }
    void clear();
    void append(std::string_view text);
    void append(int32_t count, ListBox::RowText text);
    // Tells the view about rows appended since the last announcement.
    void announce();

  private:
    void announceLater();

    common::ListRows rows_;
    int rowHeight_ = 0;
    int announced_ = 0;
    bool announceScheduled_ = false;
};

class QtListBox : public QtWidgetOf<ryx::ListBox> {
  public:
    QtListBox(NodeHost& host, const WidgetDesign& d, QWidget* parent);
    void clear() override;
    void addItem(std::string_view text) override;
    int32_t listCount() const override { return model_.count(); }
    std::string list(int32_t row) const override;
    bool selected(int32_t row) const override;
    void setSelected(int32_t row, bool v) override;
    void setSelectedRange(int32_t first, int32_t last, bool v) override;
    void setSelectedRows(std::span<const int32_t> rows, bool v) override;
    int32_t selectedCount() const override { return model_.selectedCount(); }
    void setShownRows(std::vector<int32_t> rows) override;
    void showAllRows() override;
    int32_t shownCount() const override { return model_.shownCount(); }
    void setListIndex(int32_t row) override;
    std::span<const uint8_t> selectedFlags() const override { return model_.pickedFlags(); }
    void addRows(int32_t count, RowText text) override { model_.append(count, std::move(text)); }
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override;
    Color foreColor() const override { return fore_; }
    void setWidth(Twips w) override;
    void setHeight(Twips h) override;
    void setEnabled(bool v) override;
    void refresh() override;
    void setFocus() override { focusByCode(); }
    // The focus came in: the row shown as current is the control's, or none; the rows stay
    // where they are (a click that brought the focus in lands on the row under it).
    void showState() override { markCurrent(); }
    QString describedState() const override;

    int32_t listIndex() const { return model_.current(); }
    QListView* view() const { return static_cast<QListView*>(widget_); }
    // A list shows whole rows, as a standard list does: its height rounds down to them.
    bool showsRows() const override { return true; }
    int wholeRowsHeight(int height) const override;
    int rowHeight() const;

    bool takesFocus() const override { return true; }
    Qt::FocusPolicy focusPolicy() const override { return Qt::StrongFocus; }
    void keyDownDefault(int16_t keyCode, int16_t shift) override;
    void keyCharDefault(int16_t keyChar) override;
    void clickDefault(QWidget* on, QPoint at) override;

  private:
    void checkRow(int32_t row, const char* what) const;
    bool select(int32_t first, int32_t last, bool v);  // true when a flag changed
    void flagsChanged(int32_t first, int32_t last);
    void announcePicks(int32_t first, int32_t last);
    void announcePick(int32_t row);
    void describePickedCount();
    void toggle(int32_t row);
    void showCurrent();
    QModelIndex markCurrent();
    void makeCurrent(int32_t row);

    RowsModel model_;
    common::TypeAhead typeAhead_;
    Color back_, fore_;
    QString countSuffix_;  // the picked count at the end of the list's description
};

}  // namespace ryx::qt
