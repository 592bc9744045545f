// The pane that holds a list for assistive technology: nothing on the screen, its one child the
// list. Its owner is the list's view.
#pragma once

#include <QObject>

class QAbstractItemView;
class QAccessibleInterface;

namespace ryx::qt {

class RowsPane : public QObject {
    Q_OBJECT
  public:
    // The pane of `view`, made the first time it is asked for.
    static RowsPane* of(QAbstractItemView* view);
    QAbstractItemView* view() const;

  private:
    explicit RowsPane(QAbstractItemView* view);
};

}  // namespace ryx::qt
