// What a screen reader hears of the controls: the events Qt hands to the accessibility bridge,
// caught on their way, after the clerk's real keys and clicks.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QPointer>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "../sqlite/test_database.h"
#include "qt_fixture.h"
#include "ryx/qt/date_calendar.h"
#include "ryx/qt/spoken_words.h"
#include "ryx/qt/widgets.h"

using namespace ryx;
using namespace ryx::qt;

namespace {

// One event as the bridge would send it: what it is, the object it is about, and for a row of a
// list the row's text and checked state at the moment it was sent.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    QString row;
    bool checked = false;
    bool hidden = false;  // about a widget not on the screen
};

std::vector<Heard>* heard = nullptr;

void listen(QAccessibleEvent* event) {
    if (!heard) return;
    const auto* widget = qobject_cast<QWidget*>(event->object());
    Heard h{event->type(), event->object(), {}, false, widget && !widget->isVisible()};
    QAccessibleInterface* iface = event->accessibleInterface();
    const bool row =
        iface && (iface->role() == QAccessible::ListItem || iface->role() == QAccessible::Cell);
    if (event->type() == QAccessible::StateChanged && row) {
        h.row = iface->text(QAccessible::Name);
        h.checked = iface->state().checked;
    }
    if (event->type() == QAccessible::ObjectShow && iface &&
        iface->role() == QAccessible::Notification)
        h.row = iface->text(QAccessible::Name);
    heard->push_back(h);
}

// Catches the events while it lives. Qt sends them only where a platform speaks to assistive
// technology (on X with the accessibility bus: scripts/a11y-session.sh, as CI runs these
// tests); the offscreen platform has none, and there the tests are skipped unless asked for.
class Ears {
  public:
    Ears() {
        QAccessible::installUpdateHandler(&listen);
        heard = &events;
    }
    static bool skip() {
        if (!qEnvironmentVariableIsSet("RYX_REQUIRE_ACCESSIBILITY"))
            return !QAccessible::isActive();
        // The bridge turns on once it has met the accessibility bus.
        if (QTest::qWaitFor([] { return QAccessible::isActive(); }, 60000)) return false;
        ADD_FAILURE() << "no accessibility on this platform";
        return true;
    }
    ~Ears() {
        heard = nullptr;
        QAccessible::installUpdateHandler(nullptr);
    }
    std::vector<Heard> picks() const {
        std::vector<Heard> out;
        for (const Heard& h : events)
            if (h.type == QAccessible::StateChanged && !h.row.isEmpty()) out.push_back(h);
        return out;
    }
    // The notifications shown, which a screen reader speaks as they show.
    QStringList notices() const {
        QStringList out;
        for (const Heard& h : events)
            if (h.type == QAccessible::ObjectShow && !h.row.isEmpty()) out << h.row;
        return out;
    }
    QObject* lastFocus() const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->type == QAccessible::Focus) return it->object;
        return nullptr;
    }
    std::vector<Heard> events;
};

QStringList rowsOf(const std::vector<Heard>& picks, bool checked) {
    QStringList rows;
    for (const Heard& h : picks)
        if (h.checked == checked) rows << h.row;
    return rows;
}

void press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
    QApplication::processEvents();
}

}  // namespace

// Rows are checkable and say whether they are picked; every pick and unpick is heard, whoever
// makes it, once per row that changed; the list tells how many rows are picked. The first Space
// after Tab picks the row the list shows as current.
TEST(ScreenReader, EveryPickIsHeardAsTheRowsCheckedState) {
    if (Ears::skip()) GTEST_SKIP() << "no accessibility on this platform";
    Ears ears;
    ryx::testing::QtWindow w;
    auto& ps = w.addAndShow<PolicyStatusWidget>();
    auto* list = qobject_cast<QListView*>(ps.childWidget("LstPolicyStatus"));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);

    w.before->setFocus();
    press(Qt::Key_Tab);
    ASSERT_EQ(w.focusName(), "LstPolicyStatus");
    EXPECT_FALSE(list->currentIndex().isValid());  // no row shown as current before the first key
    press(Qt::Key_Space);
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_EQ(ps.control().ReturnedText(), R"(["I"])");
    QAccessibleInterface* first = table->tableInterface()->cellAt(0, 0);
    EXPECT_TRUE(first->state().checkable);
    EXPECT_TRUE(first->state().checked);
    EXPECT_TRUE(first->state().multiSelectable);
    EXPECT_FALSE(table->tableInterface()->cellAt(1, 0)->state().checked);
    EXPECT_EQ(rowsOf(ears.picks(), true), QStringList{"In - Force"});
    EXPECT_TRUE(list->accessibleDescription().endsWith("(1 of 8 picked)"))
        << list->accessibleDescription().toStdString();

    struct Step {
        const char* what;
        std::function<void()> act;
        QStringList picked, unpicked;
    } steps[] = {
        {"Down then Space unpicks nothing, picks the second row",
         [] {
             press(Qt::Key_Down);
             press(Qt::Key_Space);
         },
         {"Lapsed"},
         {}},
        {"All Policies picks every row not yet picked",
         [&] { QTest::mouseClick(ps.childWidget("ChkAll"), Qt::LeftButton); },
         {"Reduced PaidUp", "Fully PaidUp", "Surrendered", "Matured", "Death Claim", "Record"},
         {}},
        {"the host sets the picks",
         [&] {
             ps.control().setPickedStatuses(std::vector<std::string>{"I", "F"});
         },
         {},
         {"Lapsed", "Reduced PaidUp", "Surrendered", "Matured", "Death Claim", "Record"}},
        {"a click on a row", [&] { ryx::testing::clickRow(list, 7); }, {"Record"}, {}},
    };
    for (const Step& step : steps) {
        ears.events.clear();
        step.act();
        QApplication::processEvents();
        EXPECT_EQ(rowsOf(ears.picks(), true), step.picked) << step.what;
        EXPECT_EQ(rowsOf(ears.picks(), false), step.unpicked) << step.what;
    }
}

// The range selector passes the focus to its start box as it is entered: the last focus event
// names the box, not the widget Tab reached first.
TEST(ScreenReader, TheLastFocusEventNamesTheWidgetThatHasTheFocus) {
    if (Ears::skip()) GTEST_SKIP() << "no accessibility on this platform";
    Ears ears;
    ryx::testing::QtWindow w;
    w.add<RangeSelectorWidget>().setControlType("policyno");
    auto& dr = w.addAndShow<DateRangeWidget>();
    w.before->setFocus();
    for (int tab = 0; tab < 5; ++tab) {
        ears.events.clear();
        press(Qt::Key_Tab);
        QTest::qWait(0);
        QApplication::processEvents();
        EXPECT_EQ(ears.lastFocus(), QApplication::focusWidget()) << w.focusName().toStdString();
    }
    (void)dr;
}

// A date a rule changes is told: the signal with the words, and the boxes' descriptions, which a
// screen reader reads, end with them. A blank box reads as blank.
TEST(ScreenReader, ADateChangedByARuleIsToldInWords) {
    Ears ears;
    ryx::testing::QtWindow w;
    auto& dr = w.addAndShow<DateRangeWidget>();
    dr.setDateStyle(DateRangeWidget::RYXDtRgFinancialYear);
    QSignalSpy told(&dr, &DateRangeWidget::ruleApplied);
    QWidget* start = dr.childWidget("MskDate", 0);
    QWidget* end = dr.childWidget("MskDate", 1);
    // A blank box reads as blank, not as its mask's underscores.
    QAccessibleInterface* startBox = QAccessible::queryAccessibleInterface(start);
    EXPECT_EQ(startBox->text(QAccessible::Value), "");
    EXPECT_EQ(startBox->textInterface()->characterCount(), 0);
    EXPECT_EQ(startBox->role(), QAccessible::EditableText);
    start->setFocus();
    QTest::keyClicks(start, "15052001");
    EXPECT_EQ(startBox->text(QAccessible::Value), "15/05/2001");
    press(Qt::Key_Tab);
    QTest::keyClicks(end, "10022003");
    press(Qt::Key_Tab);
    QApplication::processEvents();
    const QString note =
        "The end date 10/02/2003 is moved to 10/02/2002 to lie in the start date's financial year.";
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(), note);
    EXPECT_TRUE(end->accessibleDescription().endsWith(note));
    if (!QAccessible::isActive()) return;  // events go only where accessibility speaks
    bool described = false;
    for (const Heard& h : ears.events)
        described |= h.type == QAccessible::DescriptionChanged && h.object == end;
    EXPECT_TRUE(described);
}

// What the part with the focus does not show by itself is told as a notification once the
// clerk's action ends: each pick of the focused row, the first as well as the second, and the
// words of a rule as the clerk leaves the box it changed. Nothing is told of a change made by
// code while the focus is elsewhere, nor of a pick that moved the focus to its row (the row is
// heard as the focus reaches it).
TEST(ScreenReader, WhatTheFocusedPartDoesNotShowIsToldAsANotification) {
    if (Ears::skip()) GTEST_SKIP() << "no accessibility on this platform";
    Ears ears;
    ryx::testing::QtWindow w;
    auto& dr = w.add<DateRangeWidget>();
    auto& ps = w.addAndShow<PolicyStatusWidget>();
    dr.setDateStyle(DateRangeWidget::RYXDtRgFinancialYear);
    QWidget* list = ps.childWidget("LstPolicyStatus");
    QWidget* end = dr.childWidget("MskDate", 1);
    const QString note =
        "The end date 10/02/2003 is moved to 10/02/2002 to lie in the start date's financial year.";
    struct Step {
        const char* what;
        std::function<void()> act;
        QStringList told;
    } steps[] = {
        {"Tab into the list, then Space: the row is heard with the focus",
         [&] {
             list->setFocus(Qt::TabFocusReason);
             press(Qt::Key_Space);
         },
         {}},
        {"Space again on the focused row", [] { press(Qt::Key_Space); }, {"In - Force not picked"}},
        {"and again", [] { press(Qt::Key_Space); }, {"In - Force picked"}},
        {"Down moves, Space picks",
         [] {
             press(Qt::Key_Down);
             press(Qt::Key_Space);
         },
         {"Lapsed picked"}},
        {"the host sets the picks while the focus is in the dates",
         [&] {
             dr.childWidget("MskDate", 0)->setFocus();
             ps.control().setPickedStatuses(std::vector<std::string>{"F"});
         },
         {}},
        {"typing a date the rule leaves alone",
         [&] { QTest::keyClicks(QApplication::focusWidget(), "15052001"); },
         {}},
        {"Tab to the end date, a date the rule moves, Tab out of the control",
         [&] {
             press(Qt::Key_Tab);
             QTest::keyClicks(end, "10022003");
             press(Qt::Key_Tab);
             QTest::qWait(0);
             QApplication::processEvents();
         },
         {note}},
        {"back in the control and out again: the words were told once",
         [&] {
             end->setFocus();
             w.after->setFocus();
             QTest::qWait(0);
             QApplication::processEvents();
         },
         {}},
    };
    for (const Step& step : steps) {
        ears.events.clear();
        step.act();
        QApplication::processEvents();
        EXPECT_EQ(ears.notices(), step.told) << step.what;
    }
}

// A screen reader entering a control's frame looks through all it holds for loose labels to
// read, though not inside a pane: the list of 200,000 agencies sits in one, and entering the
// panel walks a handful of parts, not the rows (Orca took 2.5 s for 4,521 rows). The list is
// still the pane's one child, in its place, and the picks it tells are the count line's: the
// "* Others" row is no agency.
TEST(ScreenReader, EnteringAPanelWalksNoneOfTheRowsOfItsList) {
    const ryx::testing::FilesReadWithoutHurry unhurried;
    ryx::testing::TempFolder tmp;
    const auto db = ryx::testing::numberedAgencies(tmp / "agencies.db", 200000, 'A');
    ryx::testing::QtWindow w;
    auto& ag = w.addAndShow<AgencySelectionWidget>();
    ag.setDatabaseName(QString::fromStdString(db.string()));
    QWidget* list = ag.childWidget("LstAgMast");
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(list->parentWidget());
    ASSERT_EQ(rows->childCount(), 200001);
    EXPECT_EQ(frame->role(), QAccessible::Grouping);
    EXPECT_EQ(frame->text(QAccessible::Name), "Agency Selection");

    // Orca's search for loose labels, which does not look inside these roles.
    const std::set<QAccessible::Role> closed = {QAccessible::ComboBox, QAccessible::MenuBar,
                                                QAccessible::Splitter, QAccessible::Table,
                                                QAccessible::Tree};
    int walked = 0;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* parent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* part = parent->child(i);
            ++walked;
            if (part && !closed.count(part->role())) walk(part);
        }
    };
    walk(frame);
    EXPECT_LT(walked, 40);

    const int place = frame->indexOfChild(rows);
    ASSERT_GE(place, 0) << "a part with no place is taken for one gone";
    QAccessibleInterface* pane = frame->child(place);
    EXPECT_EQ(pane->role(), QAccessible::Splitter);
    EXPECT_TRUE(pane->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(frame->indexOfChild(pane), place);
    EXPECT_EQ(pane->parent(), frame);
    ASSERT_EQ(pane->childCount(), 1);
    EXPECT_EQ(pane->child(0), rows);
    EXPECT_EQ(rows->parent(), frame);

    list->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);  // "* Others"
    press(Qt::Key_Down);
    press(Qt::Key_Space);  // A000001
    EXPECT_EQ(ag.control().CountText(), "1 of 200,000 picked");
    EXPECT_TRUE(list->accessibleDescription().endsWith("(1 of 200,000 picked)"))
        << list->accessibleDescription().toStdString();
}

// Tab and Shift+Tab walk the same stops through every control, the other way round: the range
// selector's list button, which Tab passes over as the control hands the focus to its start
// box, is no stop for Shift+Tab either.
TEST(Focus, TabAndShiftTabWalkTheSameStops) {
    ryx::testing::QtWindow w;
    w.add<DateRangeWidget>();
    w.add<RangeSelectorWidget>().setControlType("policyno");
    w.add<PolicyStatusWidget>();
    w.addAndShow<DateRangeWidget>();
    auto walk = [&](QWidget* from, QWidget* to, Qt::Key key) {
        QStringList stops;
        from->setFocus();
        for (int step = 0; step < 40 && QApplication::focusWidget() != to; ++step) {
            press(key);
            stops << w.focusName();
        }
        return stops;
    };
    QStringList forward = walk(w.before, w.after, Qt::Key_Tab);
    QStringList backward = walk(w.after, w.before, Qt::Key_Backtab);
    ASSERT_EQ(forward.last(), "after");
    ASSERT_EQ(backward.last(), "before");
    forward.removeLast();
    backward.removeLast();
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(forward, backward);
    EXPECT_FALSE(forward.contains("cmdpop")) << forward.join(", ").toStdString();
}

// A rule's words as the clerk tabs on into a control that passes the focus on (the range
// selector hands it from its list button to its start box): the screen reader speaks each focus
// as it comes and cuts off what it was saying, so the words come after the last focus event.
TEST(ScreenReader, TheWordsOfLeavingComeAfterTheFocusSettles) {
    if (Ears::skip()) GTEST_SKIP() << "no accessibility on this platform";
    Ears ears;
    ryx::testing::QtWindow w;
    auto& dr = w.add<DateRangeWidget>();
    auto& rs = w.addAndShow<RangeSelectorWidget>();
    rs.setControlType("policyno");
    dr.setDateStyle(DateRangeWidget::RYXDtRgFinancialYear);
    dr.childWidget("MskDate", 0)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "15052001");
    press(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "10022003");
    ears.events.clear();
    press(Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ears.notices().isEmpty(); }, 60000));
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), rs.childWidget("RYXT", 0));
    const auto last = std::find_if(ears.events.rbegin(), ears.events.rend(), [](const Heard& h) {
        return h.type == QAccessible::Focus || h.type == QAccessible::ObjectShow;
    });
    ASSERT_NE(last, ears.events.rend());
    EXPECT_EQ(last->type, QAccessible::ObjectShow);
    EXPECT_EQ(ears.lastFocus(), rs.childWidget("RYXT", 0));
}

// F4 is told as the calendar showing, its focus on the day and the day's words, once: nothing
// of the calendar being set up, whose events would double the opening's and make the screen
// reader drop what is not the focus, the day's words first.
TEST(ScreenReader, OpeningTheCalendarTellsTheDayOnceAndNothingOfItsSettingUp) {
    if (Ears::skip()) GTEST_SKIP() << "no accessibility on this platform";
    Ears ears;
    ryx::testing::QtWindow w;
    auto& dr = w.addAndShow<DateRangeWidget>();
    QPointer<DateCalendar> calendar;
    QObject::connect(&dr, &ControlHost::ButtonClick, &dr,
                     [&](EventArgs& a) { calendar = DateCalendar::open(&dr, a.Index.toInt32()); });
    dr.childWidget("MskDate", 1)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "10022002");
    ears.events.clear();
    press(Qt::Key_F4);
    ASSERT_TRUE(calendar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ears.notices().isEmpty(); }, 60000));
    QApplication::processEvents();
    EXPECT_EQ(ears.notices(), QStringList{"Sunday, 10 February 2002"});
    const auto whileHidden = std::count_if(ears.events.begin(), ears.events.end(), [&](auto& h) {
        auto* part = qobject_cast<QWidget*>(h.object);
        return h.hidden && (part == calendar || calendar->isAncestorOf(part));
    });
    EXPECT_EQ(whileHidden, 0);
    EXPECT_LT(ears.events.size(), 35u);
}

// A host's words are told at once, each call, the same words again too, as a notification of
// the widget named, wherever the focus is; empty words tell nothing.
TEST(ScreenReader, AHostsWordsAreToldAtOnceWhereverTheFocusIs) {
    if (Ears::skip()) GTEST_SKIP() << "no accessibility on this platform";
    Ears ears;
    ryx::testing::QtWindow w;
    auto& ps = w.addAndShow<PolicyStatusWidget>();
    w.before->setFocus();
    const QString result = "2,987 policies, premium total 92,746,597.17";
    speak(w.after, result);
    speak(w.after, result);
    speak(&ps, "");
    speak(nullptr, result);
    EXPECT_EQ(ears.notices(), QStringList({result, result}));
    const auto shown = std::find_if(ears.events.begin(), ears.events.end(),
                                    [](const Heard& h) { return !h.row.isEmpty(); });
    ASSERT_NE(shown, ears.events.end());
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(shown->object);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->parent()->object(), w.after);
}
