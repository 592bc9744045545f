/*
 * Tests a headless form's focus, key, upper-casing and resize handling, using a Probe control that
 * adds two text boxes of its own between two plain boxes. The fixture adds "before", the probe and
 * "after" in that order and finds the probe's boxes through its site as "txt" index 0 and 1. Each
 * test drives the form with tab, keys, type or click, then checks the focused box's name, the
 * boxes' text, or the log in which Probe records the focus calls it receives.
 */
#include "ryx/headless/form.h"

#include <gtest/gtest.h>

#include "form_fixture.h"
#include "ryx/control.h"
#include "ryx/errors.h"

using namespace ryx;
using namespace ryx::headless;

namespace {

// A small control with two text boxes that relays the boxes' events to the host and may
// inject keys. It records what the host delivers to it.
class Probe : public Control {
  public:
    // Both boxes share the name "txt" and differ by index; the second has tabIndex 0, so tabbing
    // reaches txt(1) before txt(0).
    explicit Probe(Container& s)
        : Control(s, {.kind = WidgetKind::Frame, .name = "fra", .inFrame = false}, noProperties()),
          first_(s.addTextBox(
              {.kind = WidgetKind::TextBox, .name = "txt", .index = 0, .tabIndex = 1})),
          second_(s.addTextBox(
              {.kind = WidgetKind::TextBox, .name = "txt", .index = 1, .tabIndex = 0})) {
        // Each handler passes its box's index on to onBox, so the host can tell which box raised
        // an event.
        first_.setHandler([this](Notify n, EventArgs& a) { onBox(0, n, a); });
        second_.setHandler([this](Notify n, EventArgs& a) { onBox(1, n, a); });
    }
    std::string_view typeName() const override { return "Probe"; }
    void InitProperties() override {}
    void ReadProperties(const PropertyBag&) override {}
    void WriteProperties(PropertyBag&) const override {}
    // With passFocusToFirst set, the focus that arrives at the control moves on to txt(0),
    // whatever box the tab order named.
    void GotFocus() override {
        log.push_back("GotFocus");
        if (passFocusToFirst) first_.setFocus();
    }
    void ExitFocus() override { log.push_back("ExitFocus"); }

    std::vector<std::string> log;
    bool passFocusToFirst = false;
    std::string injectOnKey;

  private:
    // A function-local static gives the base constructor a list that outlives the call.
    static const std::vector<PropertyInfo>& noProperties() {
        static const std::vector<PropertyInfo> none;
        return none;
    }
    // Enabling goes through the frame, so disabling the probe takes both of its boxes out of the
    // tab order.
    void applyEnabled(bool v) override { frame().setEnabled(v); }
    void onBox(int index, Notify n, EventArgs& a) {
        relay(n, a, Variant(static_cast<int16_t>(index)));
        // The injected text is queued, not typed at once: after "axb" with "yz" injected on 'x',
        // the box reads "axyzb".
        if (n == Notify::KeyPress && !injectOnKey.empty() && a.KeyAscii == 'x') inject(injectOnKey);
    }
    TextBox& first_;
    TextBox& second_;
};

class FormTest : public ::testing::Test {
  protected:
    // The order of the adds sets the order of the boxes in tabbing: before, txt(1), txt(0), after.
    void SetUp() override {
        before = &form.addTextBox("before");
        probe = &form.add<Probe>("probe");
        after = &form.addTextBox("after");
        site = &form.site("probe");
        first = &site->child<HTextBox>("txt", 0);
        second = &site->child<HTextBox>("txt", 1);
    }
    // Names read as name(index) for indexed boxes, e.g. "txt(1)".
    std::string focusedName() const {
        return form.focused() ? form.focused()->displayName() : "(none)";
    }

    Form form;
    HTextBox *before = nullptr, *after = nullptr, *first = nullptr, *second = nullptr;
    Probe* probe = nullptr;
    Site* site = nullptr;
};

TEST_F(FormTest, TabFollowsTheTabIndexesWrapsAndPassesOverWhatCannotTakeTheFocus) {
    form.setFocus(*before);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // From before: txt(1), then txt(0), then after, then a wrap back to before.
        form.tab();
        seen.push_back(focusedName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"txt(1)", "txt(0)", "after", "before"}));
    form.shiftTab();
    EXPECT_EQ(focusedName(), "after");
    // "+{TAB}" is Shift+Tab, so it moves back from after to txt(0), as shiftTab did from before.
    form.keys("+{TAB}");
    EXPECT_EQ(focusedName(), "txt(0)");

    // What cannot take the focus is passed over; giving it the focus fails with its name.
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* next;
    } cases[] = {
        {"hidden box", [&] { second->setVisible(false); }, "txt(0)"},
        {"disabled box", [&] { second->setEnabled(false); }, "txt(0)"},
        {"disabled frame", [&] { probe->setEnabled(false); }, "after"},
        {"locked control", [&] { probe->setLocked(true); }, "after"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four states are reset before each case, so one case's change cannot carry into the
        // next.
        second->setVisible(true);
        second->setEnabled(true);
        probe->setEnabled(true);
        probe->setLocked(false);
        c.change();
        form.setFocus(*before);
        form.tab();
        EXPECT_EQ(focusedName(), c.next);
    }
    second->setVisible(false);
    EXPECT_TRUE(ryx::testing::mentions(
        ryx::testing::errorOf<WidgetError>([&] { form.setFocus(*second); }), {"txt(1)"}));
    EXPECT_THROW(second->setFocus(), WidgetError);
}

TEST_F(FormTest, FocusEnteringAlongTheTabOrderReachesTheControlFirst) {
    form.setFocus(*before);
    form.tab();
    form.tab();
    form.tab();
    // Three tabs enter the probe and leave it, yet the log holds one GotFocus and one ExitFocus,
    // not one pair per box.
    EXPECT_EQ(probe->log, (std::vector<std::string>{"GotFocus", "ExitFocus"}));

    probe->log.clear();
    probe->passFocusToFirst = true;
    form.setFocus(*before);
    form.tab();  // the tab order names txt(1); the control passes the focus to txt(0)
    EXPECT_EQ(focusedName(), "txt(0)");
    form.click(*second);  // a click goes straight to the child
    EXPECT_EQ(focusedName(), "txt(1)");
    // The click moved focus within the probe and added no second GotFocus.
    EXPECT_EQ(probe->log, (std::vector<std::string>{"GotFocus"}));
}

TEST_F(FormTest, InjectedKeysArriveAfterTheKeyBeingHandled) {
    probe->injectOnKey = "yz";
    form.setFocus(*first);
    form.type("axb");
    EXPECT_EQ(first->text(), "axyzb");

    probe->injectOnKey = "{HOME}q";
    first->setText("");
    form.type("x");
    // {HOME} moves the caret before the already typed "x", so "q" lands in front: "qx".
    EXPECT_EQ(first->text(), "qx");
}

// A host handler that throws ends the user's action: the keys injected during it are dropped,
// never delivered to whatever has the focus at the user's next action.
TEST_F(FormTest, AHandlerThatThrowsDropsTheKeysInjectedDuringItsAction) {
    probe->injectOnKey = "{HOME}01";
    struct Case {
        const char* what;
        EventId id;
        int16_t keyCode;
    } cases[] = {{"KeyDown of the injected Home", EventId::KeyDown, vk::Home},
                 {"KeyUp of the typed key", EventId::KeyUp, 'X'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        first->setText("");
        after->setText("");
        // The handler throws only on the case's event and key code, leaving every other event to
        // pass.
        site->onEvent = [&c](EventId id, EventArgs& a) {
            if (id == c.id && a.KeyCode == c.keyCode) throw std::runtime_error("host failed");
        };
        form.setFocus(*first);
        EXPECT_THROW(form.type("x"), std::runtime_error);
        site->onEvent = nullptr;
        form.setFocus(*after);
        form.type("y");
        EXPECT_EQ(after->text(), "y");
        EXPECT_EQ(first->text(), "x");
    }
    // Queued outside any action, "k" survives the throwing action and is typed by deliverInjected,
    // giving "xk" after the earlier "x".
    form.injectKeys("k");  // queued by code outside any action: it stays
    site->onEvent = [](EventId, EventArgs&) { throw std::runtime_error("host failed"); };
    form.setFocus(*first);
    EXPECT_THROW(form.type("z"), std::runtime_error);
    site->onEvent = nullptr;
    form.deliverInjected();
    EXPECT_EQ(first->text(), "xk");
}

TEST_F(FormTest, LockedStopsClicksAndKeys) {
    form.setFocus(*first);
    probe->setLocked(true);
    form.type("abc");
    form.click(*second);
    EXPECT_EQ(first->text(), "");
    EXPECT_EQ(focusedName(), "txt(0)");
    EXPECT_TRUE(form.events().empty());
}

TEST_F(FormTest, UpperCaseMapping) {
    struct Case {
        int16_t in, out;
    } cases[] = {{'a', 'A'},   {'z', 'Z'},   {'A', 'A'},    {'1', '1'},     {'-', '-'},
                 {0xE9, 0xC9}, {0xF7, 0xF7}, {0xFF, 0x178}, {0x3B1, 0x391}, {0x451, 0x401}};
    for (const Case& c : cases)
        EXPECT_EQ(form.upperCase(c.in), c.out) << c.in;
}

TEST_F(FormTest, SizeChangesRaiseResizeOnlyWhenTheSizeChanges) {
    site->clearRecords();
    // Setting the current size again raises no resize, and a real change raises exactly one.
    site->setSize(site->width(), site->height());
    EXPECT_EQ(site->resizes(), 0);
    site->setSize(100, 200);
    EXPECT_EQ(site->resizes(), 1);
    // An unknown type name yields nullptr, while a second control named "probe" throws IndexError.
    EXPECT_EQ(form.create("NoSuchControl", "x"), nullptr);
    EXPECT_THROW(form.add<Probe>("probe"), IndexError);
}

}  // namespace
