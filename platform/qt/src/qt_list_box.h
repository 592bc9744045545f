// The Qt list behind a control's list child: its rows and their picked flags in a model of
// their own, drawn by a view that asks for the texts of the rows it shows only.
#pragma once

#include <QAbstractListModel>
#include <span>
#include <string>
#include <vector>

#include "qt_widgets.h"
#include "ryx/common/list_engine.h"
#include "uniform_rows_view.h"

namespace ryx::qt {

// The rows of a list as the view sees them: the rows shown of the list's engine, each with its
// selected flag. The view draws a selected row highlighted; the flags live in the engine, so
// selecting a million rows is one pass over a byte vector, and the view asks for the texts of
// the rows it shows only.
class RowsModel : public QAbstractListModel {
  public:
    explicit RowsModel(const common::ListEngine& engine) : engine_(engine) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    // The index of a row, without asking the model's counts again: the view asks for every row
    // it lays out.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Every row can be picked: assistive technology reads a pick as the row's checked state.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The view is told once that its rows are others now (cleared, or another filter): the
    // engine's rows shown change between the two calls.
    void beginReset() { beginResetModel(); }
    void endReset();
    // Tells the view about rows appended since the last announcement, now or when the running
    // handler has returned.
    void announce();
    void announceLater();

  private:
    const common::ListEngine& engine_;
    int announced_ = 0;
    bool announceScheduled_ = false;
};

// A shell over the list engine: it draws the engine's rows, delivers keys and clicks to it,
// and tells the view, assistive technology and the control what each change was.
class QtListBox : public QtWidgetOf<ryx::ListBox> {
  public:
    QtListBox(NodeHost& host, const WidgetDesign& d, QWidget* parent);
    void clear() override;
    void addItem(std::string_view text) override;
    int32_t listCount() const override { return engine_.count(); }
    std::string list(int32_t row) const override { return engine_.text(row); }
    bool selected(int32_t row) const override { return engine_.selected(row); }
    void setSelected(int32_t row, bool v) override;
    void setSelectedRange(int32_t first, int32_t last, bool v) override;
    void setSelectedRows(std::span<const int32_t> rows, bool v) override;
    int32_t selectedCount() const override { return engine_.rows().selectedCount(); }
    void setShownRows(std::vector<int32_t> rows) override;
    void showAllRows() override;
    int32_t shownCount() const override { return engine_.rows().shownCount(); }
    std::span<const int32_t> filteredRows() const override { return engine_.rows().filteredRows(); }
    void setListIndex(int32_t row) override;
    std::span<const uint8_t> selectedFlags() const override { return engine_.rows().flags(); }
    void addRows(int32_t count, RowText text) override;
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

    int32_t listIndex() const { return engine_.rows().current(); }
    UniformRowsView* view() const { return static_cast<UniformRowsView*>(widget_); }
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
    // Shows and tells what a change by code did to rows first to last; `announced` are the
    // rows whose picks assistive technology hears of one by one.
    void apply(common::ListEngine::Change change, int32_t first, int32_t last,
               std::span<const int32_t> announced);
    // Shows and tells what a key or a click did: a toggle acts on the current row.
    void applyInput(common::ListEngine::Change change);
    // The rows of those given whose flag `v` changes, while assistive technology listens and
    // they are few.
    std::vector<int32_t> picksToAnnounce(int64_t first, int64_t last, bool v) const;
    std::vector<int32_t> picksToAnnounce(std::span<const int32_t> rows, bool v) const;
    void flagsChanged(int32_t first, int32_t last);
    void announcePick(int32_t row);
    void tellPick(int32_t row);
    void describePickedCount();
    void showCurrent();
    QModelIndex markCurrent();

    common::ListEngine engine_;
    RowsModel model_{engine_};
    Color back_, fore_;
    QString countSuffix_;  // the picked count at the end of the list's description
};

}  // namespace ryx::qt
