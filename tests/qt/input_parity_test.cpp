// The same keys make the same events and the same dates on the headless form and in the Qt
// widget: both go through one input router, so a rule changed for one toolkit cannot drift
// from the other. KeyUp is left out of the comparison: Qt sends it when the key is let go,
// after the keys the press injected.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <string>
#include <vector>

#include "qt_fixture.h"
#include "ryx/common/key_notation.h"
#include "ryx/date_range.h"
#include "ryx/headless/form.h"
#include "ryx/qt/widgets.h"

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

Outcome qtRun(const char* keys, const char* clipboard) {
    ryx::testing::QtWindow w;
    auto& dr = w.addAndShow<qt::DateRangeWidget>();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(clipboard));
    dr.childWidget("MskDate", 0)->setFocus();
    Outcome out;
    QObject::connect(&dr, &qt::ControlHost::eventRaised, [&](int id, EventArgs& a) {
        if (isKeyDownOrPress(static_cast<EventId>(id)))
            out.events.push_back({static_cast<EventId>(id), a.KeyCode, a.Shift, a.KeyAscii});
    });
    for (const common::KeyStroke& k : common::parseKeys(keys))
        qt::QtKeyboard::sendToFocus(k);
    QApplication::processEvents();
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
