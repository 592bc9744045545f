// The demo report-selection screen: the four controls on one form, a panel with what the
// report would receive from each, the host's answers to the controls' list buttons, the form's
// properties saved to and loaded from a form file, and the report itself: the sample policies
// the criteria select, shown in a table and exported to CSV and PDF.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTableView>
#include <optional>

#include "policy_report.h"
#include "report_model.h"
#include "ryx/qt/widgets.h"

class DemoWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit DemoWindow(const QString& databasePath, QWidget* parent = nullptr);

    ryx::qt::PolicyStatusWidget& policyStatus() const { return *policyStatus_; }
    ryx::qt::AgencySelectionWidget& agencies() const { return *agencies_; }
    ryx::qt::DateRangeWidget& dateRange() const { return *dateRange_; }
    ryx::qt::RangeSelectorWidget& rangeSelector() const { return *rangeSelector_; }

    // What a host reads from each control, in both syntaxes.
    QString criteria();
    void saveForm(const QString& path);
    void loadForm(const QString& path);

    QAction& runReportAction() const { return *runReport_; }
    // The report shown, once one has run.
    const std::optional<PolicyReport>& report() const { return report_; }
    // The report shown, to a file; a ryx::Error when there is none or the file cannot be
    // written.
    void exportCsv(const QString& path);
    void exportPdf(const QString& path);

  signals:
    void criteriaShown(const QString& text);

  private:
    void buildMenu();
    QWidget* financialYearChooser(QWidget* parent);
    void scheduleRefresh();
    void refreshCriteria();
    void fitPanel();
    void showItemKind();
    void pickDate(ryx::EventArgs& args);
    void pickItem(ryx::EventArgs& args);
    void chooseAndSave();
    void chooseAndLoad();
    QWidget* reportButtons(QWidget* parent);
    QWidget* reportArea(QWidget* parent);
    void runReport();
    PolicyReport queryReport();
    QString reportDatabase() const;
    void showReport();
    void chooseAndExport(const QString& kind);

    ryx::qt::PolicyStatusWidget* policyStatus_;
    ryx::qt::AgencySelectionWidget* agencies_;
    ryx::qt::DateRangeWidget* dateRange_;
    ryx::qt::RangeSelectorWidget* rangeSelector_;
    QComboBox* itemKinds_;
    QPlainTextEdit* panel_;
    bool refreshScheduled_ = false;

    QAction* runReport_;
    QAction* exportCsv_;
    QAction* exportPdf_;
    QLabel* reportHeading_;
    QTableView* reportView_;
    ReportModel reportModel_;
    std::optional<PolicyReport> report_;
};
