// The items of the module RYXReport as a Qt Quick screen uses them: real keys and clicks, the
// agency list at any size, properties and signals read and written from QML.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTimer>

#include "../sqlite/test_database.h"
#include "form_fixture.h"
#include "quick_fixture.h"
#include "ryx/qt/translation.h"
#include "ryx/quick/agency_selection_item.h"
#include "ryx/quick/date_range_item.h"
#include "ryx/quick/policy_status_item.h"
#include "ryx/quick/range_selector_item.h"
#include "ryx/sqlite/sqlite_record_source.h"

using namespace ryx;

namespace {

// The delegates the list's view has made, whatever rows it holds.
int delegatesAlive(QQuickItem* list) {
    auto* content = list->property("contentItem").value<QQuickItem*>();
    int alive = 0;
    for (QQuickItem* child : content->childItems())
        if (child->inherits("QQuickCheckDelegate")) ++alive;
    return alive;
}

// Clicks the row at `position` of the rows shown, as a person would.
void clickRow(ryx::testing::QuickWindow& window, QQuickItem* list, int position) {
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, position), Q_ARG(int, 0));
    QCoreApplication::processEvents();
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                              Q_ARG(int, position));
    ASSERT_NE(row, nullptr);
    const QPointF at = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
    QTest::mouseClick(&window.view(), Qt::LeftButton, {}, at.toPoint());
}

// Tests that try a large list rather than the fill's time limit read it with no hurry.
struct FilesReadWithoutHurry {
    FilesReadWithoutHurry() {
        quick::ControlItem::setRecordSourceFactory([](const DataSourceDesign& d) {
            auto source = std::make_unique<sqlite::SqliteRecordSource>(d);
            source->setFillTimeLimit(std::chrono::minutes(10));
            return source;
        });
    }
    ~FilesReadWithoutHurry() { quick::ControlItem::setRecordSourceFactory(nullptr); }
};

}  // namespace

// The list reports every row to its view, and the view makes delegates only for the rows it
// shows; keys, clicks, a search and pasted codes pick as on the widgets.
TEST(QuickAgencyList, EveryRowCountsAndOnlyTheRowsShownHaveDelegates) {
    const FilesReadWithoutHurry unhurried;
    ryx::testing::TempFolder tmp;
    const auto db = ryx::testing::numberedAgencies(tmp / "agencies.db", 100000, 'A');
    ryx::testing::QuickWindow window("RYXAgencySelection { objectName: \"ag\"; showSearch: true }");
    auto& ag = window.item<quick::AgencySelectionItem>("ag");
    QSignalSpy counts(&ag, &quick::AgencySelectionItem::countChanged);
    ag.setDatabaseName(QString::fromStdString(db.string()));
    QCoreApplication::processEvents();
    QQuickItem* list = ag.childItem("LstAgMast");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("count").toInt(), 100001);  // "* Others" and every agency
    EXPECT_EQ(ag.agencyCount(), 100000);
    const int rowsSeen = int(list->height() / 10) + 2;
    const int cache = list->property("cacheBuffer").toInt() / 10 + 2;
    EXPECT_GT(delegatesAlive(list), 0);
    EXPECT_LE(delegatesAlive(list), rowsSeen + cache);

    // Down, Space, Down, Space: the first two rows picked, each one click of the list.
    list->forceActiveFocus(Qt::TabFocusReason);
    window.type("{DOWN} {DOWN} ");
    EXPECT_EQ(ag.pickedCount(), 1);
    EXPECT_EQ(ag.countText(), "1 of 100,000 picked");
    EXPECT_EQ(ag.returnedText(), R"(["*","A000001"])");
    // A click on the third row picks it; a second click unpicks it.
    clickRow(window, list, 2);
    EXPECT_EQ(ag.pickedCount(), 2);
    clickRow(window, list, 2);
    EXPECT_EQ(ag.pickedCount(), 1);

    // A search shows what it finds, and "Pick all shown" picks exactly those.
    ag.setSearchText("A00009");
    EXPECT_EQ(ag.shownCount(), 10);
    EXPECT_EQ(list->property("count").toInt(), 10);
    ag.pickAllShown();
    EXPECT_EQ(ag.pickedCount(), 11);
    ag.setSearchText("");
    EXPECT_EQ(list->property("count").toInt(), 100001);
    // Pasted codes pick the agencies the table holds and name the others.
    EXPECT_EQ(ag.pickCodes("A050000 NOPE"), QStringList{"NOPE"});
    EXPECT_EQ(ag.pickedCount(), 12);
    // So do codes pasted into the list with Ctrl+V, as a clerk pastes a column of a sheet.
    QGuiApplication::clipboard()->setText("A060000\nA060001\n");
    list->forceActiveFocus(Qt::TabFocusReason);
    window.type("^v");
    EXPECT_EQ(ag.pickedCount(), 14);
    QCoreApplication::processEvents();
    EXPECT_FALSE(counts.isEmpty());
    const QList<QVariant> last = counts.takeLast();
    EXPECT_EQ(last.at(0).toInt(), 14);
    EXPECT_EQ(last.at(1).toInt(), 100000);
}

// A million agencies filled in the background: the window's timers keep firing while the rows
// come, the rows shown so far can be read, and the end is told.
TEST(QuickAgencyList, AMillionAgenciesFillInTheBackgroundWhileTheWindowRuns) {
    const FilesReadWithoutHurry unhurried;
    ryx::testing::TempFolder tmp;
    const auto db = ryx::testing::numberedAgencies(tmp / "agencies.db", 1000000, 'A');
    ryx::testing::QuickWindow window(
        "RYXAgencySelection { objectName: \"ag\"; fillInBackground: true }");
    auto& ag = window.item<quick::AgencySelectionItem>("ag");
    int ticksWhileFilling = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ticksWhileFilling += ag.filling(); });
    timer.start(0);
    QSignalSpy filling(&ag, &quick::AgencySelectionItem::fillingChanged);
    ag.setDatabaseName(QString::fromStdString(db.string()));
    EXPECT_TRUE(ag.filling());
    while (ag.filling())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    timer.stop();
    EXPECT_GT(ticksWhileFilling, 1);
    EXPECT_GE(filling.count(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(ag.agencyCount(), 1000000);
    EXPECT_EQ(ag.childItem("LstAgMast")->property("count").toInt(), 1000001);
    EXPECT_LE(delegatesAlive(ag.childItem("LstAgMast")), 40);
}

// Properties written from QML reach the control; a value it refuses is told and leaves the
// property as it was; the reads and the signals follow the clerk's keys.
TEST(QuickItems, PropertiesAndSignalsFollowTheControl) {
    ryx::testing::QuickWindow window(
        "RYXDateRange { objectName: \"dates\"; dateOrder: 2; financialYearStart: 1 }\n"
        "RYXPolicyStatus { objectName: \"statuses\" }");
    auto& dates = window.item<quick::DateRangeItem>("dates");
    auto& statuses = window.item<quick::PolicyStatusItem>("statuses");
    EXPECT_EQ(dates.control().DateOrder(), 2);
    EXPECT_EQ(dates.control().FinancialYearStart(), 1);
    QSignalSpy refused(&dates, &quick::ControlItem::propertyRefused);
    dates.setProperty("dateOrder", 7);
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.first().at(0).toString(), "dateOrder");
    EXPECT_EQ(dates.dateOrder(), 2);

    QSignalSpy datesChanged(&dates, &quick::DateRangeItem::datesChanged);
    dates.childItem("MskDate", 0)->forceActiveFocus(Qt::TabFocusReason);
    window.type("2001/05/15{TAB}2002/02/10");
    EXPECT_EQ(dates.startDate(), QDate(2001, 5, 15));
    EXPECT_EQ(dates.endDate(), QDate(2002, 2, 10));
    EXPECT_GE(datesChanged.count(), 2);
    EXPECT_EQ(dates.readStartDate(), "Date( 2001,05,15)");

    // Tab walks on from the dates to the statuses' parts, and Space picks the row in focus.
    QSignalSpy picks(&statuses, &quick::PolicyStatusItem::selectionChanged);
    statuses.childItem("LstPolicyStatus")->forceActiveFocus(Qt::TabFocusReason);
    window.type("{DOWN} ");
    EXPECT_EQ(picks.count(), 1);
    EXPECT_NE(statuses.returnedText(), "+");
    EXPECT_EQ(statuses.selectedCodes().size(), 1);
}

// The calendar by the keyboard, as on the widgets: F4 opens it on the box's date, the arrows and
// Page Down move the day, Enter takes it into the box; Escape closes it and leaves the box.
TEST(QuickItems, TheCalendarOpensOnTheBoxsDateAndTakesTheDayByTheKeyboard) {
    ryx::testing::QuickWindow window("RYXDateRange { objectName: \"dates\" }");
    auto& dates = window.item<quick::DateRangeItem>("dates");
    QSignalSpy opened(&dates, &quick::DateRangeItem::calendarOpenChanged);
    dates.childItem("MskDate", 0)->forceActiveFocus(Qt::TabFocusReason);
    const struct {
        const char* what;
        const char* keys;
        const char* box;
    } cases[] = {
        {"Right takes the next day", "{RIGHT}{ENTER}", "16/05/2001"},
        {"Down a week, Left a day", "{DOWN}{LEFT}{ENTER}", "21/05/2001"},
        {"Page Down a month", "{PGDN}{ENTER}", "15/06/2001"},
        {"End is the month's last day", "{END}{ENTER}", "31/05/2001"},
        {"Escape leaves the box as it was", "{RIGHT}{ESC}", "15/05/2001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dates.setStartDate(QDate(2001, 5, 15));
        dates.childItem("MskDate", 0)->forceActiveFocus(Qt::TabFocusReason);
        opened.clear();
        window.press(Qt::Key_F4);
        if (!dates.calendarOpen()) {
            ASSERT_TRUE(opened.wait(5000));
        }
        EXPECT_EQ(window.focusName(), "days");
        window.type(c.keys);
        QCoreApplication::processEvents();
        EXPECT_FALSE(dates.calendarOpen());
        EXPECT_EQ(dates.childItem("MskDate", 0)->property("text").toString(), c.box);
        EXPECT_EQ(window.focusName(), "MskDate(0)");
    }
}

// A financial-year rule that moves the end date is told as it runs, and the date boxes'
// descriptions say it for a screen reader.
TEST(QuickItems, ARuleThatMovesADateIsToldAndDescribed) {
    ryx::testing::QuickWindow window("RYXDateRange { objectName: \"dates\"; dateStyle: 3 }");
    auto& dates = window.item<quick::DateRangeItem>("dates");
    QSignalSpy applied(&dates, &quick::DateRangeItem::ruleApplied);
    dates.childItem("MskDate", 0)->forceActiveFocus(Qt::TabFocusReason);
    window.type("15/05/2001{TAB}10/02/2003{TAB}");
    QCoreApplication::processEvents();
    EXPECT_EQ(dates.childItem("MskDate", 1)->property("text").toString(), "10/02/2002");
    ASSERT_EQ(applied.count(), 1);
    const QString note = applied.first().at(0).toString();
    EXPECT_TRUE(note.contains("10/02/2003") && note.contains("10/02/2002")) << note.toStdString();
    EXPECT_EQ(dates.childItem("MskDate", 1)->property("accessibleDescription").toString(), note);
}

// The design's captions show in the translation installed, as soon as it is installed; a
// caption the host sets stays as it set it, and English comes back as it was.
TEST(QuickItems, TheDesignsCaptionsFollowTheInstalledTranslation) {
    ryx::testing::QuickWindow window(
        "RYXDateRange { objectName: \"dates\" }\n"
        "RYXPolicyStatus { objectName: \"statuses\" }\n"
        "RYXRangeSelector { objectName: \"range\"; caption: \"Start\" }");
    auto& dates = window.item<quick::DateRangeItem>("dates");
    auto& statuses = window.item<quick::PolicyStatusItem>("statuses");
    auto& range = window.item<quick::RangeSelectorItem>("range");
    auto frameOf = [](quick::ControlItem& item) {
        for (QQuickItem* child : item.childItems())
            if (child->property("title").isValid()) return child->property("title").toString();
        return QString();
    };
    auto allPolicies = [&] { return statuses.childItem("ChkAll")->property("text").toString(); };
    ASSERT_EQ(frameOf(dates), "Date Range");
    ASSERT_EQ(allPolicies(), "All Policies");
    const QString hosts = frameOf(range);
    ASSERT_TRUE(qt::installTranslation(QLocale("de")));
    QCoreApplication::processEvents();
    EXPECT_EQ(frameOf(dates), "Datumsbereich");
    EXPECT_EQ(allPolicies(), "Alle Policen");
    EXPECT_EQ(frameOf(range), hosts);  // the host's caption, though a design has the word
    qt::installTranslation(QLocale("en_GB"));
    QCoreApplication::processEvents();
    EXPECT_EQ(frameOf(dates), "Date Range");
    EXPECT_EQ(allPolicies(), "All Policies");
}

// Text an input method commits enters a date box as typed keys do, through the same typing
// help; text still being composed enters nothing.
TEST(QuickItems, InputMethodTextIsTypedAsKeysAre) {
    ryx::testing::QuickWindow window("RYXDateRange { objectName: \"dates\" }");
    auto& dates = window.item<quick::DateRangeItem>("dates");
    QQuickItem* box = dates.childItem("MskDate", 0);
    box->forceActiveFocus(Qt::MouseFocusReason);
    const struct {
        const char* what;
        QString preedit, commit;
        const char* shown;
    } cases[] = {
        {"digits committed", "", "15052001", "15/05/2001"},
        {"the typing help on a committed slash", "", "5/6/", "05/06/____"},
        {"composing only", "1505", "", "__/__/____"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dates.setStartDate(QDate());
        box->forceActiveFocus(Qt::MouseFocusReason);
        box->setProperty("cursorPosition", 0);
        QInputMethodEvent event(c.preedit, {});
        event.setCommitString(c.commit);
        QCoreApplication::sendEvent(box, &event);
        QCoreApplication::processEvents();
        EXPECT_EQ(box->property("text").toString(), c.shown);
    }
}
