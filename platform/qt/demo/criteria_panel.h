// The demo's panel "What the report receives": what a host reads from each of the four controls,
// in both syntaxes, following whatever changes it, however it changes.
#pragma once

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QString>

#include "ryx/qt/widgets.h"

class CriteriaPanel : public QGroupBox {
    Q_OBJECT
  public:
    // The controls the panel reads.
    struct Controls {
        ryx::qt::PolicyStatusWidget* policyStatus;
        ryx::qt::AgencySelectionWidget* agencies;
        ryx::qt::DateRangeWidget* dateRange;
        ryx::qt::RangeSelectorWidget* rangeSelector;
    };
    CriteriaPanel(const Controls& controls, QWidget* parent);

    // What a host reads from each control, in both syntaxes.
    QString criteria();
    // A refresh soon: a burst of changes costs one.
    void scheduleRefresh();
    void refresh();
    // Takes the size that shows every line of the panel without scrolling.
    void fitLines();

  signals:
    void criteriaShown(const QString& text);

  private:
    Controls controls_;
    QPlainTextEdit* text_;
    bool refreshScheduled_ = false;
};
