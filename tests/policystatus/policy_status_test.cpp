#include "ryx/policy_status.h"

#include <gtest/gtest.h>

#include "form_fixture.h"
#include "ryx/headless/form.h"
#include "ryx/headless/form_file.h"

using namespace ryx;
using namespace ryx::headless;
using ryx::testing::countEvents;

namespace {

class PolicyStatusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        before = &form.addTextBox("txtBefore");
        ps = &form.add<RYXPolicyStatus>("ps", 2905, 1580);
        after = &form.addTextBox("txtAfter");
        site = &form.site("ps");
        list = &site->child<HListBox>("LstPolicyStatus");
        all = &site->child<HCheckBox>("ChkAll");
        frame = &site->child<HFrame>("fraPolicyStatus");
        form.clearEvents();
    }

    void pick(std::initializer_list<int> rows) {
        for (int r : rows)
            form.clickRow(*list, r);
    }
    std::vector<int> selectedRows() const { return ryx::testing::pickedRows(*list); }
    int clicks() const { return countEvents(form, "ps", EventId::Click); }

    Form form;
    RYXPolicyStatus* ps = nullptr;
    Site* site = nullptr;
    HListBox* list = nullptr;
    HCheckBox* all = nullptr;
    HFrame* frame = nullptr;
    HTextBox *before = nullptr, *after = nullptr;
};

// Rows are given as a string of row numbers: "03" picks rows 0 and 3.
TEST_F(PolicyStatusTest, CriterionTextsInBothSyntaxes) {
    struct Case {
        const char* rows;
        bool checkAll;
        const char *formula, *plain, *setting;
    } cases[] = {
        {"", false, "+", "+", ""},
        {"03", false, R"(["I","F"])", "I,F", "IF"},
        {"147", false, R"(["L","S","R"])", "L,S,R", "LS"},
        {"2", false, R"(["P"])", "P", "R"},
        {"7", false, R"(["R"])", "R", ""},
        {"0123456", false, R"(["I","L","P","F","S","M","D"])", "I,L,P,F,S,M,D", "+"},
        {"01234567", false, R"(["I","L","P","F","S","M","D","R"])", "I,L,P,F,S,M,D,R", "+"},
        {"", true, "+", "+", "+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        Form f;
        auto& control = f.add<RYXPolicyStatus>("ps", 2905, 1580);
        for (const char* r = c.rows; *r; ++r)
            f.clickRow(f.site("ps").child<HListBox>("LstPolicyStatus"), *r - '0');
        if (c.checkAll) f.click(f.site("ps").child<HCheckBox>("ChkAll"));
        EXPECT_EQ(control.ReturnedText(), c.formula);
        control.setCrystalStyle(false);
        EXPECT_EQ(control.ReturnedText(), c.plain);
        EXPECT_EQ(control.DefaultSetting(), Variant(c.setting));
        std::string picked;  // the same statuses in no syntax
        for (const RYXPolicyStatus::Status& status : control.pickedStatuses())
            picked += std::string(picked.empty() ? "" : ",") + std::string(status.code);
        EXPECT_EQ(picked, c.plain == std::string("+") ? "" : c.plain);
    }
}

TEST_F(PolicyStatusTest, DefaultSettingRestoresASelection) {
    struct Case {
        Variant value;
        const char *before, *rows;
        int16_t checked;
        int32_t current = 0;
    } cases[] = {
        {"IF", "", "03", 0},
        {"IF", "5", "035", 0},  // selecting never clears a row
        {"il", "", "", 0},      // letters are case-sensitive
        {"XDZ", "", "6", 0},    // unknown letters are passed over
        {"R", "", "2", 0},      // R is "Reduced PaidUp", not "Record"
        {"+", "", "01234567", 1},
        {"ABCDEFG", "", "01234567", 1},  // any seven characters mean all
        {Variant(int16_t{5}), "", "", 0},
        {Variant(), "", "", 0},
        {std::string(255, 'M'), "", "5", 0},
        {std::string(256, 'I'), "", "", 0, -1},  // an overflow, and nothing selected
    };
    for (const Case& c : cases) {
        Form f;
        auto& control = f.add<RYXPolicyStatus>("ps", 2905, 1580);
        auto& l = f.site("ps").child<HListBox>("LstPolicyStatus");
        for (const char* r = c.before; *r; ++r)
            f.clickRow(l, *r - '0');
        SCOPED_TRACE(c.value.toString());
        if (c.current < 0)
            EXPECT_THROW(control.setDefaultSetting(c.value), OverflowError);
        else
            control.setDefaultSetting(c.value);
        std::string rows;
        for (int r : ryx::testing::pickedRows(l))
            rows += static_cast<char>('0' + r);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(f.site("ps").child<HCheckBox>("ChkAll").value(), c.checked);
        EXPECT_EQ(l.listIndex(), c.current);
    }
}

TEST_F(PolicyStatusTest, AllPoliciesSelectsEveryRowAndARowClickUnchecksItOnce) {
    ps->setDefaultSetting("IF");
    EXPECT_EQ(clicks(), 3);  // row 0, row 3, and the current row
    form.clearEvents();
    form.click(*all);
    EXPECT_EQ(selectedRows().size(), 8u);
    // Every row is selected and row 0 is current already: the list reports no change, so the
    // box stays checked.
    ps->setDefaultSetting("IF");
    EXPECT_EQ(all->value(), 1);
    EXPECT_EQ(clicks(), 0);  // neither the box nor the setting raised a Click
    form.click(*all);        // unchecking it leaves every row selected
    EXPECT_EQ(all->value(), 0);
    EXPECT_EQ(ps->ReturnedText(), R"(["I","L","P","F","S","M","D","R"])");

    form.click(*all);
    form.clickRow(*list, 4);
    EXPECT_EQ(all->value(), 0);
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(list->selected(4));
    EXPECT_EQ(selectedRows().size(), 7u);  // the box's handler did not run again
}

TEST_F(PolicyStatusTest, AThrowingHostHandlerLeavesTheControlWorking) {
    int calls = 0;
    site->onEvent = [&](EventId id, EventArgs&) {
        if (id == EventId::Click && ++calls == 1) throw std::runtime_error("host failed");
    };
    form.click(*all);
    EXPECT_THROW(form.clickRow(*list, 1), std::runtime_error);
    EXPECT_EQ(all->value(), 0);
    form.click(*all);  // the box's handler is not blocked by a guard left set
    EXPECT_EQ(selectedRows().size(), 8u);
    form.clickRow(*list, 2);
    EXPECT_EQ(all->value(), 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(PolicyStatusTest, EnterAndArrowsMoveTheFocusAlongTheTabOrder) {
    form.setFocus(*before);
    form.tab();
    ASSERT_EQ(form.focused(), list);
    form.type(" ");  // Space straight after Tab picks the first row, where the caret stands
    EXPECT_EQ(ps->DefaultSetting(), Variant("I"));
    EXPECT_EQ(list->listIndex(), 0);
    form.type(" ");
    EXPECT_EQ(ps->DefaultSetting(), Variant(""));
    form.clearEvents();
    form.press(vk::Return);  // Enter in the list: to the check box, never into the list
    EXPECT_EQ(form.focused(), all);
    ASSERT_EQ(countEvents(form, "ps", EventId::KeyPress), 1);
    EXPECT_EQ(form.events()[1].args.KeyAscii, 13);  // the host sees the Enter first
    form.press(vk::Up);                             // Up on the check box: back to the list
    EXPECT_EQ(form.focused(), list);
    form.tab();
    form.press(vk::Down);
    EXPECT_EQ(form.focused(), after);
    form.shiftTab();
    form.press(vk::Return);  // Enter on the check box: on to the next control, box unchanged
    EXPECT_EQ(form.focused(), after);
    EXPECT_EQ(all->value(), 0);

    form.clearEvents();
    form.focusControl(*site);  // Enter on the surface moves on, and the host sees the key
    form.press(vk::Return);
    EXPECT_EQ(form.focused(), after);
    EXPECT_EQ(ryx::testing::eventNumbers(form, "ps"), (std::vector<int>{4, 5, 6}));
    form.setFocus(*before);
    form.accessKey(*site, 13);  // the host passes Enter as an access key
    EXPECT_EQ(form.focused(), list);

    // A host handler that zeroes the key stops the move.
    site->onEvent = [](EventId id, EventArgs& a) {
        if (id == EventId::KeyPress && a.KeyAscii == 13) a.KeyAscii = 0;
        if (id == EventId::KeyDown && a.KeyCode == vk::Up) a.KeyCode = 0;
    };
    form.setFocus(*list);
    form.press(vk::Return);
    EXPECT_EQ(form.focused(), list);
    form.setFocus(*all);
    form.press(vk::Up);
    EXPECT_EQ(form.focused(), all);
}

TEST_F(PolicyStatusTest, WhichChildEventsReachTheHost) {
    form.setFocus(*list);
    form.press('A');
    form.mouseMove(*list, 1, 2, 30.f, 40.f);
    form.doubleClick(*list);
    EXPECT_EQ(ryx::testing::eventNumbers(form, "ps"), (std::vector<int>{4, 5, 6, 8, 7, 2, 9}));
    const auto& move = form.events()[3].args;  // this control's events carry no index
    EXPECT_TRUE(move.Button == 1 && move.Shift == 2 && move.X == 30.f && move.Index.isEmpty());

    form.clearEvents();
    form.setFocus(*all);
    form.press('B');  // KeyDown only: the box's key press and key up stay inside
    form.mouseDown(*all, 1, 0, 0, 0);
    EXPECT_EQ(ryx::testing::eventNumbers(form, "ps"), (std::vector<int>{4}));
}

TEST_F(PolicyStatusTest, LockedTakesNoInputWithoutGreyingAndDisabledGreys) {
    ps->setLocked(true);
    form.clickRow(*list, 1);
    form.click(*all);
    EXPECT_TRUE(selectedRows().empty());
    EXPECT_EQ(all->value(), 0);
    EXPECT_TRUE(list->isEnabled() && all->isEnabled() && frame->isEnabled());
    form.setFocus(*before);
    form.tab();
    EXPECT_EQ(form.focused(), after);  // the tab order passes over a locked control
    ps->setLocked(false);
    form.clickRow(*list, 1);
    EXPECT_EQ(selectedRows(), std::vector<int>{1});

    form.clearEvents();
    ps->setEnabled(false);
    EXPECT_FALSE(frame->isEnabled() || list->isEnabled() || all->isEnabled());
    list->setEnabled(true);  // the host changes a child directly
    EXPECT_FALSE(ps->Enabled());
    form.clickRow(*list, 2);  // the disabled frame passes no input on
    EXPECT_EQ(selectedRows(), std::vector<int>{1});
    form.click(*all);
    ps->setDefaultSetting("IF");  // code changes work, and raise no Click
    EXPECT_EQ(selectedRows(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(clicks(), 0);
}

TEST_F(PolicyStatusTest, ResizeKeepsTheMinimumWidthAndFollowsTheHeight) {
    struct Case {
        Twips width, height;
        Twips controlWidth, frameWidth, listWidth, frameHeight;
    } cases[] = {
        {1000, 1580, 2905, 2805, 2445, 1530}, {4000, 2000, 4000, 3900, 3540, 1950},
        {2905, 51, 2905, 2805, 2445, 1},      {3000, 50, 3000, 2900, 2540, 0},
        {3000, 10, 3000, 2900, 2540, 0},
    };
    for (const Case& c : cases) {
        form.site("ps").resizeByHost(c.width, c.height);
        EXPECT_EQ(site->width(), c.controlWidth);
        EXPECT_EQ(frame->widthSize(), c.frameWidth);
        EXPECT_EQ(list->widthSize(), c.listWidth);
        EXPECT_EQ(frame->heightSize(), c.frameHeight);
    }
}

TEST_F(PolicyStatusTest, SettersNotifyTheHostAndEveryKeySurvivesSaveAndReload) {
    ryx::testing::TempFolder tmp;
    site->clearRecords();
    ps->setBackColor(0x00112233);
    ps->setTitleColor(0x00445566);
    ps->setForeColor(0x00778899);
    ps->setCrystalStyle(false);
    ps->setLocked(true);
    ps->setEnabled(false);
    ps->setDefaultSetting("I");  // not saved: a host restores selections through DefaultSetting
    EXPECT_EQ(site->notifications(),
              (std::vector<std::string>{"BackColor", "Titlecolor", "ForeColor", "CrystalStyle",
                                        "Locked", "Enabled"}));
    EXPECT_EQ(all->backColor(), 0x00112233);  // BackColor paints the check box too
    EXPECT_EQ(list->backColor(), 0x00778899);
    (void)ps->ReturnedText();  // saved, but a reload selects nothing from it
    saveForm(form, tmp / "form.json");

    Form loaded;
    loadForm(loaded, tmp / "form.json");
    auto& again = dynamic_cast<RYXPolicyStatus&>(loaded.site("ps").control());
    EXPECT_EQ(formToJson(loaded), formToJson(form));
    EXPECT_EQ(loaded.site("ps").child<HCheckBox>("ChkAll").backColor(), 0x00112233);
    EXPECT_EQ(again.ForeColor(), 0x00778899);  // a designer's list colour survives
    EXPECT_TRUE(again.Locked() && !again.Enabled() && !again.CrystalStyle());
    EXPECT_EQ(again.ReturnedText(), "+");

    // Keys match in any case; a missing one ("Forecolor") loads its default.
    loadFormJson(loaded, R"({"format": "ryx-form/1", "controls": {"ps": {"type":
        "RYXPolicyStatus", "properties": {"TITLECOLOR": 255, "Locked": -1, "crystalstyle": 0}}}})",
                 "inline");
    EXPECT_EQ(again.TitleColor(), 255);
    EXPECT_TRUE(again.Locked() && !again.CrystalStyle());  // -1 is True
    EXPECT_EQ(again.ForeColor(), 0x00E6FEFF);
}

}  // namespace
