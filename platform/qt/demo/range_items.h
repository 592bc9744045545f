// What the demo's range selector ranges over: the chooser of the kind of item ("Range kind",
// Alt+K), which names the same kind as the control whichever of them changes it, and the host's
// answer to the control's list button, a list of items of that kind as the host's own tables
// would give them.
#pragma once

#include <QComboBox>
#include <QString>
#include <QWidget>

#include "ryx/qt/widgets.h"

class RangeItems : public QWidget {
    Q_OBJECT
  public:
    RangeItems(ryx::qt::RangeSelectorWidget& rangeSelector, QWidget* parent);

  signals:
    // Something for the window's status bar, shown for `timeout` milliseconds.
    void message(const QString& text, int timeout);

  private:
    void showKind();
    void pickItem(ryx::EventArgs& args);

    ryx::qt::RangeSelectorWidget& rangeSelector_;
    QComboBox* kinds_;
};
