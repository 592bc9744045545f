// The same keys make the same events, box texts and criteria on the headless form, in the Qt
// widget and in the Qt Quick item: all three go through one input router and one editing
// engine, so a rule changed for one toolkit cannot drift from the others.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QVBoxLayout>
#include <random>
#include <string>
#include <vector>

#include "quick_fixture.h"
#include "ryx/date_range.h"
#include "ryx/date_text.h"
#include "ryx/headless/form.h"
#include "ryx/qt/widgets.h"
#include "ryx/quick/date_range_item.h"
#include "ryx/quick/range_selector_item.h"
#include "ryx/range_selector.h"

using namespace ryx;

namespace {

// One raised key event cut down to the fields compared across toolkits. The defaulted == compares
// id, key code, shift and ASCII member by member, so a host that got a different key, a different
// modifier mask or a different filtered character fails the comparison.
struct Seen {
    EventId id;
    int16_t keyCode, shift, keyAscii;
    bool operator==(const Seen&) const = default;
};

// Lets gtest print a Seen in failure messages as id:keyCode/shift/keyAscii, with the id cast to
// int.
void PrintTo(const Seen& s, std::ostream* os) {
    *os << static_cast<int>(s.id) << ':' << s.keyCode << '/' << s.shift << '/' << s.keyAscii;
}

// KeyUp is left out: the toolkits send it when the key is let go, after the keys its press
// injected.
bool isCompared(EventId id) {
    // Every other id is dropped as well, not only KeyUp, so clicks or changes raised along the way
    // never enter the comparison.
    return id == EventId::KeyDown || id == EventId::KeyPress;
}

// Everything one run of keys leaves behind on one toolkit. expectSame compares each field of the
// Qt Quick and widget outcomes with the headless one.
struct Outcome {
    std::vector<Seen> events;
    std::string first, second;  // the boxes' texts
    std::string start, end;     // what a report reads
    std::string clipboard;
};

// Runs the keys on a headless form that holds only the control, with the focus in instance 0 of
// the named box, and reads the results back in the same shape that widgetRun and quickRun fill.
template <class C>
Outcome headlessRun(const char* box, const char* keys, const char* clipboard) {
    headless::Form form;
    auto& c = form.add<C>("c");
    form.setClipboard(clipboard);
    form.setFocus(form.site("c").node(box, 0));
    // Whatever setting the focus raised is cleared here, so the recorded events start with the
    // first key typed.
    form.clearEvents();
    form.keys(keys);
    Outcome out;
    for (const headless::RaisedEvent& e : form.events())
        if (isCompared(e.id))
            out.events.push_back({e.id, e.args.KeyCode, e.args.Shift, e.args.KeyAscii});
    // Decided at compile time: only the date range has MaskedEdit boxes and dates to read. The
    // range selector is read through its texts instead.
    if constexpr (std::is_same_v<C, RYXDateRange>) {
        out.first = form.site("c").child<MaskedEdit>(box, 0).text();
        out.second = form.site("c").child<MaskedEdit>(box, 1).text();
        out.start = c.StartDate().toString();
        out.end = c.EndDate().toString();
    } else {
        // For the range selector the box texts and what a report reads are the same strings, so
        // first equals start and second equals end.
        out.first = out.start = c.StartText();
        out.second = out.end = c.EndText();
    }
    out.clipboard = form.clipboard();
    return out;
}

// Builds the Qt widget in a real, shown and active window and fills the system clipboard. It
// records events through eventRaised, focuses box 0 and sends each parsed key stroke to the
// focused widget. Only then does it read the QLineEdit texts and the control's values.
template <class W>
Outcome widgetRun(const char* box, const char* keys, const char* clipboard) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* w = new W(&window);
    layout->addWidget(w);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QGuiApplication::clipboard()->setText(QString::fromUtf8(clipboard));
    // The insert toggle is set through a static call, so it is reset at the start of every run
    // rather than carried over from an earlier run that turned overwriting on.
    qt::QtKeyboard::setInsertToggle(false);
    Outcome out;
    // The slot gets the id as an int, casts it back to EventId and keeps only the compared ids, in
    // the order they are raised.
    QObject::connect(w, &qt::ControlHost::eventRaised, [&](int id, EventArgs& a) {
        if (isCompared(static_cast<EventId>(id)))
            out.events.push_back({static_cast<EventId>(id), a.KeyCode, a.Shift, a.KeyAscii});
    });
    w->childWidget(box, 0)->setFocus();
    for (const common::KeyStroke& k : common::parseKeys(keys))
        qt::QtKeyboard::sendToFocus(k);
    // Processed once after all the keys, so that any work a press posted has run before the texts
    // are read.
    QApplication::processEvents();
    // Both instances 0 and 1 of the named box are read, whichever of them ended with the focus.
    out.first = qobject_cast<QLineEdit*>(w->childWidget(box, 0))->text().toStdString();
    out.second = qobject_cast<QLineEdit*>(w->childWidget(box, 1))->text().toStdString();
    if constexpr (std::is_same_v<W, qt::DateRangeWidget>) {
        out.start = w->control().StartDate().toString();
        out.end = w->control().EndDate().toString();
    } else {
        out.start = w->control().StartText();
        out.end = w->control().EndText();
    }
    // Reading the clipboard back shows whether a copy or a cut replaced the text the case put
    // there.
    out.clipboard = QGuiApplication::clipboard()->text().toStdString();
    return out;
}

// The Qt Quick counterpart of widgetRun. The item sits between the fixture's two host fields, its
// events come through setEventHandler, and the keys arrive as real key events sent to the window.
template <class I>
Outcome quickRun(const char* type, const char* box, const char* keys, const char* clipboard) {
    ryx::testing::QuickWindow window(QByteArray(type) + " { objectName: \"c\" }");
    auto& item = window.item<I>("c");
    QGuiApplication::clipboard()->setText(QString::fromUtf8(clipboard));
    qt::QtKeyboard::setInsertToggle(false);
    Outcome out;
    item.setEventHandler([&](EventId id, EventArgs& a) {
        if (isCompared(id)) out.events.push_back({id, a.KeyCode, a.Shift, a.KeyAscii});
    });
    item.childItem(box, 0)->forceActiveFocus(Qt::TabFocusReason);
    window.type(keys);
    // childItem returns a QQuickItem, so the box text is read through its QML text property.
    out.first = item.childItem(box, 0)->property("text").toString().toStdString();
    out.second = item.childItem(box, 1)->property("text").toString().toStdString();
    if constexpr (std::is_same_v<I, quick::DateRangeItem>) {
        out.start = item.control().StartDate().toString();
        out.end = item.control().EndDate().toString();
    } else {
        out.start = item.control().StartText();
        out.end = item.control().EndText();
    }
    out.clipboard = QGuiApplication::clipboard()->text().toStdString();
    return out;
}

// One named key sequence, with the text put on the clipboard before the keys are typed. The what
// string labels failures.
struct Case {
    const char* what;
    const char* keys;
    const char* clipboard;
};

// The headless outcome is the reference. The check that its event list is not empty catches a case
// in which no key arrived at all, since three runs with no events and empty boxes would otherwise
// compare equal.
void expectSame(const Outcome& quick, const Outcome& widgets, const Outcome& headless) {
    EXPECT_FALSE(headless.events.empty());
    // EXPECT rather than ASSERT, so every differing field of both toolkits is reported in one
    // failure.
    for (const Outcome* toolkit : {&quick, &widgets}) {
        EXPECT_EQ(toolkit->events, headless.events);
        EXPECT_EQ(toolkit->first, headless.first);
        EXPECT_EQ(toolkit->second, headless.second);
        EXPECT_EQ(toolkit->start, headless.start);
        EXPECT_EQ(toolkit->end, headless.end);
        EXPECT_EQ(toolkit->clipboard, headless.clipboard);
    }
}

}  // namespace

TEST(QuickParity, TheSameKeysMakeTheSameDatesOnEveryToolkit) {
    // In the cut and copy cases the clipboard starts as old, so the compared clipboard text shows
    // whether select all followed by Shift+Delete or by Ctrl+C replaced it with the typed date.
    const Case cases[] = {
        {"digits", "15052001", ""},
        {"the typing help's injected keys", "5/6/", ""},
        {"a two-digit year", "1/2/03", ""},
        {"Backspace and Delete inside the mask", "15052001{LEFT}{LEFT}{BS}{DEL}9", ""},
        {"a paste by Ctrl+V", "^v", "01/02/2003"},
        {"a date pasted whole, the year first", "^v", "2003-02-01"},
        {"a paste by Shift+Insert, stopping at a full box", "+{INSERT}+{INSERT}", "31122004"},
        {"select all and cut", "15052001^a+{DEL}", "old"},
        {"select all and copy", "15052001^a^c", "old"},
        {"Down moves on by an injected Tab", "15052001{DOWN}20062002", ""},
        {"Enter moves on by an injected Tab", "15052001{ENTER}10022003", ""},
        {"a day above 31 is cleared", "45", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs on a fresh Qt Quick window, widget window and headless form, always
        // starting in instance 0 of MskDate.
        expectSame(quickRun<quick::DateRangeItem>("RYXDateRange", "MskDate", c.keys, c.clipboard),
                   widgetRun<qt::DateRangeWidget>("MskDate", c.keys, c.clipboard),
                   headlessRun<RYXDateRange>("MskDate", c.keys, c.clipboard));
    }
}

TEST(QuickParity, TheSameKeysMakeTheSameRangeOnEveryToolkit) {
    // Tab and Enter in these keys move the focus to the second RYXT box, so the keys after them
    // land in the end text.
    const Case cases[] = {
        {"a first and a last item", "P100{TAB}P200", ""},
        {"a paste", "^v{TAB}Z", "A-17"},
        {"Home and Delete", "ABC{HOME}{DEL}X", ""},
        {"Enter moves on", "1{ENTER}2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectSame(
            quickRun<quick::RangeSelectorItem>("RYXRangeSelector", "RYXT", c.keys, c.clipboard),
            widgetRun<qt::RangeSelectorWidget>("RYXT", c.keys, c.clipboard),
            headlessRun<RYXRangeSelector>("RYXT", c.keys, c.clipboard));
    }
}

namespace {

// What a step left: the boxes' texts and what a read would give now.
struct Seen3 {
    // A snapshot after one step. The defaulted == compares the two box texts and the period
    // string.
    std::string first, second, period;
    bool operator==(const Seen3&) const = default;
};

void PrintTo(const Seen3& s, std::ostream* os) {
    *os << s.first << " | " << s.second << " | " << s.period;
}

// Builds the period field of a snapshot. Both ends of previewPeriod go through criterionDate with
// false and are joined by a dash, so the three toolkits' periods are compared as one string.
std::string periodOf(const RYXDateRange& c) {
    const RYXDateRange::Period p = c.previewPeriod();
    return criterionDate(p.start, false).toString() + "-" + criterionDate(p.end, false).toString();
}

// A step of a session: keys into the box that has the focus, the focus put into a box as a
// click puts it ("[0]", "[1]"), or a read as a report reads the dates ("[read]").
using Steps = std::vector<std::string>;

// Runs the steps on a headless form. The read step calls StartDate and EndDate and throws their
// results away, so only whatever a read changes in the boxes or the period shows. A snapshot is
// taken after every step, so a difference is caught at the step where it first appears.
std::vector<Seen3> headlessSession(const Steps& steps) {
    headless::Form form;
    auto& c = form.add<RYXDateRange>("c");
    std::vector<Seen3> seen;
    form.setFocus(form.site("c").node("MskDate", 0));
    for (const std::string& step : steps) {
        if (step == "[read]") {
            c.StartDate();
            c.EndDate();
        } else if (step[0] == '[') {
            // step[1] - '0' turns [0] and [1] into box indexes 0 and 1.
            form.setFocus(form.site("c").node("MskDate", static_cast<int16_t>(step[1] - '0')));
        } else {
            form.keys(step);
        }
        seen.push_back({form.site("c").child<MaskedEdit>("MskDate", 0).text(),
                        form.site("c").child<MaskedEdit>("MskDate", 1).text(), periodOf(c)});
    }
    return seen;
}

// Mirrors headlessSession on the Qt widget. processEvents runs after every step, reads and focus
// changes included, before the snapshot is taken.
std::vector<Seen3> widgetSession(const Steps& steps) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* w = new qt::DateRangeWidget(&window);
    layout->addWidget(w);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    qt::QtKeyboard::setInsertToggle(false);
    auto text = [&](int16_t box) {
        return qobject_cast<QLineEdit*>(w->childWidget("MskDate", box))->text().toStdString();
    };
    std::vector<Seen3> seen;
    w->childWidget("MskDate", 0)->setFocus();
    for (const std::string& step : steps) {
        if (step == "[read]") {
            w->control().StartDate();
            w->control().EndDate();
        } else if (step[0] == '[') {
            w->childWidget("MskDate", static_cast<int16_t>(step[1] - '0'))->setFocus();
        } else {
            for (const common::KeyStroke& k : common::parseKeys(step))
                qt::QtKeyboard::sendToFocus(k);
        }
        QApplication::processEvents();
        seen.push_back({text(0), text(1), periodOf(w->control())});
    }
    return seen;
}

// Mirrors headlessSession on the Qt Quick item, with keys typed as real events through the
// fixture.
std::vector<Seen3> quickSession(const Steps& steps) {
    ryx::testing::QuickWindow window("RYXDateRange { objectName: \"c\" }");
    auto& item = window.item<quick::DateRangeItem>("c");
    qt::QtKeyboard::setInsertToggle(false);
    auto text = [&](int16_t box) {
        return item.childItem("MskDate", box)->property("text").toString().toStdString();
    };
    std::vector<Seen3> seen;
    item.childItem("MskDate", 0)->forceActiveFocus();
    for (const std::string& step : steps) {
        if (step == "[read]") {
            item.control().StartDate();
            item.control().EndDate();
        } else if (step[0] == '[') {
            item.childItem("MskDate", static_cast<int16_t>(step[1] - '0'))->forceActiveFocus();
        } else {
            window.type(step);
        }
        QApplication::processEvents();
        seen.push_back({text(0), text(1), periodOf(item.control())});
    }
    return seen;
}

}  // namespace

// Random sessions of keys, clicks into the boxes and reads: after every step the three
// toolkits show the same boxes and would give the report the same period.
TEST(QuickParity, RandomSessionsAgreeOnEveryToolkitAfterEveryStep) {
    // Eighteen possible steps: single digits and a slash, caret moves, both deletes, a Shift+Left
    // selection, select all, a click into either box, and a read.
    const Steps strokes = {"0",     "1",       "2",       "3",      "5",     "9",
                           "/",     "{LEFT}",  "{RIGHT}", "{HOME}", "{END}", "{BS}",
                           "{DEL}", "+{LEFT}", "^a",      "[0]",    "[1]",   "[read]"};
    // A fixed seed, so the same 40 sessions of 16 steps each run every time and a failing session
    // can be run again.
    std::mt19937 random(20011215);
    for (int session = 0; session < 40; ++session) {
        Steps steps;
        for (int step = 0; step < 16; ++step)
            steps.push_back(strokes[random() % strokes.size()]);
        std::string shown;
        // The steps are joined with no separator, so steps 1, 5, {LEFT} and [read] show in the
        // trace as 15{LEFT}[read].
        for (const std::string& step : steps)
            shown += step;
        SCOPED_TRACE("session " + std::to_string(session) + ": " + shown);
        // The headless snapshots are computed once and serve as the reference for both toolkits.
        const std::vector<Seen3> headless = headlessSession(steps);
        // ASSERT ends the test at the first session that differs, so only that session is
        // reported.
        ASSERT_EQ(widgetSession(steps), headless);
        ASSERT_EQ(quickSession(steps), headless);
    }
}
