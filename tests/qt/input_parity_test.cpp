// The same keys make the same events and the same dates, rows and picks on the headless form
// and in the Qt widget: both go through one input router and one list engine, so a rule
// changed for one toolkit cannot drift from the other. KeyUp is left out of the comparison: Qt
// sends it when the key is let go, after the keys the press injected.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qt_fixture.h"
#include "ryx/agency_selection.h"
#include "ryx/common/key_notation.h"
#include "ryx/date_range.h"
#include "ryx/headless/form.h"
#include "ryx/policy_status.h"
#include "ryx/qt/widgets.h"
#include "ryx/range_selector.h"
#include "ryx/sqlite/sqlite_record_source.h"

using namespace ryx;

namespace {

struct Seen {
    EventId id;
    int16_t keyCode, shift, keyAscii;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
    *os << static_cast<int>(s.id) << ':' << s.keyCode << '/' << s.shift << '/' << s.keyAscii;
}

bool isKeyDownOrPress(EventId id) {
    return id == EventId::KeyDown || id == EventId::KeyPress;
}

bool isCompared(EventId id, bool clicks) {
    return isKeyDownOrPress(id) || (clicks && id == EventId::Click);
}

struct Outcome {
    std::vector<Seen> events;
    Variant start, end;
    std::string clipboard;
};

Outcome headlessRun(const char* keys, const char* clipboard) {
    headless::Form form;
    auto& dr = form.add<RYXDateRange>("dr");
    form.setClipboard(clipboard);
    form.setFocus(form.site("dr").node("MskDate", 0));
    form.clearEvents();
    form.keys(keys);
    Outcome out{{}, dr.StartDate(), dr.EndDate(), form.clipboard()};
    for (const headless::RaisedEvent& e : form.events())
        if (isKeyDownOrPress(e.id))
            out.events.push_back({e.id, e.args.KeyCode, e.args.Shift, e.args.KeyAscii});
    return out;
}

void typeInto(QWidget* focus, const char* keys) {
    focus->setFocus();
    for (const common::KeyStroke& k : common::parseKeys(keys))
        qt::QtKeyboard::sendToFocus(k);
    QApplication::processEvents();
}

Outcome qtRun(const char* keys, const char* clipboard) {
    ryx::testing::QtWindow w;
    auto& dr = w.addAndShow<qt::DateRangeWidget>();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(clipboard));
    Outcome out;
    QObject::connect(&dr, &qt::ControlHost::eventRaised, [&](int id, EventArgs& a) {
        if (isKeyDownOrPress(static_cast<EventId>(id)))
            out.events.push_back({static_cast<EventId>(id), a.KeyCode, a.Shift, a.KeyAscii});
    });
    typeInto(dr.childWidget("MskDate", 0), keys);
    out.start = dr.control().StartDate();
    out.end = dr.control().EndDate();
    out.clipboard = QGuiApplication::clipboard()->text().toStdString();
    return out;
}

}  // namespace

TEST(InputParity, TheSameKeysMakeTheSameEventsOnBothPlatforms) {
    const struct {
        const char* what;
        const char* keys;
        const char* clipboard;
    } cases[] = {
        {"digits", "15052001", ""},
        {"the typing help's injected keys", "5/6/", ""},
        {"a paste by Ctrl+V", "^v", "01/02/2003"},
        {"a date pasted whole, the year first", "^v", "2003-02-01"},
        {"a date pasted whole, in words", "15052001{HOME}^v", "Saturday, 1 February 2003"},
        {"a paste by Shift+Insert, stopping at a full box", "+{INSERT}+{INSERT}", "31122004"},
        {"select all and cut", "15052001^a+{DEL}", "old"},
        {"select all and copy", "15052001^a^c", "old"},
        {"Down moves on by an injected Tab", "15052001{DOWN}20062002", ""},
        {"Enter moves on by an injected Tab", "15052001{ENTER}1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome headless = headlessRun(c.keys, c.clipboard);
        const Outcome qt = qtRun(c.keys, c.clipboard);
        EXPECT_FALSE(headless.events.empty());
        EXPECT_EQ(qt.events, headless.events);
        EXPECT_EQ(qt.start, headless.start);
        EXPECT_EQ(qt.end, headless.end);
        EXPECT_EQ(qt.clipboard, headless.clipboard);
    }
}

// ---- keys the control injects -------------------------------------------------------------

namespace {

// One key raised to the host, with the box that raised it.
struct KeySeen {
    EventId id;
    int16_t keyCode, shift, keyAscii;
    Variant index;
    bool operator==(const KeySeen&) const = default;
};

void PrintTo(const KeySeen& s, std::ostream* os) {
    *os << static_cast<int>(s.id) << ':' << s.keyCode << '/' << s.shift << '/' << s.keyAscii << '@'
        << s.index.toString();
}

bool isKeyEvent(EventId id) {
    return isKeyDownOrPress(id) || id == EventId::KeyUp;
}

// What the keys left: the key events raised, less the KeyUp of each key the user pressed (Qt
// raises it when the key is let go, after the keys its press injected, on whatever has the
// focus then); the texts of the control's boxes, where the focus is, and the text of the host's
// boxes around the control.
struct Typed {
    std::vector<KeySeen> events;
    std::string first, second, focus, before, after;
    int userKeys = 0;  // the key presses the application saw
};

// "5/{TAB}+{TAB}" as "5", "/", "{TAB}", "+{TAB}".
std::vector<std::string> strokesOf(std::string_view keys) {
    std::vector<std::string> strokes;
    for (size_t at = 0; at < keys.size();) {
        size_t end = keys.find_first_not_of("+^%", at);
        end = keys[end] == '{' ? keys.find('}', end) + 1 : end + 1;
        strokes.emplace_back(keys.substr(at, end - at));
        at = end;
    }
    return strokes;
}

// The control `C` between two text boxes of the host, its box `box` 0 focused.
template <class C, class Box>
Typed headlessTyped(const char* box, const char* keys) {
    headless::Form form;
    auto& before = form.addTextBox("before");
    form.add<C>("c");
    auto& after = form.addTextBox("after");
    headless::Site& site = form.site("c");
    form.setFocus(site.node(box, 0));
    Typed out;
    for (const std::string& stroke : strokesOf(keys)) {
        form.clearEvents();
        form.keys(stroke);
        ++out.userKeys;
        bool userKeyUp = true;  // the first KeyUp is the user's: injected keys come after it
        for (const headless::RaisedEvent& e : form.events()) {
            if (!isKeyEvent(e.id) || (e.id == EventId::KeyUp && std::exchange(userKeyUp, false)))
                continue;
            out.events.push_back(
                {e.id, e.args.KeyCode, e.args.Shift, e.args.KeyAscii, e.args.Index});
        }
    }
    out.first = site.child<Box>(box, 0).text();
    out.second = site.child<Box>(box, 1).text();
    out.focus = form.focused() ? form.focused()->displayName() : "(none)";
    out.before = before.text();
    out.after = after.text();
    return out;
}

// Counts the key presses the application sees (a key a widget leaves passes on to its parent
// as the same event: once), and tells a key let go from a key pressed.
class KeyWatch : public QObject {
  public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            if (releasing || e != lastPress) ++presses;
            lastPress = e;
            releasing = false;
        }
        if (e->type() == QEvent::KeyRelease) releasing = true;
        return QObject::eventFilter(o, e);
    }
    int presses = 0;
    bool releasing = true;
    const QEvent* lastPress = nullptr;
};

template <class W>
Typed qtTyped(const char* box, const char* keys) {
    ryx::testing::QtWindow w;
    auto& c = w.addAndShow<W>();
    c.childWidget(box, 0)->setFocus();
    Typed out;
    KeyWatch watch;
    QObject::connect(&c, &qt::ControlHost::eventRaised, [&](int id, EventArgs& a) {
        if (isKeyEvent(static_cast<EventId>(id)) && !watch.releasing)
            out.events.push_back(
                {static_cast<EventId>(id), a.KeyCode, a.Shift, a.KeyAscii, a.Index});
    });
    qApp->installEventFilter(&watch);
    for (const common::KeyStroke& k : common::parseKeys(keys))
        qt::QtKeyboard::sendToFocus(k);
    QApplication::processEvents();
    qApp->removeEventFilter(&watch);
    out.userKeys = watch.presses;
    out.first = qobject_cast<QLineEdit*>(c.childWidget(box, 0))->text().toStdString();
    out.second = qobject_cast<QLineEdit*>(c.childWidget(box, 1))->text().toStdString();
    out.focus = w.focusName().toStdString();
    out.before = w.before->text().toStdString();
    out.after = w.after->text().toStdString();
    return out;
}

}  // namespace

// The keys a control injects take the control's own input path on both platforms: the same
// events, raised by the box that had the focus, the same texts, and the focus and the typing
// after it in the same place. On Qt they are no key events: a filter of the application's
// events sees the keys the user pressed and no others.
TEST(InputParity, InjectedKeysTakeTheSamePathOnBothPlatforms) {
    const struct {
        const char* what;
        bool dates;  // the date range, else the range selector
        const char* keys;
    } cases[] = {
        {"the day's and the month's typing help", true, "5/6/"},
        {"a day past 31 is cleared", true, "45/"},
        {"a short year, then Tab", true, "5/6/01{TAB}"},
        {"Down and Up move by injected Tabs", true, "{DOWN}{UP}1"},
        {"Down in the last box leaves the control", true, "{DOWN}{DOWN}xy"},
        {"Up in the first box leaves it backwards", true, "{UP}ab"},
        {"Enter moves on, out of the control at last", false, "12{ENTER}34{ENTER}{ENTER}xy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Typed headless =
            c.dates ? headlessTyped<RYXDateRange, headless::HMaskedEdit>("MskDate", c.keys)
                    : headlessTyped<RYXRangeSelector, headless::HTextBox>("RYXT", c.keys);
        const Typed qt = c.dates ? qtTyped<qt::DateRangeWidget>("MskDate", c.keys)
                                 : qtTyped<qt::RangeSelectorWidget>("RYXT", c.keys);
        EXPECT_FALSE(headless.events.empty());
        EXPECT_EQ(qt.events, headless.events);
        EXPECT_EQ(qt.first, headless.first);
        EXPECT_EQ(qt.second, headless.second);
        EXPECT_EQ(qt.focus, headless.focus);
        EXPECT_EQ(qt.before, headless.before);
        EXPECT_EQ(qt.after, headless.after);
        EXPECT_EQ(qt.userKeys, headless.userKeys);
    }
}

namespace {

// What a list shows and holds after the keys.
struct ListOutcome {
    std::vector<Seen> events;
    std::vector<int32_t> shown;  // empty: every row
    std::vector<uint8_t> picks;
    int32_t current = -1;
    std::string criterion;
};

std::vector<int32_t> rowsOf(std::span<const int32_t> rows) {
    return {rows.begin(), rows.end()};
}

std::vector<uint8_t> picksOf(const ListBox& list) {
    const std::span<const uint8_t> flags = list.selectedFlags();
    return {flags.begin(), flags.end()};
}

enum class Subject { Agencies, Statuses };

// The agency list searches: the keys start in the search box, which Down leaves for the list.
// The status list takes them itself.
ListOutcome headlessList(Subject subject, const char* keys) {
    headless::Form form;
    form.setRecordSourceFactory(sqlite::makeRecordSource);
    std::function<std::string()> criterion;
    const char* focus = "LstPolicyStatus";
    const char* list = focus;
    if (subject == Subject::Agencies) {
        auto& ag = form.add<RYXAgencySelection>("c", 2820, 1740);
        ag.setShowSearch(true);
        ag.setDatabaseName(RYX_SAMPLE_DATABASE);
        criterion = [&ag] { return ag.ReturnedText(); };
        focus = "txtSearch";
        list = "LstAgMast";
    } else {
        auto& ps = form.add<RYXPolicyStatus>("c");
        criterion = [&ps] { return ps.ReturnedText(); };
    }
    auto& box = form.site("c").child<headless::HListBox>(list);
    form.setFocus(form.site("c").node(focus));
    form.clearEvents();
    form.keys(keys);
    ListOutcome out;
    for (const headless::RaisedEvent& e : form.events())
        if (isCompared(e.id, true))
            out.events.push_back({e.id, e.args.KeyCode, e.args.Shift, e.args.KeyAscii});
    out.shown = rowsOf(box.filteredRows());
    out.picks = picksOf(box);
    out.current = box.listIndex();
    out.criterion = criterion();
    return out;
}

// The current row is the one the view marks: the list keeps the view's current index on it.
int32_t currentOf(const ListBox& list, QWidget* widget) {
    const QModelIndex index = qobject_cast<QListView*>(widget)->currentIndex();
    if (!index.isValid()) return -1;
    const std::span<const int32_t> shown = list.filteredRows();
    return shown.empty() ? index.row() : shown[static_cast<size_t>(index.row())];
}

template <class W>
ListOutcome qtListOf(W& w, const char* focus, const char* list, const char* keys) {
    ListOutcome out;
    QObject::connect(&w, &qt::ControlHost::eventRaised, [&](int id, EventArgs& a) {
        if (isCompared(static_cast<EventId>(id), true))
            out.events.push_back({static_cast<EventId>(id), a.KeyCode, a.Shift, a.KeyAscii});
    });
    typeInto(w.childWidget(focus), keys);
    const ListBox& box = *w.childList(list);
    out.shown = rowsOf(box.filteredRows());
    out.picks = picksOf(box);
    out.current = currentOf(box, w.childWidget(list));
    out.criterion = w.control().ReturnedText();
    return out;
}

ListOutcome qtList(Subject subject, const char* keys) {
    ryx::testing::QtWindow window;
    if (subject == Subject::Statuses)
        return qtListOf(window.addAndShow<qt::PolicyStatusWidget>(), "LstPolicyStatus",
                        "LstPolicyStatus", keys);
    auto& ag = window.addAndShow<qt::AgencySelectionWidget>();
    ag.setShowSearch(true);
    ag.setDatabaseName(RYX_SAMPLE_DATABASE);
    return qtListOf(ag, "txtSearch", "LstAgMast", keys);
}

}  // namespace

// Each run types one character of type-ahead at most: two would add up only within a second.
TEST(InputParity, TheSameKeysMoveAndPickTheSameRowsOnBothPlatforms) {
    const struct {
        const char* what;
        Subject subject;
        const char* keys;
    } cases[] = {
        {"the arrows and Space", Subject::Statuses, "{DOWN}{DOWN} {DOWN} {UP}{UP} "},
        {"a page down from no row, a page back", Subject::Statuses, "{PGDN} {PGDN} {PGUP} "},
        {"pages to the ends and past them", Subject::Statuses,
         "{END} {PGDN}{PGDN} {HOME}{PGUP} {PGUP}{UP} "},
        {"type-ahead", Subject::Statuses, "{END}d "},
        {"a search, then pages among the rows shown", Subject::Agencies,
         "pa{DOWN}{PGDN} {PGDN}{PGDN} {PGUP} {END} {PGUP}{PGUP} "},
        {"the rows shown picked at once, one unpicked", Subject::Agencies,
         "sh{DOWN}^a{PGDN}{DOWN} {HOME} "},
        {"a search that hides the current row", Subject::Agencies,
         "{DOWN}{PGDN}{PGDN} ^fa{DOWN}{PGDN} "},
        {"type-ahead among every row", Subject::Agencies, "{DOWN}{END}{PGUP}{PGUP}a {PGDN} "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ListOutcome headless = headlessList(c.subject, c.keys);
        const ListOutcome qt = qtList(c.subject, c.keys);
        EXPECT_GE(headless.current, 0);
        EXPECT_EQ(qt.events, headless.events);
        EXPECT_EQ(qt.shown, headless.shown);
        EXPECT_EQ(qt.picks, headless.picks);
        EXPECT_EQ(qt.current, headless.current);
        EXPECT_EQ(qt.criterion, headless.criterion);
    }
}
