// The same keys make the same events and the same dates, rows and picks on the headless form
// and in the Qt widget: both go through one input router and one list engine, so a rule
// changed for one toolkit cannot drift from the other. KeyUp is left out of the comparison: Qt
// sends it when the key is let go, after the keys the press injected.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QListView>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "qt_fixture.h"
#include "ryx/agency_selection.h"
#include "ryx/common/key_notation.h"
#include "ryx/date_range.h"
#include "ryx/headless/form.h"
#include "ryx/policy_status.h"
#include "ryx/qt/widgets.h"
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
