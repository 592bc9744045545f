/*
 * Tests the control plumbing shared by the four controls. A memory property bag matches keys
 * regardless of letter case. A property loader gives each bad or missing key its default and keeps
 * going past a step that throws. A caption's access letter moves the focus into a control only
 * while that control is unlocked.
 */
#include "ryx/control.h"

#include <gtest/gtest.h>

#include "ryx/agency_selection.h"
#include "ryx/date_range.h"
#include "ryx/headless/form.h"
#include "ryx/policy_status.h"
#include "ryx/property_bag.h"
#include "ryx/range_selector.h"

using namespace ryx;

// Writing "Backcolor" after "BackColor" replaces the single entry and takes the newer spelling;
// reads fold case as well, and a missing key returns the default passed in.
TEST(PropertyBag, KeysMatchWithoutRegardToCaseAndKeepTheLastSpelling) {
    MemoryPropertyBag bag;
    bag.writeProperty("BackColor", int32_t{1}, int32_t{0});
    bag.writeProperty("Backcolor", int32_t{2}, int32_t{0});
    ASSERT_EQ(bag.entries().size(), 1u);
    EXPECT_EQ(bag.entries()[0].key, "Backcolor");
    EXPECT_EQ(bag.readProperty("BACKCOLOR", 0).toInt32(), 2);
    EXPECT_EQ(bag.readProperty("Missing", "def"), Variant("def"));
    // keysEqual compares whole keys, so a key that only starts with the other does not match.
    EXPECT_FALSE(keysEqual("Maxlength", "MaxLengthX"));
    EXPECT_TRUE(keysEqual("Maxlength", "MAXLENGTH"));
}

TEST(PropertyLoader, ABadValueCountsAsNoValueAndLoadingGoesOn) {
    MemoryPropertyBag bag;
    bag.writeProperty("A", "not a number", Variant());
    bag.putUnreadable("B", "an array");
    bag.writeProperty("C", int16_t{7}, Variant());
    // Every target starts at -1, so each one shows whether its callback ran and with what value.
    int a = -1, b = -1, c = -1, d = -1;
    PropertyLoader load(bag);
    load.key("A", 1, [&](const Variant& v) { a = v.toInt32(); });
    load.key("B", 2, [&](const Variant& v) { b = v.toInt32(); });
    // The WidgetError thrown here must not end the load: C and D are still read after it, C as 7
    // and the missing D as its default 4.
    load.step([&] { throw WidgetError("a widget refused"); });
    load.key("C", 3, [&](const Variant& v) { c = v.toInt32(); });
    load.key("D", 4, [&](const Variant& v) { d = v.toInt32(); });
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 7);
    EXPECT_EQ(d, 4);
}

// The letter that each frame caption marks puts the focus into the control's first box, while
// the control takes input; "&&" is a plain "&".
TEST(AccessLetters, EachCaptionsLetterPutsTheFocusInTheFirstBox) {
    // Each marked letter comes back in lower and upper case; "&&" is skipped as a literal
    // ampersand, and a trailing "&" with nothing after it marks no letter.
    EXPECT_EQ(Control::accessLetters("&Date Range"), "dD");
    EXPECT_EQ(Control::accessLetters("Fish && &Chips"), "cC");
    EXPECT_EQ(Control::accessLetters("No letter &"), "");

    headless::Form form;
    auto& before = form.addTextBox("before");
    auto& status = form.add<RYXPolicyStatus>("ps");
    auto& agencies = form.add<RYXAgencySelection>("ag");
    auto& dates = form.add<RYXDateRange>("dr");
    auto& range = form.add<RYXRangeSelector>("rs");
    range.setControlType("policyno");
    const struct {
        int16_t letter;
        Control& control;
        const char *site, *box;
    } cases[] = {{'T', status, "ps", "LstPolicyStatus"},
                 {'A', agencies, "ag", "LstAgMast"},
                 {'D', dates, "dr", "MskDate"},
                 {'R', range, "rs", "RYXT"}};
    for (const auto& c : cases) {
        const std::string_view box(c.box);
        // The date range and range selector boxes are looked up with index 0, the list boxes with
        // -1.
        headless::Node& first =
            form.site(c.site).node(box, box == "MskDate" || box == "RYXT" ? 0 : -1);
        // While locked, Alt plus the letter must leave the focus on the text box placed before the
        // controls.
        c.control.setLocked(true);
        form.setFocus(before);
        form.press(c.letter, shift::Alt);
        EXPECT_EQ(form.focused(), &before) << c.site;
        c.control.setLocked(false);
        // Once unlocked, the same key must land in the control's first box.
        form.press(c.letter, shift::Alt);
        EXPECT_EQ(form.focused(), &first) << c.site;
    }
}
