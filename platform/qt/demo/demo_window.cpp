#include "demo_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "criteria_menu.h"
#include "demo_caption.h"
#include "range_items.h"
#include "report_export.h"
#include "report_query.h"
#include "ryx/criteria/summary.h"
#include "ryx/errors.h"
#include "ryx/formfile/form_document.h"
#include "ryx/qt/date_calendar.h"
#include "ryx/qt/spoken_words.h"
#include "ryx/qt/summary_words.h"
#include "ryx/records/connection_string.h"
#include "view_menu.h"

using namespace ryx;
using namespace ryx::qt;

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

DemoWindow::DemoWindow(const QString& databasePath, QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("RYXReport demo: report selection");
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);

    policyStatus_ = new PolicyStatusWidget(central);
    agencies_ = new AgencySelectionWidget(central);
    dateRange_ = new DateRangeWidget(central);
    rangeSelector_ = new RangeSelectorWidget(central);
    policyStatus_->setObjectName("PolicyStatus1");
    agencies_->setObjectName("AgencySelection1");
    dateRange_->setObjectName("DateRange1");
    rangeSelector_->setObjectName("RangeSelector1");

    // The two lists grow with the window; the agencies can be searched.
    policyStatus_->setStretch(true);
    agencies_->setShowSearch(true);
    agencies_->setStretch(true);
    grid->addWidget(demoCaption("Policy statuses"), 0, 0);
    grid->addWidget(policyStatus_, 1, 0);
    grid->addWidget(demoCaption("Agencies"), 0, 1);
    grid->addWidget(agencies_, 1, 1);
    grid->addWidget(demoCaption("Period (financial year)"), 2, 0);
    grid->addWidget(dateRange_, 3, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(financialYearChooser(central), 4, 0, Qt::AlignLeft | Qt::AlignTop);
    rangeItems_ = new RangeItems(*rangeSelector_, central);
    grid->addWidget(rangeItems_, 2, 1, Qt::AlignLeft);
    grid->addWidget(rangeSelector_, 3, 1, Qt::AlignLeft | Qt::AlignTop);

    panel_ = new CriteriaPanel({policyStatus_, agencies_, dateRange_, rangeSelector_}, central);
    grid->addWidget(panel_, 0, 2, 4, 1);
    grid->setColumnStretch(2, 1);
    buildMenu();
    new CriteriaMenu(*this, {policyStatus_, agencies_, dateRange_, rangeSelector_});
    view_ = new ViewMenu(*this, *dateRange_);
    followMenus();
    reportBusy_ = new QProgressBar(this);
    reportBusy_->setRange(0, 0);  // busy, with no end known
    reportBusy_->setTextVisible(false);
    reportBusy_->setMaximumWidth(120);
    reportBusy_->hide();
    statusBar()->addPermanentWidget(reportBusy_);
    grid->addWidget(reportButtons(central), 4, 2, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(reportArea(central), 5, 0, 1, 3);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(5, 1);
    setCentralWidget(central);

    // What only the host knows at run time.
    connect(agencies_, &AgencySelectionWidget::databaseError, this,
            [this](const QString& message) { statusBar()->showMessage(message); });
    dateRange_->setDateStyle(DateRangeWidget::RYXDtRgFinancialYear);
    rangeSelector_->setControlType("policyno");
    // A big table or a slow server fills the list while the window goes on working.
    agencies_->setFillInBackground(true);
    agencies_->setDatabaseName(databasePath);

    connect(panel_, &CriteriaPanel::criteriaShown, this, &DemoWindow::criteriaShown);
    connect(rangeItems_, &RangeItems::message, statusBar(), &QStatusBar::showMessage);
    connect(dateRange_, &ControlHost::ButtonClick, this, [this](EventArgs& a) { pickDate(a); });
    dateRange_->childWidget("MskDate", 0)->setFocus();
    panel_->refresh();
    // The panel shows all its lines without scrolling, and the window opens at the size it needs.
    panel_->fitLines();
    resize(sizeHint().expandedTo(QSize(1040, 0)));
}

// The controls are closed after this window's own part is gone: what they announce while they
// close (a focus leaving a box) must no longer reach the window's slots.
DemoWindow::~DemoWindow() {
    run_.reset();
    for (ControlHost* host :
         std::initializer_list<ControlHost*>{policyStatus_, agencies_, dateRange_, rangeSelector_})
        for (QObject* part : std::initializer_list<QObject*>{this, panel_, rangeItems_})
            host->disconnect(part);
}

void DemoWindow::followLocale(const QLocale& locale) {
    view_->followLocale(locale);
}

QString DemoWindow::criteria() {
    return panel_->criteria();
}

// The month the date range's financial year starts in; a form file loaded later moves it too.
// The preset periods are on the date boxes' context menu.
QWidget* DemoWindow::financialYearChooser(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* label = demoCaption("Financial &year starts in");
    layout->addWidget(label);
    auto* months = new QComboBox(row);
    months->setObjectName("FinancialYearStart");
    labelChooser(label, months);
    months->view()->setAccessibleName("Months");
    months->setToolTip("The preset periods are on the context menu of either date box");
    for (int m = 1; m <= 12; ++m)
        months->addItem(QLocale::c().standaloneMonthName(m));
    RYXDateRange& dr = dateRange_->control();
    months->setCurrentIndex(dr.FinancialYearStart() - 1);
    connect(months, &QComboBox::currentIndexChanged, this, [this, &dr](int i) {
        dr.setFinancialYearStart(i + 1);
        panel_->scheduleRefresh();
    });
    connect(dateRange_, &ControlHost::propertyChangedNamed, months,
            [months, &dr](const QString& name) {
                if (name == "FinancialYearStart")
                    months->setCurrentIndex(dr.FinancialYearStart() - 1);
            });
    layout->addWidget(months);
    return row;
}

void DemoWindow::buildMenu() {
    QMenu* file = menuBar()->addMenu("&Form");
    file->addAction("&Open form file...", QKeySequence::Open, this, [this] { chooseAndLoad(); });
    file->addAction("&Save form file...", QKeySequence::Save, this, [this] { chooseAndSave(); });
    file->addSeparator();
    file->addAction("&Quit", QKeySequence::Quit, this, [this] { close(); });

    // Alt+R belongs to the range selector and Alt+P to its boxes: the menu answers to Alt+O.
    QMenu* report = menuBar()->addMenu("Rep&ort");
    runReport_ = report->addAction("&Run report", QKeySequence(Qt::CTRL | Qt::Key_R), this,
                                   [this] { runReport(); });
    cancelReport_ = report->addAction("C&ancel report", QKeySequence(Qt::Key_Escape), this,
                                      [this] { cancelReport(); });
    cancelReport_->setEnabled(false);
    report->addSeparator();
    exportCsv_ = report->addAction("Export &CSV...", this, [this] { chooseAndExport("CSV"); });
    exportPdf_ = report->addAction("Export &PDF...", this, [this] { chooseAndExport("PDF"); });
    exportCsv_->setEnabled(false);
    exportPdf_->setEnabled(false);
}

// Each menu is heard by its name as it opens ("Report menu": Orca names no Qt pop-up menu of
// itself), and Escape, which closes it, takes the focus back where it was: Qt leaves it on the
// menu bar until a second Escape.
void DemoWindow::followMenus() {
    for (QAction* item : menuBar()->actions()) {
        QMenu* menu = item->menu();
        if (!menu) continue;
        const QString name = QString(item->text()).remove('&');
        menu->setAccessibleName(name);
        connect(menu, &QMenu::aboutToShow, menu, [menu, name] { speak(menu, name + " menu"); });
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QTimer::singleShot(0, this, [this] {
                if (!menuBar()->hasFocus() || QApplication::activePopupWidget()) return;
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(menuBar(), &escape);
            });
        });
    }
}

// Beside the panel: the report's actions as buttons, which leave the focus where it is.
QWidget* DemoWindow::reportButtons(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QAction* action : {runReport_, cancelReport_, exportCsv_, exportPdf_}) {
        auto* button = new QToolButton(row);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        layout->addWidget(button);
    }
    return row;
}

// The report: its heading on the left, its rows in a table on the right.
QWidget* DemoWindow::reportArea(QWidget* parent) {
    auto* box = new QGroupBox("Report", parent);
    auto* layout = new QHBoxLayout(box);
    reportHeading_ = new QLabel(box);
    reportHeading_->setTextFormat(Qt::RichText);
    reportHeading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    reportHeading_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    reportHeading_->setMinimumWidth(360);
    reportHeading_->setWordWrap(true);
    layout->addWidget(reportHeading_);

    reportView_ = new QTableView(box);
    reportView_->setAccessibleName("Report rows");
    reportView_->setModel(&reportModel_);
    reportView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    reportView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    reportView_->setWordWrap(false);
    reportView_->verticalHeader()->hide();
    // Rows of one height and columns sized once: the view never measures all the rows.
    const QFontMetrics metrics = reportView_->fontMetrics();
    reportView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    reportView_->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
    const int widths[] = {12, 8, 10, 12, 14};
    for (int c = 0; c < ReportModel::ColumnCount; ++c)
        reportView_->setColumnWidth(c, metrics.horizontalAdvance('0') * widths[c]);
    reportView_->horizontalHeader()->setStretchLastSection(true);
    reportView_->setMinimumHeight(reportView_->horizontalHeader()->sizeHint().height() +
                                  8 * reportView_->verticalHeader()->defaultSectionSize() + 4);
    layout->addWidget(reportView_, 1);
    showReport();
    return box;
}

// One query from the four controls' conditions, on the SQLite file of the agency list, run off
// the screen's thread: the screen goes on repainting and taking input, Cancel stops the query,
// and so does the time limit. No earlier report stays on the screen meanwhile.
void DemoWindow::runReport() {
    if (run_) return;
    report_.reset();
    showReport();
    ReportQuery query;
    try {
        query = reportQuery();
    } catch (const ryx::Error& e) {
        showReportError(text(e.what()));
        emit reportFinished();
        return;
    }
    run_ =
        std::make_unique<ReportRun>(reportDatabase().toStdString(), std::move(query.where),
                                    std::move(query.heading), reportTimeLimit_, [this] {
                                        // On the report's thread: nothing but a wake-up for the
                                        // screen's own.
                                        QMetaObject::invokeMethod(
                                            this, [this] { reportDone(); }, Qt::QueuedConnection);
                                    });
    showRunning(true);
}

void DemoWindow::cancelReport() {
    if (!run_) return;
    run_->cancel();
    statusBar()->showMessage("Cancelling the report...");
}

void DemoWindow::reportDone() {
    if (!run_) return;
    ReportRun::Outcome outcome = run_->finish();
    run_.reset();
    showRunning(false);
    if (outcome.report) {
        report_ = std::move(outcome.report);
        statusBar()->clearMessage();
        showReport();
        // The clerk waits for the result wherever the focus is: a screen reader says it at once.
        speak(this, text(report_->countAndTotal()));
    } else {
        showReportError(text(outcome.error));
    }
    emit reportFinished();
}

// While a report runs, the screen says so, Run gives way to Cancel, and a busy bar moves.
void DemoWindow::showRunning(bool running) {
    runReport_->setEnabled(!running);
    cancelReport_->setEnabled(running);
    reportBusy_->setVisible(running);
    if (!running) return;
    const QString message =
        QString("Running the report on %1 (Esc cancels it; time limit %2)...")
            .arg(QFileInfo(reportDatabase()).fileName(), text(secondsText(reportTimeLimit_)));
    reportHeading_->setText(message.toHtmlEscaped());
    statusBar()->showMessage(message);
}

void DemoWindow::showReportError(const QString& message) {
    report_.reset();
    showReport();
    reportHeading_->setText(message.toHtmlEscaped());
    statusBar()->showMessage(message);
    speak(this, message);
}

DemoWindow::ReportQuery DemoWindow::reportQuery() {
    // The heading in the clerk's language and the screen's locale.
    PolicyQuery query =
        policyQuery(policyStatus_->control(), agencies_->control(), dateRange_->control(),
                    rangeSelector_->control(), ryx::criteria::Dialect::SQLite,
                    ryx::qt::summaryTexts(dateRange_->locale()));
    return {std::move(query.where), std::move(query.heading)};
}

// The report reads SQLite files: the agency list's file, or the sample file when the list
// comes from a server, through ODBC or libpq.
QString DemoWindow::reportDatabase() const {
    const std::string name = agencies_->databaseName().toStdString();
    if (records::ConnectionString::namesOdbcSource(name) ||
        records::ConnectionString::namesPostgresSource(name))
        return RYX_SAMPLE_DATABASE;
    return agencies_->databaseName();
}

void DemoWindow::showReport() {
    reportModel_.setRows(report_ ? &report_->rows : nullptr);
    exportCsv_->setEnabled(report_.has_value());
    exportPdf_->setEnabled(report_.has_value());
    if (!report_) {
        reportHeading_->setText(
            "Run the report (Ctrl+R) to list the sample policies that the "
            "criteria select.");
        return;
    }
    QString heading;
    for (const std::string& line : report_->heading)
        heading += text(line).toHtmlEscaped() + "<br/>";
    heading += "<b>" + text(report_->countAndTotal()).toHtmlEscaped() + "</b><br/>";
    reportHeading_->setAccessibleName(text(report_->countAndTotal()));
    const QString database = text(report_->database);
    QString from = "From " + QFileInfo(database).fileName();
    if (agencies_->databaseName() != database)
        from +=
            ", the sample file: the report reads SQLite files and the agencies came through ODBC";
    heading += "<span style=\"color: #555; font-size: 8pt\">" + from.toHtmlEscaped() + "</span>";
    reportHeading_->setText(heading);
    reportHeading_->setToolTip(database);
    reportView_->scrollToTop();
}

void DemoWindow::exportCsv(const QString& path) {
    if (!report_) throw ryx::Error("no report to export: run the report first");
    writeCsv(*report_, path);
}

void DemoWindow::exportPdf(const QString& path) {
    if (!report_) throw ryx::Error("no report to export: run the report first");
    writePdf(*report_, path);
}

void DemoWindow::chooseAndExport(const QString& kind) {
    const QString suffix = kind.toLower();
    const QString path =
        QFileDialog::getSaveFileName(this, "Export the report to " + kind, "policies." + suffix,
                                     kind + " files (*." + suffix + ")");
    if (path.isEmpty()) return;
    try {
        if (kind == "CSV")
            exportCsv(path);
        else
            exportPdf(path);
        statusBar()->showMessage("Exported " + path, 5000);
    } catch (const ryx::Error& e) {
        statusBar()->showMessage(text(e.what()));
    }
}

// The host's answer to a calendar image: the library's calendar on the box's date, whose pick
// becomes the date.
void DemoWindow::pickDate(EventArgs& args) {
    DateCalendar::open(dateRange_, args.Index.toInt32());
}

void DemoWindow::saveForm(const QString& path) {
    const std::vector<formfile::FormControl> controls{
        {"PolicyStatus1", &policyStatus_->control()},
        {"AgencySelection1", &agencies_->control()},
        {"DateRange1", &dateRange_->control()},
        {"RangeSelector1", &rangeSelector_->control()},
    };
    formfile::writeFormFile(path.toStdString(), formfile::formToJson(controls));
}

void DemoWindow::loadForm(const QString& path) {
    const std::string file = path.toStdString();
    for (formfile::FormEntry& entry : formfile::parseForm(formfile::readFormFile(file), file)) {
        for (ControlHost* host : std::initializer_list<ControlHost*>{policyStatus_, agencies_,
                                                                     dateRange_, rangeSelector_}) {
            if (host->objectName().toStdString() != entry.name) continue;
            if (host->hostedControl().typeName() != entry.type) continue;
            host->hostedControl().ReadProperties(entry.properties);
            host->hostedControl().Resize();
        }
    }
}

void DemoWindow::chooseAndSave() {
    onFormFile(QFileDialog::getSaveFileName(this, "Save form file", "criteria.json",
                                            "Form files (*.json)"),
               &DemoWindow::saveForm, "Saved ");
}

void DemoWindow::chooseAndLoad() {
    onFormFile(QFileDialog::getOpenFileName(this, "Open form file", {}, "Form files (*.json)"),
               &DemoWindow::loadForm, "Loaded ");
}

// A form file the clerk chose (none when the dialog was cancelled): `action` on it, and what
// came of it in the status bar.
void DemoWindow::onFormFile(const QString& path, void (DemoWindow::*action)(const QString&),
                            const QString& done) {
    if (path.isEmpty()) return;
    try {
        (this->*action)(path);
        statusBar()->showMessage(done + path, 5000);
    } catch (const ryx::Error& e) {
        statusBar()->showMessage(text(e.what()));
    }
}
