// The demo screen's report in Qt Quick: what the report receives from the screen's four
// items, kept up to date as the clerk works, and the report run on the sample policies.
#pragma once

#include <QObject>
#include <QString>

#include "ryx/quick/agency_selection_item.h"
#include "ryx/quick/date_range_item.h"
#include "ryx/quick/policy_status_item.h"
#include "ryx/quick/range_selector_item.h"

class DemoReport : public QObject {
    Q_OBJECT
    // What the report receives from each control, as the panel shows it.
    Q_PROPERTY(QString receives READ receives NOTIFY receivesChanged)
    // The last report's heading, count and total, or why it did not run.
    Q_PROPERTY(QString result READ result NOTIFY resultChanged)
  public:
    struct Items {
        ryx::quick::PolicyStatusItem* statuses;
        ryx::quick::AgencySelectionItem* agencies;
        ryx::quick::DateRangeItem* dates;
        ryx::quick::RangeSelectorItem* range;
    };
    explicit DemoReport(QString database) : database_(std::move(database)) {}
    // The screen's items: what they hold is followed from now on.
    void follow(const Items& items);
    QString receives() const { return receives_; }
    QString result() const { return result_; }
    // Reads the dates as a host does when it runs a report, runs it and tells its result.
    Q_INVOKABLE void run();

  signals:
    void receivesChanged();
    void resultChanged();

  private:
    void refresh();
    QString database_;
    Items items_{};
    QString receives_, result_;
};
