// Fills on a real worker thread: the window goes on taking events while the rows come, a second
// database or the widget's end stops the worker, and a fault arrives as the signal.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QListView>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

#include "../sqlite/test_database.h"
#include "qt_fixture.h"
#include "ryx/qt/widgets.h"
#include "ryx/sqlite/sqlite_record_source.h"
#include "silent_server.h"

using namespace ryx;
using namespace ryx::qt;

namespace {

constexpr int kAgencies = 300000;
constexpr int kOthers = 1500;
constexpr int kLongWait = 60000;  // only a fill that never ends waits this long

int modelRows(const AgencySelectionWidget& ag) {
    return qobject_cast<QListView*>(ag.childWidget("LstAgMast"))->model()->rowCount();
}

QString row(const AgencySelectionWidget& ag, int r) {
    return qobject_cast<QListView*>(ag.childWidget("LstAgMast"))
        ->model()
        ->index(r, 0)
        .data()
        .toString();
}

struct Fixture {
    Fixture() {
        agencies = ryx::testing::numberedAgencies(tmp / "agencies.db", kAgencies, 'A');
        others = ryx::testing::numberedAgencies(tmp / "others.db", kOthers, 'B');
    }
    ryx::testing::TempFolder tmp;
    std::filesystem::path agencies, others;
};

TEST(BackgroundFillWidget, TheWindowTakesEventsWhileTheRowsComeInOrder) {
    Fixture f;
    const ryx::testing::FilesReadWithoutHurry unhurried;
    ryx::testing::QtWindow window;
    auto& ag = window.addAndShow<AgencySelectionWidget>();
    ag.setFillInBackground(true);
    QSignalSpy finished(&ag, &AgencySelectionWidget::fillFinished);
    QSignalSpy faults(&ag, &AgencySelectionWidget::databaseError);
    int ticks = 0, ticksAtFirstRows = -1, rowsShownBeforeTheEnd = 0;
    std::vector<qint64> progress;
    QObject::connect(&ag, &AgencySelectionWidget::fillProgress, [&](qint64 rows) {
        if (progress.empty()) ticksAtFirstRows = ticks;
        progress.push_back(rows);
        rowsShownBeforeTheEnd = modelRows(ag);
    });
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);

    ag.setDatabaseName(QString::fromStdString(f.agencies.string()));
    // The call returns before any row is taken: they come through the event loop.
    EXPECT_TRUE(ag.filling());
    EXPECT_EQ(modelRows(ag), 0);
    ASSERT_TRUE(finished.wait(kLongWait));
    EXPECT_EQ(faults.count(), 0);
    EXPECT_FALSE(ag.filling());
    EXPECT_EQ(modelRows(ag), kAgencies + 1);
    EXPECT_EQ(row(ag, kAgencies), QString("A300000  Agency 300000"));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 1000);
    EXPECT_EQ(progress.back(), kAgencies);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GT(ticks, ticksAtFirstRows);      // the timer went on between the first rows and the end
    EXPECT_GE(rowsShownBeforeTheEnd, 1001);  // the first block was in sight before the end
}

// A read waits for the fill and answers for the whole table; a second database cancels the
// fill running, and a widget closed in the middle of a fill ends its worker before it goes.
TEST(BackgroundFillWidget, ReadsWaitAndASecondDatabaseOrTheWidgetsEndStopsTheFill) {
    Fixture f;
    const ryx::testing::FilesReadWithoutHurry unhurried;
    {
        AgencySelectionWidget ag;
        ag.setFillInBackground(true);
        ag.setDatabaseName(QString::fromStdString(f.agencies.string()));
        ag.setDefaultSetting("*");
        EXPECT_EQ(ag.selectedCodes(), QStringList{"*"});
        EXPECT_FALSE(ag.filling());
        EXPECT_EQ(ag.agencyCount(), kAgencies);
    }
    {
        AgencySelectionWidget ag;
        ag.setFillInBackground(true);
        QSignalSpy finished(&ag, &AgencySelectionWidget::fillFinished);
        ag.setDatabaseName(QString::fromStdString(f.agencies.string()));
        ag.setDatabaseName(QString::fromStdString(f.others.string()));
        ASSERT_TRUE(finished.wait(kLongWait));
        QApplication::processEvents();  // nothing of the first fill is still on its way
        EXPECT_EQ(modelRows(ag), kOthers + 1);
        EXPECT_EQ(row(ag, kOthers), QString("B001500  Agency 1500"));
        EXPECT_EQ(finished.count(), 1);
    }
    for (int close = 0; close < 3; ++close) {
        AgencySelectionWidget ag;
        ag.setFillInBackground(true);
        ag.setDatabaseName(QString::fromStdString(f.agencies.string()));
        for (int events = 0; events < close; ++events)
            QApplication::processEvents();
    }
}

// Codes picked as the first rows come, by the host or by a paste in the list, are looked up in
// the whole table: the call waits for the fill.
TEST(BackgroundFillWidget, CodesPickedAsTheFirstRowsComeAreLookedUpInTheWholeTable) {
    Fixture f;
    const ryx::testing::FilesReadWithoutHurry unhurried;
    for (const bool paste : {false, true}) {
        SCOPED_TRACE(paste ? "Ctrl+V in the list" : "pickCodes");
        ryx::testing::QtWindow window;
        auto& ag = window.addAndShow<AgencySelectionWidget>();
        ag.setShowSearch(true);
        ag.setFillInBackground(true);
        QSignalSpy progress(&ag, &AgencySelectionWidget::fillProgress);
        QSignalSpy unknown(&ag, &AgencySelectionWidget::unknownCodesPasted);
        ag.setDatabaseName(QString::fromStdString(f.agencies.string()));
        ASSERT_TRUE(progress.wait(kLongWait));
        const QString codes = "A000010 A250000 NOPE";
        if (paste) {
            QGuiApplication::clipboard()->setText(codes);
            QWidget* list = ag.childWidget("LstAgMast");
            list->setFocus();
            QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
            ASSERT_EQ(unknown.size(), 1);
            EXPECT_EQ(unknown.first().first().toStringList(), QStringList{"NOPE"});
        } else {
            EXPECT_EQ(ag.pickCodes(codes), QStringList{"NOPE"});
        }
        EXPECT_FALSE(ag.filling());
        EXPECT_EQ(ag.selectedCodes(), QStringList({"A000010", "A250000"}));
        EXPECT_TRUE(ag.countText().startsWith("2 of 300,000 picked"))
            << ag.countText().toStdString();
        EXPECT_TRUE(ag.countText().endsWith("not found: NOPE")) << ag.countText().toStdString();
    }
}

// A worker connecting to a server that takes the connection and never answers, with no time
// limit: a second database, or the widget's end, cancels the attempt at once. Only the cancel
// could end it before the silent server hangs up.
TEST(BackgroundFillWidget, ASecondDatabaseOrTheWidgetsEndCancelsAConnectionAttempt) {
#ifndef RYX_HAVE_POSTGRESQL
    GTEST_SKIP() << "built without libpq";
#endif
    Fixture f;
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "the widget's end" : "a second database");
        ryx::testing::SilentServer silent;
        auto ag = std::make_unique<AgencySelectionWidget>();
        ag->setFillInBackground(true);
        QSignalSpy finished(ag.get(), &AgencySelectionWidget::fillFinished);
        QSignalSpy faults(ag.get(), &AgencySelectionWidget::databaseError);
        ag->setDatabaseName(QString::fromStdString("host=" + silent.folder() +
                                                   " dbname=a user=clerk connect_timeout=0"));
        EXPECT_TRUE(silent.takeConnection());
        if (close) {
            ag.reset();
        } else {
            ag->setDatabaseName(QString::fromStdString(f.others.string()));
            ASSERT_TRUE(finished.wait(kLongWait));
            EXPECT_EQ(modelRows(*ag), kOthers + 1);
            EXPECT_EQ(faults.count(), 0);
        }
        EXPECT_FALSE(silent.hungUp()) << "the attempt ended only when the server hung up";
        EXPECT_TRUE(silent.closedByClient());
    }
}

TEST(BackgroundFillWidget, AFaultArrivesAsTheSignalWithTheListEmpty) {
    ryx::testing::TempFolder tmp;
    const auto damaged = ryx::testing::numberedAgencies(tmp / "damaged.db", 40000, 'A');
    ryx::testing::damageTail(damaged, 8192);
    for (const auto& file : {tmp / "missing.db", damaged}) {
        SCOPED_TRACE(file.string());
        AgencySelectionWidget ag;
        ag.setFillInBackground(true);
        QSignalSpy faults(&ag, &AgencySelectionWidget::databaseError);
        QSignalSpy finished(&ag, &AgencySelectionWidget::fillFinished);
        ag.setDatabaseName(QString::fromStdString(file.string()));
        EXPECT_EQ(faults.count(), 0);
        ASSERT_TRUE(faults.wait(kLongWait));
        EXPECT_TRUE(faults.at(0).at(0).toString().contains(QString::fromStdString(file.string())));
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(modelRows(ag), 0);
        EXPECT_FALSE(ag.filling());
    }
}

}  // namespace
