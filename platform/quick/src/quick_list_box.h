// The Qt Quick list behind a control's list child: a ListView over a model that reports the
// true count of the rows shown and hands out only the texts of the rows the view makes
// delegates for.
#pragma once

#include <QAbstractListModel>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "quick_nodes.h"
#include "ryx/common/list_engine.h"

namespace ryx::quick {

// The rows shown of a list's engine, each with its picked flag. The flags live in the engine,
// so picking a million rows is one pass over a byte vector; the view asks for the rows it
// shows only.
class PickedRowsModel : public QAbstractListModel {
    Q_OBJECT
  public:
    enum Role { PickedRole = Qt::UserRole + 1, CurrentRole };
    PickedRowsModel(const common::ListEngine& engine, std::function<void(int)> clicked)
        : engine_(engine), clicked_(std::move(clicked)) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // A delegate of the row at `position` among those shown was clicked.
    Q_INVOKABLE void clickRow(int position) { clicked_(position); }
    // The rows shown are others now (cleared, or another filter): the view forgets the rows it
    // knew before they change, and learns the new ones after.
    void beginReset();
    void endReset();
    // Rows appended since the last announcement reach the view in one insertion, when the
    // running handler has returned: a million appends cost one insertion, not a million.
    void announce();
    void announceLater();
    // The picks or the current row changed: the delegates alive show them again.
    void picksChanged();

  private:
    const common::ListEngine& engine_;
    std::function<void(int)> clicked_;
    int announced_ = 0;
    bool announceScheduled_ = false;
};

// A shell over the list engine: it shows the engine's rows, delivers keys and clicks to it,
// and tells the view and the control what each change was.
class QuickListBox : public QuickWidgetOf<ryx::ListBox> {
  public:
    QuickListBox(ControlItemPrivate& host, const WidgetDesign& d, QQuickItem* item);
    void clear() override;
    void addItem(std::string_view text) override;
    void addRows(int32_t count, RowText text) override;
    int32_t listCount() const override { return engine_.count(); }
    std::string list(int32_t row) const override { return engine_.text(row); }
    bool selected(int32_t row) const override { return engine_.selected(row); }
    void setSelected(int32_t row, bool v) override { apply(engine_.setSelected(row, v)); }
    void setSelectedRange(int32_t first, int32_t last, bool v) override {
        apply(engine_.setSelectedRange(first, last, v));
    }
    void setSelectedRows(std::span<const int32_t> rows, bool v) override {
        apply(engine_.setSelectedRows(rows, v));
    }
    int32_t selectedCount() const override { return engine_.rows().selectedCount(); }
    void setShownRows(std::vector<int32_t> rows) override;
    void showAllRows() override;
    int32_t shownCount() const override { return engine_.rows().shownCount(); }
    std::span<const int32_t> filteredRows() const override { return engine_.rows().filteredRows(); }
    void setListIndex(int32_t row) override { apply(engine_.setListIndex(row)); }
    std::span<const uint8_t> selectedFlags() const override { return engine_.rows().flags(); }
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override { back_ = c; }
    Color foreColor() const override { return fore_; }
    void setWidth(Twips w) override;
    void setHeight(Twips h) override;
    void setEnabled(bool v) override { setEnabledFlag(v); }
    void refresh() override { model_.picksChanged(); }
    void setFocus() override { focusByCode(); }
    bool takesFocus() const override { return true; }
    bool rowsTakeClicks() const override { return true; }
    void showState() override { showCurrent(); }
    void keyDownDefault(int16_t keyCode, int16_t shift) override;
    void keyCharDefault(int16_t keyChar) override;
    // A delegate was clicked: the row it shows toggles and becomes current.
    void clickAt(int position);
    // The row the ListView shows as current is the engine's, brought into view.
    void showCurrent();

  private:
    void apply(common::ListEngine::Change change);
    void forgetViewsCurrentRow();
    void tellFocusedRow(int position);

    common::ListEngine engine_;
    PickedRowsModel model_;
    Color back_, fore_;
};

}  // namespace ryx::quick
