#include "date_range_fixture.h"
#include "date_sessions.h"

namespace {

// ---- typing --------------------------------------------------------------------------------

TEST_F(DateRangeTest, SlashCompletesTheDayOrMonthAndTypingOverwrites) {
    const char* cases[][3] = {{"", "1/5/2000", "01/05/2000"},
                              {"", "15/05/2000", "15/05/2000"},
                              {"", "15052000", "15/05/2000"},
                              {"", "/", "01/__/____"},
                              {"", "45/", kEmpty},
                              {"", "12/13/", "12/__/____"},
                              {"", "15/05/20/01", "15/05/2001"},
                              {"", "1/5/20001", "01/05/2000"},
                              {"", "31/1/99", "31/01/99__"},
                              {"", "3/11/", "03/11/____"},
                              {"28/02/2001", "10", "10/02/2001"}};
    for (auto [old, typed, text] : cases) {
        dr->setStartDate(old);
        typeInto(*start, typed);
        EXPECT_EQ(start->text(), text) << typed;
    }
}

// A date typed or pasted over a filled box is the date typed, whether the clerk tabbed in (the
// box is selected), selected it all, or clicked at the start of a field; an empty box behaves
// as it always has.
TEST_F(DateRangeTest, ADateTypedOverAFilledBoxIsTheDateTyped) {
    enum Start {
        Empty,
        Tabbed,
        SelectAll,
        DoubleClick,
        ClickedAtDay,
        ClickedAtMonth,
        ClickedAtYear
    };
    struct Case {
        Start from;
        const char *typed, *result;
    } cases[] = {{Empty, "1/4/2001", "01/04/2001"},
                 {Empty, "1/4/01", "01/04/2001"},
                 {Empty, "15/5", "01/08/2001"},  // no year: the default start
                 {Tabbed, "1/4/2001", "01/04/2001"},
                 {Tabbed, "01/04/2001", "01/04/2001"},
                 {Tabbed, "1/4/01", "01/04/2001"},
                 {Tabbed, "01042001", "01/04/2001"},
                 {SelectAll, "1/4/01", "01/04/2001"},
                 {DoubleClick, "01042001", "01/04/2001"},
                 {ClickedAtDay, "1/4/2001", "01/04/2001"},
                 {ClickedAtDay, "01/04/2001", "01/04/2001"},
                 {ClickedAtDay, "1/4/01", "01/04/2001"},
                 {ClickedAtDay, "01042001", "01/04/2001"},
                 {ClickedAtDay, "15/5", "15/05/1999"},
                 {ClickedAtDay, "7", "07/12/1999"},
                 {ClickedAtMonth, "4/01", "28/04/2001"},
                 {ClickedAtMonth, "2/", "28/02/1999"},
                 {ClickedAtYear, "01", "28/12/2001"},
                 {ClickedAtYear, "2002", "28/12/2002"}};
    for (bool paste : {false, true}) {
        for (const Case& c : cases) {
            dr->setStartDate(c.from == Empty ? "" : "28/12/1999");
            form.setFocus(*before);
            if (c.from == Empty || c.from == Tabbed) form.tab();
            if (c.from == SelectAll) {
                form.tab();
                start->setSelStart(4);
                form.press('A', shift::Ctrl);
            }
            if (c.from == DoubleClick) form.doubleClick(*start);
            if (c.from >= ClickedAtDay) {
                form.click(*start);
                start->setSelStart(c.from == ClickedAtDay ? 0 : c.from == ClickedAtMonth ? 3 : 6);
            }
            if (paste) {
                form.setClipboard(c.typed);
                form.press('V', shift::Ctrl);
            } else {
                form.type(c.typed);
            }
            form.tab();
            EXPECT_EQ(start->text(), c.result) << c.from << " " << c.typed << " " << paste;
        }
    }
}

TEST_F(DateRangeTest, EnterStaysAndArrowsMoveTheFocus) {
    form.setFocus(*end);
    form.press(vk::Return);
    EXPECT_EQ(form.focused(), end);
    ASSERT_EQ(ryx::testing::eventNumbers(form, "dr"), (std::vector<int>{4, 5}));
    EXPECT_EQ(form.events()[1].args.KeyAscii, 13);  // the host sees the Enter first
    EXPECT_EQ(form.events()[1].args.Index, Variant(int16_t{1}));

    form.press(vk::Up);
    EXPECT_EQ(form.focused(), start);
    form.press(vk::Up);
    EXPECT_EQ(form.focused(), before);
    form.setFocus(*start);
    form.keys("{DOWN}{DOWN}");
    EXPECT_EQ(form.focused(), after);
    form.focusControl(*site);  // Enter on the surface moves on
    form.press(vk::Return);
    EXPECT_EQ(form.focused(), after);
}

TEST_F(DateRangeTest, TheHostSeesEachKeyFirstAndMayChangeIt) {
    site->onEvent = [](EventId id, EventArgs& a) {
        if (id != EventId::KeyPress) return;
        if (a.KeyAscii == '/')
            a.KeyAscii = 0;
        else if (a.KeyAscii == '-')
            a.KeyAscii = '/';
    };
    typeInto(*start, "5-6-2001");
    EXPECT_EQ(start->text(), "05/06/2001");
    dr->setStartDate("");
    typeInto(*start, "5/06");  // a zeroed key: no rule at all
    EXPECT_EQ(start->text(), "50/6_/____");
}

TEST_F(DateRangeTest, ControlKeysActOnTheWholeSelection) {
    dr->setStartDate("15/08/2001");
    form.setFocus(*start);
    start->setSelLength(10);
    form.press('X', shift::Ctrl);
    EXPECT_EQ(start->text(), kEmpty);
}

// Key characters from 0x8000 on (a full-width letter, Hangul) are negative numbers; they are
// typed keys all the same, which the box refuses as it refuses 'A'.
TEST_F(DateRangeTest, AKeyTypedFromTheUpperHalfOfTheCodesIsTypingAsAnyOther) {
    for (int32_t at : {0, 1, 4}) {
        std::string asForA;
        for (const char* key : {"A", "\xEF\xBC\xA1", "\xEA\xB0\x80"}) {
            dr->setStartDate("15/08/2001");
            form.click(*start);
            start->setSelStart(at);
            form.type(key);
            form.press(vk::Back);  // takes what the typing help selected, or the digit before
            const std::string left = start->text() + " at " + std::to_string(start->selStart());
            if (asForA.empty()) asForA = left;
            EXPECT_EQ(left, asForA) << key << " typed at " << at;
        }
    }
}

// Whatever the clerk types or picks, in whichever order the boxes take dates, whenever the host
// reads, and wherever the financial year starts, the host gets real days, an end that is not before
// the start, and a blank date only where AllowBlank allows one.
TEST(DateRangeSessions, EveryReadGivesAUsablePeriod) {
    for (const RYXDtRgDateOrder order : kDateOrders) {
        Clerk clerk(20011, order);
        auto check = [](const RYXDateRange& dr, const std::pair<Variant, Variant>& read,
                        const std::string& story) {
            const auto& [from, to] = read;
            const std::optional<CivilDate> s =
                from.isEmpty() ? std::nullopt : dateOf(from.toString());
            const std::optional<CivilDate> e = to.isEmpty() ? std::nullopt : dateOf(to.toString());
            ASSERT_EQ(s.has_value(), !from.isEmpty()) << story;
            ASSERT_EQ(e.has_value(), !to.isEmpty()) << story;
            ASSERT_FALSE(s && e && earlier(*e, *s)) << story;
            if (dr.DateStyle() > 3) return;  // a style without a period has no default dates
            ASSERT_TRUE(s || (dr.AllowBlank() & 1)) << story;
            ASSERT_TRUE(e || (dr.AllowBlank() & 2)) << story;
        };
        for (int round = 0; round < 3000; ++round) {
            Desk desk(clerk.day());
            RYXDateRange& dr = *desk.dr;
            dr.setDateStyle(clerk.pick(5));
            dr.setAllowBlank(clerk.pick(4));
            dr.setFinancialYearStart(1 + clerk.pick(12));
            dr.setCrystalStyle(false);
            dr.setDateOrder(order);
            std::string story =
                "order " + std::to_string(dr.DateOrder()) + " " + formatDate(desk.form.today()) +
                " " + std::to_string(dr.DateStyle()) + "/" + std::to_string(dr.AllowBlank()) +
                " from month " + std::to_string(dr.FinancialYearStart());
            desk.form.setFocus(*desk.before);
            for (int step = 0; step < 6; ++step)
                if (const auto read = take(desk, clerk.next(), story)) check(dr, *read, story);
            desk.form.setFocus(*desk.after);
            check(dr, {dr.StartDate(), dr.EndDate()}, story + " left");
        }
    }
}

// A form saved before the financial year could start in another month loads as April to
// March: the same steps on a control set to start in April and on one loaded without the key
// give the same boxes and the same reads, under every style and blank setting.
TEST(DateRangeSessions, AFormWithoutTheKeyRunsAsAprilToMarch) {
    Clerk clerk(4242);
    for (int round = 0; round < 1000; ++round) {
        const CivilDate today = clerk.day();
        const int style = clerk.pick(5), allowBlank = clerk.pick(4);
        const int month = clerk.pick(2) ? 0 : clerk.pick(13);
        Desk set(today);
        set.dr->setDateStyle(style);
        set.dr->setAllowBlank(allowBlank);
        set.dr->setMonth(month);
        set.dr->setFinancialYearStart(1 + clerk.pick(12));
        set.dr->setFinancialYearStart(4);
        Desk loaded(today, R"({"format": "ryx-form/1", "controls": {"dr": {"type": "RYXDateRange",
            "properties": {"DateStyle": )" +
                               std::to_string(style) + R"(, "AllowBlank": )" +
                               std::to_string(allowBlank) + R"(, "Month": )" +
                               std::to_string(month) + "}}}}");
        std::string story = formatDate(today) + " " + std::to_string(style) + "/" +
                            std::to_string(allowBlank) + " month " + std::to_string(month);
        for (Desk* desk : {&set, &loaded})
            desk->form.setFocus(*desk->before);
        for (int n = 0; n < 8; ++n) {
            const Step step = n == 7 ? Step() : clerk.next();
            std::string told;
            const auto a = take(set, step, story);
            const auto b = take(loaded, step, told);
            ASSERT_EQ(a, b) << story;
            ASSERT_EQ(set.box[0]->text() + set.box[1]->text(),
                      loaded.box[0]->text() + loaded.box[1]->text())
                << story;
        }
    }
}

}  // namespace
