// A list view whose rows are all one height: where a row lies, which row a point is on and how
// far the list scrolls are arithmetic, so a list of ten million rows costs the view no more than
// a list of ten. QListView keeps a place for every row and lays every row out again at each
// insertion, each change of a row's data and each reset.
#pragma once

#include <QListView>

namespace ryx::qt {

class UniformRowsView : public QListView {
    Q_OBJECT

  public:
    explicit UniformRowsView(QWidget* parent);

    int rowHeight() const { return rowHeight_; }  ///< every row is as high as the font

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

  protected:
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;

  private:
    void followFont();
    bool cutOff(const QModelIndex& index) const;
    int rows() const;
    int rowAt(int y) const;  // the row under a viewport's y, or -1
    int rowsInView() const;

    int rowHeight_ = 1;
};

}  // namespace ryx::qt
