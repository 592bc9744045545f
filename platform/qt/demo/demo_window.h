// The demo report-selection screen: the four controls on one form, a panel with what the
// report would receive from each, the host's answers to the controls' list buttons, the form's
// properties saved to and loaded from a form file, and the report itself: the sample policies
// the criteria select, shown in a table and exported to CSV and PDF.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QTableView>
#include <chrono>
#include <memory>
#include <optional>

#include "criteria_panel.h"
#include "policy_report.h"
#include "range_items.h"
#include "report_model.h"
#include "report_run.h"
#include "ryx/qt/widgets.h"

class ViewMenu;

class DemoWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit DemoWindow(const QString& databasePath, QWidget* parent = nullptr);
    // A report still running is cancelled, and its thread waited for.
    ~DemoWindow() override;

    ryx::qt::PolicyStatusWidget& policyStatus() const { return *policyStatus_; }
    ryx::qt::AgencySelectionWidget& agencies() const { return *agencies_; }
    ryx::qt::DateRangeWidget& dateRange() const { return *dateRange_; }
    // The language and order of dates of `locale`, as the View menu chooses them.
    void followLocale(const QLocale& locale);
    ryx::qt::RangeSelectorWidget& rangeSelector() const { return *rangeSelector_; }

    // What a host reads from each control, in both syntaxes.
    QString criteria();
    void saveForm(const QString& path);
    void loadForm(const QString& path);

    QAction& runReportAction() const { return *runReport_; }
    QAction& cancelReportAction() const { return *cancelReport_; }
    // A report runs off the screen's thread: Cancel (Esc) stops it, and so does its time
    // limit, 30 seconds unless told otherwise.
    ///@{
    bool reportRunning() const { return run_ != nullptr; }
    void setReportTimeLimit(std::chrono::milliseconds limit) { reportTimeLimit_ = limit; }
    ///@}
    // The report shown, once one has run.
    const std::optional<PolicyReport>& report() const { return report_; }
    // The report shown, to a file; a ryx::Error when there is none or the file cannot be
    // written.
    void exportCsv(const QString& path);
    void exportPdf(const QString& path);

  signals:
    void criteriaShown(const QString& text);
    // A report is over: shown, refused, failed, stopped by its time limit or cancelled.
    void reportFinished();

  private:
    void buildMenu();
    void followMenus();
    QWidget* financialYearChooser(QWidget* parent);
    void pickDate(ryx::EventArgs& args);
    void chooseAndSave();
    void chooseAndLoad();
    void onFormFile(const QString& path, void (DemoWindow::*action)(const QString&),
                    const QString& done);
    QWidget* reportButtons(QWidget* parent);
    QWidget* reportArea(QWidget* parent);
    struct ReportQuery {
        ryx::criteria::Condition where;
        std::vector<std::string> heading;
    };
    ReportQuery reportQuery();
    void runReport();
    void cancelReport();
    void reportDone();
    void showRunning(bool running);
    void showReportError(const QString& message);
    QString reportDatabase() const;
    void showReport();
    void chooseAndExport(const QString& kind);

    ryx::qt::PolicyStatusWidget* policyStatus_;
    ryx::qt::AgencySelectionWidget* agencies_;
    ryx::qt::DateRangeWidget* dateRange_;
    ryx::qt::RangeSelectorWidget* rangeSelector_;
    CriteriaPanel* panel_;
    RangeItems* rangeItems_;
    ViewMenu* view_;

    QAction* runReport_;
    QAction* cancelReport_;
    QAction* exportCsv_;
    QAction* exportPdf_;
    QLabel* reportHeading_;
    QTableView* reportView_;
    QProgressBar* reportBusy_;
    ReportModel reportModel_;
    std::optional<PolicyReport> report_;
    std::chrono::milliseconds reportTimeLimit_{std::chrono::seconds(30)};
    std::unique_ptr<ReportRun> run_;  // last: it goes first, before the widgets
};
