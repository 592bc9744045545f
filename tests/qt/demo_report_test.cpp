// The demo screen's report runs off the screen's thread: a Policies view that never ends stops
// at the time limit with a message naming it, Cancel stops it, and meanwhile the window goes on
// with its timers, its input and its painting. An export goes only where a report may go.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <set>

#include "../sqlite/test_database.h"
#include "demo_window.h"
#include "qt_fixture.h"
#include "ryx/sqlite/sqlite_record_source.h"

using namespace std::chrono_literals;

namespace {

// An agency file whose Policies is a view that never ends: a recursive count, sorted.
std::filesystem::path endlessPolicies(const ryx::testing::TempFolder& tmp) {
    const auto db = tmp / "endless.db";
    ryx::testing::runSql(
        db, ryx::testing::agencyTable({{"A1", "Alpha"}}) +
                "CREATE VIEW Policies AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                "FROM n) SELECT i AS PolicyNo, 'I' AS StatusCd, 'A1' AS AgencyCd, '2001-05-15' "
                "AS Commenced, 1.5 AS Premium FROM n;");
    return db;
}

// A window on the file, shown, with no criterion that narrows the policies.
struct Screen {
    explicit Screen(const std::filesystem::path& db) {
        ryx::qt::ControlHost::setRecordSourceFactory(ryx::sqlite::makeRecordSource);
        window = std::make_unique<DemoWindow>(QString::fromStdString(db.string()));
        window->dateRange().setAllowBlank(ryx::qt::BlankDates::RYXDtRgBoth);
        window->dateRange().setDateStyle(ryx::qt::DateRangeWidget::RYXDtRgNone);
        window->dateRange().setStartDate({});
        window->dateRange().setEndDate({});
        window->show();
    }
    ~Screen() { ryx::qt::ControlHost::setRecordSourceFactory(nullptr); }
    QString status() const { return window->statusBar()->currentMessage(); }
    QToolButton* button(QAction& action) const {
        for (auto* b : window->findChildren<QToolButton*>())
            if (b->defaultAction() == &action) return b;
        return nullptr;
    }
    std::unique_ptr<DemoWindow> window;
};

}  // namespace

TEST(DemoReport, AnEndlessReportStopsAtItsTimeLimitWithAMessageNamingIt) {
    ryx::testing::TempFolder tmp;
    Screen screen(endlessPolicies(tmp));
    screen.window->setReportTimeLimit(250ms);
    QSignalSpy finished(screen.window.get(), &DemoWindow::reportFinished);
    const auto started = std::chrono::steady_clock::now();
    screen.window->runReportAction().trigger();
    EXPECT_TRUE(screen.window->reportRunning());
    ASSERT_TRUE(finished.wait(120000));  // a bound for a broken build, far past the limit
    EXPECT_GE(std::chrono::steady_clock::now() - started, 250ms);
    EXPECT_FALSE(screen.window->reportRunning());
    EXPECT_FALSE(screen.window->report());
    EXPECT_TRUE(ryx::testing::mentions(screen.status().toStdString(),
                                       {"endless.db", "time limit of 0.25 seconds"}))
        << screen.status().toStdString();
    EXPECT_TRUE(screen.window->runReportAction().isEnabled());
    EXPECT_FALSE(screen.window->cancelReportAction().isEnabled());
}

// A timer of the window keeps ticking while the report runs; on its ticks the clerk types into
// a box, the box repaints, and then the clerk presses Cancel. The time limit is far away: only
// the Cancel can end the report.
TEST(DemoReport, CancelStopsItWhileTheWindowGoesOnTakingInputAndPainting) {
    ryx::testing::TempFolder tmp;
    Screen screen(endlessPolicies(tmp));
    screen.window->setReportTimeLimit(std::chrono::hours(1));
    QWidget* box = screen.window->rangeSelector().childWidget("RYXT", 0);
    int ticks = 0, paints = 0;
    bool showedRunning = false;
    struct PaintCounter : QObject {
        int& count;
        explicit PaintCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++count;
            return false;
        }
    } counter(paints);
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (!screen.window->reportRunning()) return;
        ++ticks;
        if (ticks == 1) {
            showedRunning = screen.status().contains("Running the report") &&
                            !screen.window->runReportAction().isEnabled() &&
                            screen.window->cancelReportAction().isEnabled();
            box->installEventFilter(&counter);
            box->setFocus();
            QTest::keyClicks(box, "1000");
        }
        if (ticks >= 3 && paints > 0)
            QTest::mouseClick(screen.button(screen.window->cancelReportAction()), Qt::LeftButton);
    });
    ticker.start(5);
    QSignalSpy finished(screen.window.get(), &DemoWindow::reportFinished);
    screen.window->runReportAction().trigger();
    ASSERT_TRUE(finished.wait(120000));
    EXPECT_TRUE(showedRunning);
    EXPECT_GE(ticks, 3);
    EXPECT_GT(paints, 0);
    EXPECT_EQ(screen.window->rangeSelector().startText(), "1000");
    EXPECT_FALSE(screen.window->report());
    EXPECT_TRUE(ryx::testing::mentions(screen.status().toStdString(), {"cancelled"}))
        << screen.status().toStdString();

    // The screen is ready for the next report, which the Cancel does not touch.
    ticker.stop();
    screen.window->setReportTimeLimit(100ms);
    screen.window->runReportAction().trigger();
    ASSERT_TRUE(finished.wait(120000));
    EXPECT_TRUE(screen.status().contains("time limit")) << screen.status().toStdString();
}

// A newcomer opens the demo on its sample file and runs the report as the screen first shows
// it: the period is this financial year, and the sample policies reach this year, so the
// report lists policies rather than none.
TEST(DemoReport, TheFirstReportOnTheSampleFileListsPolicies) {
    DemoWindow window(QString::fromUtf8(RYX_SAMPLE_DATABASE));
    window.show();
    QSignalSpy finished(&window, &DemoWindow::reportFinished);
    window.runReportAction().trigger();
    ASSERT_TRUE(finished.wait(120000));
    ASSERT_TRUE(window.report()) << window.statusBar()->currentMessage().toStdString();
    EXPECT_GT(window.report()->rows.size(), 100u) << window.report()->countAndTotal();
}

// The clerk exports the report over the very file it was read from, or to a name that links to
// it: each export is refused and the file stays as it was. An export to a new name, and again
// over it, writes it and leaves no other file behind.
TEST(DemoReport, AnExportNeverReplacesTheDatabaseNorWritesThroughALink) {
    ryx::testing::TempFolder tmp;
    const auto db = tmp / "office.db";
    ryx::testing::runSql(db, ryx::testing::agencyTable({{"A1", "Alpha"}}) +
                                 "CREATE TABLE Policies AS SELECT 1 AS PolicyNo, 'I' AS StatusCd, "
                                 "'A1' AS AgencyCd, '2001-05-15' AS Commenced, 1.5 AS Premium;");
    std::filesystem::create_symlink("office.db", tmp / "link.pdf");
    Screen screen(db);
    QSignalSpy finished(screen.window.get(), &DemoWindow::reportFinished);
    screen.window->runReportAction().trigger();
    ASSERT_TRUE(finished.wait(120000));
    ASSERT_TRUE(screen.window->report()) << screen.status().toStdString();
    const auto path = [&](const char* name) {
        return QString::fromStdString((tmp / name).string());
    };
    const auto contents = [&](const char* name) {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray database = contents("office.db");
    EXPECT_THROW(screen.window->exportCsv(path("office.db")), ryx::Error);
    EXPECT_THROW(screen.window->exportPdf(path("link.pdf")), ryx::Error);
    EXPECT_EQ(contents("office.db"), database);
    EXPECT_TRUE(std::filesystem::is_symlink(tmp / "link.pdf"));
    screen.window->exportCsv(path("out.csv"));
    screen.window->exportCsv(path("out.csv"));
    EXPECT_TRUE(contents("out.csv").startsWith("PolicyNo,StatusCd")) << contents("out.csv").data();
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(tmp.path()))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"link.pdf", "office.db", "out.csv"}));
}
