#include "date_range_fixture.h"

namespace {

// ---- the edges of the calendar -------------------------------------------------------------

// A box holds the years 1000 to 9999: a period reaching past either end is cut there, so a
// date that may not be blank gets the period's last (or first) day a box can show.
TEST_F(DateRangeTest, APeriodPastTheYearsABoxHoldsEndsAtTheLastDayItHolds) {
    struct Case {
        int style, financialYearStart;
        CivilDate today;
        const char *start, *end, *startRead, *endRead;
    } cases[] = {{3, 4, {2001, 8, 15}, "15/08/9999", "", "15/08/9999", "31/12/9999"},
                 {3, 7, {2001, 8, 15}, "15/07/9999", "", "15/07/9999", "31/12/9999"},
                 {3, 12, {2001, 8, 15}, "31/12/9999", "", "31/12/9999", "31/12/9999"},
                 {3, 1, {2001, 8, 15}, "15/08/9999", "", "15/08/9999", "31/12/9999"},
                 {3, 4, {2001, 8, 15}, "15/02/9999", "", "15/02/9999", "31/03/9999"},
                 {3, 4, {2001, 8, 15}, "15/08/9999", "31/12/9999", "15/08/9999", "31/12/9999"},
                 {2, 4, {2001, 8, 15}, "15/08/9999", "", "15/08/9999", "31/12/9999"},
                 {3, 4, {9999, 8, 15}, "", "", "01/04/9999", "31/12/9999"},
                 {3, 4, {1000, 2, 15}, "", "", "01/01/1000", "31/03/1000"},
                 {3, 12, {1000, 11, 15}, "", "", "01/01/1000", "30/11/1000"},
                 {3, 4, {2001, 8, 15}, "15/02/1000", "20/08/1000", "15/02/1000", "31/03/1000"},
                 {3, 4, {2001, 8, 15}, "01/01/1000", "", "01/01/1000", "31/03/1000"}};
    for (const Case& c : cases) {
        Desk d(c.today);
        d.dr->setDateStyle(c.style);
        d.dr->setFinancialYearStart(c.financialYearStart);
        d.dr->setCrystalStyle(false);
        d.dr->setStartDate(c.start);
        d.dr->setEndDate(c.end);
        const std::string story = std::string(c.start) + " .. " + c.end + " from month " +
                                  std::to_string(c.financialYearStart);
        if (*c.start && *c.end) {  // the end box's own rule moves the end, never clears it
            d.form.setFocus(*d.box[1]);
            d.form.setFocus(*d.box[0]);
            EXPECT_EQ(d.box[1]->text(), c.endRead) << story;
        }
        EXPECT_EQ(d.dr->StartDate(), Variant(c.startRead)) << story;
        EXPECT_EQ(d.dr->EndDate(), Variant(c.endRead)) << story;
    }
}

// The settings and the dates a clerk leaves in the boxes near an edge of the calendar.
struct EdgeCase {
    int year, style, allowBlank, firstMonth;
    int startMonth, endMonth;  // the 15th (start) or the 20th (end) of it; 0 for a blank box
};

// What is wrong with the period the host reads once the focus has left the control; empty when
// it is two dates of one period, the end not before the start, or a blank AllowBlank allows.
std::string unusablePeriod(const EdgeCase& c) {
    Desk d({c.year, c.startMonth == 0 ? 2 : c.startMonth, 15});
    RYXDateRange& dr = *d.dr;
    dr.setDateStyle(c.style);
    dr.setAllowBlank(c.allowBlank);
    dr.setFinancialYearStart(c.firstMonth);
    dr.setCrystalStyle(false);
    dr.setStartDate(c.startMonth ? formatDate({c.year, c.startMonth, 15}) : "");
    dr.setEndDate(c.endMonth ? formatDate({c.year, c.endMonth, 20}) : "");
    d.form.setFocus(*d.box[1]);
    d.form.setFocus(*d.after);
    const Variant from = dr.StartDate(), to = dr.EndDate();
    const auto s = dateOf(from.toString()), e = dateOf(to.toString());
    if (s.has_value() == from.isEmpty() || e.has_value() == to.isEmpty()) return "not a date";
    if (!s && !(c.allowBlank & 1)) return "a blank start";
    if (!e && !(c.allowBlank & 2)) return "a blank end";
    if (!s || !e) return "";
    if (earlier(*e, *s)) return "an end before the start";
    const bool inOnePeriod =
        c.style == 1   ? s->year == e->year && s->month == e->month
        : c.style == 2 ? s->year == e->year
        : c.style == 3 ? financialYear(*s, c.firstMonth) == financialYear(*e, c.firstMonth)
                       : true;
    return inOnePeriod ? "" : from.toString() + " .. " + to.toString() + " in two periods";
}

// Near either edge of the calendar, under every style, blank setting and first month of the
// financial year, whatever start and end the clerk leaves (blank, or in months before, at and
// after the first month of the financial year), the host reads a usable period.
TEST(DateRangeSessions, EveryReadNearTheEdgesOfTheCalendarGivesAUsablePeriod) {
    for (const int year : {1000, 9999})
        for (int style = 0; style <= 3; ++style)
            for (int allowBlank = 0; allowBlank <= 3; ++allowBlank)
                for (int first = 1; first <= 12; ++first) {
                    const int before = std::max(1, first - 1);
                    const std::pair<int, int> boxes[] = {
                        {0, 0},          {first, 0},      {12, 0}, {before, 0},
                        {before, first}, {first, before}, {1, 12}, {before, 12}};
                    for (const auto& [startMonth, endMonth] : boxes) {
                        const EdgeCase c{year, style, allowBlank, first, startMonth, endMonth};
                        ASSERT_EQ(unusablePeriod(c), "")
                            << "year " << year << ", style " << style << "/" << allowBlank
                            << " from month " << first << ", start month " << startMonth
                            << ", end month " << endMonth;
                    }
                }
}

// ---- preset periods ------------------------------------------------------------------------

// Each preset seen from a few days, for financial years starting in January, April, July,
// August and October, and which of them each DateStyle takes: M this month, m last month,
// Q this quarter, q last quarter, F this financial year, f last financial year, Y year to
// date, T financial year to date, "." where the style refuses it. Style 0 takes every one,
// a style above 3 none. A refused period changes nothing.
TEST_F(DateRangeTest, PresetPeriodsAroundFixedDaysUnderEveryStyle) {
    struct Case {
        CivilDate today;
        int financialYearStart;
        std::array<const char*, 8> periods;
        std::array<const char*, 3> accepted;  // by DateStyle 1, 2 and 3
    } cases[] = {
        {{2001, 4, 30},
         4,
         {"01/04/2001 30/04/2001", "01/03/2001 31/03/2001", "01/04/2001 30/06/2001",
          "01/01/2001 31/03/2001", "01/04/2001 31/03/2002", "01/04/2000 31/03/2001",
          "01/01/2001 30/04/2001", "01/04/2001 30/04/2001"},
         {"Mm.....T", "MmQq..YT", "MmQqFf.T"}},
        {{2000, 3, 31},
         4,
         {"01/03/2000 31/03/2000", "01/02/2000 29/02/2000", "01/01/2000 31/03/2000",
          "01/10/1999 31/12/1999", "01/04/1999 31/03/2000", "01/04/1998 31/03/1999",
          "01/01/2000 31/03/2000", "01/04/1999 31/03/2000"},
         {"Mm......", "MmQq..Y.", "MmQqFfYT"}},
        {{2004, 2, 29},
         7,
         {"01/02/2004 29/02/2004", "01/01/2004 31/01/2004", "01/01/2004 31/03/2004",
          "01/10/2003 31/12/2003", "01/07/2003 30/06/2004", "01/07/2002 30/06/2003",
          "01/01/2004 29/02/2004", "01/07/2003 29/02/2004"},
         {"Mm......", "MmQq..Y.", "MmQqFfYT"}},
        {{2001, 1, 1},
         1,
         {"01/01/2001 31/01/2001", "01/12/2000 31/12/2000", "01/01/2001 31/03/2001",
          "01/10/2000 31/12/2000", "01/01/2001 31/12/2001", "01/01/2000 31/12/2000",
          "01/01/2001 01/01/2001", "01/01/2001 01/01/2001"},
         {"Mm....YT", "MmQqFfYT", "MmQqFfYT"}},
        {{2001, 12, 31},
         10,
         {"01/12/2001 31/12/2001", "01/11/2001 30/11/2001", "01/10/2001 31/12/2001",
          "01/07/2001 30/09/2001", "01/10/2001 30/09/2002", "01/10/2000 30/09/2001",
          "01/01/2001 31/12/2001", "01/10/2001 31/12/2001"},
         {"Mm......", "MmQq..YT", "MmQqFf.T"}},
        {{2002, 1, 15},
         8,  // the quarter from November to January crosses the calendar year
         {"01/01/2002 31/01/2002", "01/12/2001 31/12/2001", "01/11/2001 31/01/2002",
          "01/08/2001 31/10/2001", "01/08/2001 31/07/2002", "01/08/2000 31/07/2001",
          "01/01/2002 15/01/2002", "01/08/2001 15/01/2002"},
         {"Mm....Y.", "Mm.q..Y.", "MmQqFfYT"}},
        // At the edges of what a box holds a period is cut there; "" is one wholly past them,
        // which every style refuses.
        {{9999, 8, 15},
         8,
         {"01/08/9999 31/08/9999", "01/07/9999 31/07/9999", "01/08/9999 31/10/9999",
          "01/05/9999 31/07/9999", "01/08/9999 31/12/9999", "01/08/9998 31/07/9999",
          "01/01/9999 15/08/9999", "01/08/9999 15/08/9999"},
         {"Mm.....T", "MmQqF.YT", "MmQqFf.T"}},
        {{9999, 12, 31},
         2,  // this quarter runs from November to January
         {"01/12/9999 31/12/9999", "01/11/9999 30/11/9999", "01/11/9999 31/12/9999",
          "01/08/9999 31/10/9999", "01/02/9999 31/12/9999", "01/02/9998 31/01/9999",
          "01/01/9999 31/12/9999", "01/02/9999 31/12/9999"},
         {"Mm......", "MmQqF.YT", "MmQqFf.T"}},
        {{1000, 1, 1},
         4,
         {"01/01/1000 31/01/1000", "", "01/01/1000 31/03/1000", "", "01/01/1000 31/03/1000", "",
          "01/01/1000 01/01/1000", "01/01/1000 01/01/1000"},
         {"M.....YT", "M.Q.F.YT", "M.Q.F.YT"}},
        {{1000, 3, 31},
         4,
         {"01/03/1000 31/03/1000", "01/02/1000 28/02/1000", "01/01/1000 31/03/1000", "",
          "01/01/1000 31/03/1000", "", "01/01/1000 31/03/1000", "01/01/1000 31/03/1000"},
         {"Mm......", "MmQ.F.YT", "MmQ.F.YT"}},
        {{1000, 5, 10},
         4,
         {"01/05/1000 31/05/1000", "01/04/1000 30/04/1000", "01/04/1000 30/06/1000",
          "01/01/1000 31/03/1000", "01/04/1000 31/03/1001", "01/01/1000 31/03/1000",
          "01/01/1000 10/05/1000", "01/04/1000 10/05/1000"},
         {"Mm......", "MmQq.fYT", "MmQqFf.T"}},
    };
    const std::string all = "MmQqFfYT";
    dr->setCrystalStyle(false);
    for (const Case& c : cases) {
        form.setToday(c.today);
        dr->setFinancialYearStart(c.financialYearStart);
        for (int style = 0; style <= 4; ++style) {
            SCOPED_TRACE(formatDate(c.today) + " from month " +
                         std::to_string(c.financialYearStart) + ", style " + std::to_string(style));
            dr->setDateStyle(style);
            std::string accepted = style == 0   ? all
                                   : style == 4 ? std::string(8, '.')
                                                : c.accepted[style - 1];
            for (size_t i = 0; i < kPeriods.size(); ++i)
                if (*c.periods[i] == '\0') accepted[i] = '.';
            std::string offered(8, '.');
            for (RYXDtRgPeriod p : dr->AcceptedPeriods())
                offered[static_cast<size_t>(p)] = all[static_cast<size_t>(p)];
            EXPECT_EQ(offered, accepted);
            for (size_t i = 0; i < kPeriods.size(); ++i) {
                setUp(style, 0, "28/02/1999", "");
                site->clearRecords();
                if (accepted[i] == '.') {
                    const std::string why = ryx::testing::errorOf<InvalidValueError>(
                        [&] { dr->SelectPeriod(kPeriods[i]); });
                    EXPECT_EQ(why.find("a year a date box cannot hold") != std::string::npos,
                              *c.periods[i] == '\0')
                        << all[i] << ": " << why;
                    EXPECT_EQ(start->text() + end->text(), std::string("28/02/1999") + kEmpty);
                    EXPECT_TRUE(site->notifications().empty());
                    continue;
                }
                dr->SelectPeriod(kPeriods[i]);
                EXPECT_EQ(site->notifications(),
                          (std::vector<std::string>{"StartDate", "EndDate"}));
                // The style's rules keep an accepted period as it is.
                EXPECT_EQ(dr->EndDate().toString() + " " + dr->StartDate().toString(),
                          std::string(c.periods[i]).substr(11) + " " +
                              std::string(c.periods[i]).substr(0, 10))
                    << all[i];
            }
        }
    }
}

TEST_F(DateRangeTest, TheDateBoxMenuOffersTheAcceptedPeriodsWhileTheControlTakesInput) {
    dr->setDateStyle(1);
    EXPECT_EQ(dr->menuCommands("MskDate", 1),
              (std::vector<std::string>{"This month", "Last month"}));
    dr->runMenuCommand("MskDate", 1, "Last month");
    EXPECT_EQ(start->text() + " " + end->text(), "01/07/2001 31/07/2001");
    EXPECT_TRUE(
        ryx::testing::mentions(ryx::testing::errorOf<InvalidValueError>(
                                   [&] { dr->SelectPeriod(RYXDtRgPeriod::RYXDtRgLastQuarter); }),
                               {"\"Last quarter\" (01/04/2001 to 30/06/2001)", "DateStyle 1"}));
    EXPECT_TRUE(dr->menuCommands("fraDateRange", -1).empty());
    dr->setLocked(true);
    EXPECT_TRUE(dr->menuCommands("MskDate", 0).empty());
    EXPECT_THROW(dr->runMenuCommand("MskDate", 0, "This month"), InvalidValueError);
    EXPECT_EQ(start->text(), "01/07/2001");
}

// A click on a calendar image asks the host with ButtonClick and the image's index; F4 and
// Alt+Down in a box do what a click on its image does, under the same conditions, on the key as
// the host's KeyDown handler left it, and move no focus. No date is filled while the host
// answers.
TEST_F(DateRangeTest, F4AndAltDownInABoxAnswerAsAClickOnItsCalendar) {
    struct Case {
        int16_t key, shift;
        std::string state;
        bool asks;
    } cases[] = {
        {0, 0, "image click", true},       {vk::F4, 0, "", true},
        {vk::Down, shift::Alt, "", true},  {vk::F4, shift::Shift, "", false},
        {vk::F4, 0, "locked", false},      {vk::Down, shift::Alt, "disabled", false},
        {vk::F4, 0, "no calendar", false}, {vk::F4, 0, "the host drops the key", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state + " " + std::to_string(c.key));
        dr->ImageClick = false;
        dr->setStartDate("");
        form.setFocus(*end);
        form.clearEvents();
        if (c.state == "locked") dr->setLocked(true);
        if (c.state == "disabled") dr->setEnabled(false);
        if (c.state == "no calendar") dr->setShowCalendar(false);
        if (!c.state.empty() && c.state[0] == 't')
            site->onEvent = [](EventId id, EventArgs& a) {
                if (id == EventId::KeyDown) a.KeyCode = 0;
            };
        c.key ? form.press(c.key, c.shift) : form.click(image(1));
        const auto& events = form.events();
        const auto asked = std::find_if(events.begin(), events.end(), [](const RaisedEvent& e) {
            return e.id == EventId::ButtonClick;
        });
        EXPECT_EQ(asked != events.end(), c.asks);
        if (asked != events.end()) {
            EXPECT_EQ(asked->args.Index, Variant(int16_t{1}));
        }
        EXPECT_EQ(dr->ImageClick, c.asks);
        if (c.asks) {
            EXPECT_TRUE(dr->StartDate().isEmpty());
        }
        if (c.key) {
            EXPECT_EQ(form.focused(), end);
        }
        dr->setLocked(false);
        dr->setEnabled(true);
        dr->setShowCalendar(true);
        site->onEvent = nullptr;
    }
}

}  // namespace
