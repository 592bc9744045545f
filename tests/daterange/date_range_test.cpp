#include "ryx/date_range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>

#include "form_fixture.h"
#include "ryx/headless/form.h"
#include "ryx/headless/form_file.h"

using namespace ryx;
using namespace ryx::headless;
using ryx::testing::countEvents;

namespace {

constexpr const char* kEmpty = "__/__/____";

// A date range between two text boxes on a form of its own, placed new or loaded from a form
// document.
struct Desk {
    explicit Desk(CivilDate today, const std::string& document = "") {
        form.setToday(today);
        before = &form.addTextBox("txtBefore");
        if (document.empty())
            dr = &form.add<RYXDateRange>("dr");
        else
            loadFormJson(form, document, "inline");
        dr = &dynamic_cast<RYXDateRange&>(form.site("dr").control());
        after = &form.addTextBox("txtAfter");
        box[0] = &form.site("dr").child<HMaskedEdit>("MskDate", 0);
        box[1] = &form.site("dr").child<HMaskedEdit>("MskDate", 1);
    }
    Form form;
    RYXDateRange* dr = nullptr;
    HMaskedEdit* box[2] = {};
    HTextBox* before = nullptr;
    HTextBox* after = nullptr;
};

class DateRangeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form.clearEvents();
        site->clearRecords();
    }
    void setUp(int style, int allowBlank, const char* s, const char* e) {
        dr->setDateStyle(style);
        dr->setAllowBlank(allowBlank);
        dr->setStartDate(s);
        dr->setEndDate(e);
    }
    void typeInto(HMaskedEdit& box, std::string_view text) {
        form.setFocus(box);
        form.type(text);
    }
    HImage& image(int16_t i) { return site->child<HImage>("ImgCalendar", i); }

    Desk desk{{2001, 8, 15}};
    Form& form = desk.form;
    RYXDateRange* dr = desk.dr;
    Site* site = &form.site("dr");
    HMaskedEdit *start = desk.box[0], *end = desk.box[1];
    HTextBox *before = desk.before, *after = desk.after;
};

// ---- appearance and persistence ------------------------------------------------------------

TEST_F(DateRangeTest, OneSizeFooterByStyleCheckedSettersAndGreyWhenDisabled) {
    site->resizeByHost(5000, 100);
    EXPECT_EQ(site->width(), 2430);
    EXPECT_EQ(site->height(), 1305);

    const char* footers[] = {"Enter Valid Dates", "Enter dates in same month",
                             "Enter dates in same year", "Enter dates in a Financial Year",
                             "Enter dates in a Financial Year"};  // 4 keeps the message
    for (int style = 0; style <= 4; ++style) {
        dr->setDateStyle(style);
        EXPECT_EQ(dr->FootNote(), footers[style]);
    }
    EXPECT_THROW(dr->setDateStyle(256), OverflowError);
    EXPECT_THROW(dr->setAllowBlank(-1), OverflowError);
    EXPECT_EQ(dr->DateStyle(), 4);
    for (int month : {0, 13})
        EXPECT_THROW(dr->setFinancialYearStart(month), InvalidValueError);
    EXPECT_EQ(dr->FinancialYearStart(), 4);

    site->clearRecords();
    dr->setForeColor(2);
    dr->setTitleColor(3);
    dr->setAllowBlank(3);
    for (int month : {13, 0})
        dr->setMonth(month);
    for (int year : {1599, 2201, 1600, 2200})
        dr->setYear(year);
    dr->setFinancialYearStart(12);
    EXPECT_EQ(site->notifications(),
              (std::vector<std::string>{"ForeColor", "Titlecolor", "Month", "Year", "Year",
                                        "FinancialYearStart"}));
    EXPECT_EQ(site->surfaceBackColor(), 2);
    EXPECT_EQ(end->backColor(), 2);
    EXPECT_EQ(dr->Year(), 2200);

    dr->setEnabled(false);  // greys the frame, the footer and the date text, not the images
    EXPECT_FALSE(site->child<HFrame>("fraDateRange").isEnabled());
    EXPECT_FALSE(site->child<HLabel>("lblFooter").isEnabled());
    EXPECT_EQ(end->foreColor(), kSystemLight3D);
    EXPECT_TRUE(image(0).isEnabled());
    dr->setEnabled(true);
    EXPECT_EQ(end->foreColor(), kBlack);
}

TEST_F(DateRangeTest, EveryKeySurvivesSaveAndReload) {
    ryx::testing::TempFolder tmp;
    dr->setMonth(5);
    dr->setYear(2004);
    dr->setAllowBlank(2);
    dr->setDateStyle(1);  // its footer message is saved as "FootNote"
    dr->setCrystalStyle(false);
    dr->setLocked(true);
    dr->setEnabled(false);
    dr->setShowCalendar(false);
    dr->setForeColor(0x111111);
    dr->setBackColor(0x222222);
    dr->setTitleColor(0x333333);
    dr->setCalendarPosition(3);
    dr->setCaption("Period");
    dr->setFinancialYearStart(7);
    dr->setStartDate("15/08/2001");  // typed dates are not saved
    saveForm(form, tmp / "form.json");

    Form loaded;
    loadForm(loaded, tmp / "form.json");
    EXPECT_EQ(formToJson(loaded), formToJson(form));
    EXPECT_EQ(loaded.site("dr").child<HMaskedEdit>("MskDate", 0).text(), kEmpty);
}

TEST_F(DateRangeTest, LoadingIgnoresDamagedValuesKeyByKey) {
    dr->setMonth(4);
    dr->setYear(2003);
    dr->setFinancialYearStart(7);
    loadFormJson(form, R"({"format": "ryx-form/1", "controls": {"dr": {"type": "RYXDateRange",
        "properties": {"Month": 13, "Year": 1500, "datestyle": 300, "ALLOWBLANK": 1,
                       "FootNote": "Saved words", "FinancialYearStart": 13}}}})",
                 "inline");
    EXPECT_EQ(dr->Month(), 4);
    EXPECT_EQ(dr->Year(), 2003);
    EXPECT_EQ(dr->DateStyle(), 0);
    EXPECT_EQ(dr->AllowBlank(), 1);
    EXPECT_EQ(dr->FootNote(), "Saved words");
    EXPECT_EQ(dr->FinancialYearStart(), 4);
}

// ---- default dates and reading -------------------------------------------------------------

TEST_F(DateRangeTest, DefaultDatesFollowTheStyleMonthYearAndToday) {
    struct Case {
        int style, month, year, todayMonth;  // today is the 15th of that month in 2001
        const char *startBox, *first, *last;
        int financialYearStart = 4;
    } cases[] = {{0, 0, 0, 8, "", "01/08/2001", "31/08/2001"},
                 {0, 2, 2004, 8, "", "01/02/2004", "29/02/2004"},
                 {1, 0, 0, 8, "10/02/2000", "01/08/2001", "29/02/2000"},
                 {2, 0, 0, 8, "10/03/2001", "01/01/2001", "31/12/2001"},
                 {3, 0, 0, 8, "", "01/04/2001", "31/03/2002"},
                 {3, 0, 0, 4, "", "01/04/2001", "31/03/2002"},
                 {3, 0, 0, 3, "", "01/04/2000", "31/03/2001"},
                 {3, 0, 0, 2, "15/02/2001", "01/04/2000", "31/03/2001"},
                 {3, 2, 0, 8, "", "01/02/2000", "31/03/2000"},
                 {3, 2, 0, 2, "", "01/02/2001", "31/03/2001"},
                 {3, 0, 2005, 8, "", "01/04/2005", "31/03/2006"},
                 {3, 0, 0, 8, "", "01/07/2001", "30/06/2002", 7},
                 {3, 0, 0, 6, "", "01/07/2000", "30/06/2001", 7},
                 {3, 2, 0, 8, "15/07/2001", "01/02/2000", "30/06/2002", 7},
                 {3, 0, 0, 12, "15/12/2001", "01/01/2001", "31/12/2001", 1},
                 {3, 0, 0, 8, "15/09/2001", "01/10/2000", "30/09/2001", 10},
                 {3, 0, 0, 8, "15/05/2003", "01/03/2001", "29/02/2004", 3},
                 {2, 0, 0, 8, "", "01/01/2001", "31/12/2001", 7},
                 {4, 0, 0, 8, "", "01//2001", "01//2001"}};
    for (const Case& c : cases) {
        Desk d({2001, c.todayMonth, 15});
        RYXDateRange& control = *d.dr;
        control.setDateStyle(c.style);
        control.setMonth(c.month);
        control.setYear(c.year);
        control.setFinancialYearStart(c.financialYearStart);
        control.setStartDate(c.startBox);
        EXPECT_EQ(control.d_DefaultDate(0), c.first)
            << c.style << " " << c.todayMonth << " " << c.financialYearStart;
        EXPECT_EQ(control.d_DefaultDate(1), c.last) << c.style << " " << c.startBox;
        EXPECT_FALSE(isDate(control.d_DefaultDate(2)));
    }
}

// A read sees what leaving the control would give: the range rules, then the fill of blank
// dates that may not be blank.
TEST_F(DateRangeTest, ReadingAppliesTheRulesOfLeavingAndFillsBlankDates) {
    struct Case {
        int style, allowBlank;
        bool readEnd;
        const char *start, *end, *startAfter, *endAfter;
    } cases[] = {{0, 0, false, "", "", "01/08/2001", "31/08/2001"},
                 {3, 2, false, "", "", "01/04/2001", kEmpty},
                 {0, 1, false, "", "", kEmpty, "31/08/2001"},
                 {0, 3, true, "", "", kEmpty, kEmpty},
                 {0, 0, true, "10/02/2004", "", "10/02/2004", "29/02/2004"},
                 {0, 2, true, "10/02/2004", "", "10/02/2004", kEmpty},
                 {0, 0, true, "20/02/2004", "10/02/2004", "20/02/2004", "29/02/2004"},
                 {1, 0, true, "15/03/2000", "20/05/2000", "15/03/2000", "20/03/2000"},
                 {1, 0, true, "15/03/2000", "10/03/2000", "15/03/2000", "31/03/2000"},
                 {2, 1, true, "15/03/2000", "10/01/2001", "15/03/2000", "31/12/2000"},
                 {3, 0, true, "15/02/2001", "10/06/2001", "15/02/2001", "31/03/2001"},
                 {3, 0, true, "15/05/2000", "10/02/2001", "15/05/2000", "10/02/2001"}};
    for (const Case& c : cases) {
        setUp(c.style, c.allowBlank, c.start, c.end);
        (void)(c.readEnd ? dr->EndDate() : dr->StartDate());
        EXPECT_EQ(start->text(), c.startAfter) << c.start << " .. " << c.end;
        EXPECT_EQ(end->text(), c.endAfter) << c.start << " .. " << c.end;
    }
}

TEST_F(DateRangeTest, DatesComeBackInBothSyntaxesAndBlankAsEmpty) {
    dr->setStartDate("15/08/2001");
    EXPECT_EQ(dr->StartDate(), Variant("Date( 2001,08,15)"));
    dr->setCrystalStyle(false);
    EXPECT_EQ(dr->StartDate(), Variant("15/08/2001"));

    std::pair<Variant, const char*> cases[] = {{"", kEmpty},
                                               {"hello", kEmpty},
                                               {Variant(), kEmpty},
                                               {"11/11/1111", kEmpty},
                                               {"1 /5 /2000", "01/05/2000"},
                                               {"5-6-01", "05/06/2001"}};
    for (const auto& [value, box] : cases) {
        site->clearRecords();
        dr->setEndDate(value);
        EXPECT_EQ(end->text(), box);
        EXPECT_EQ(site->notifications(), std::vector<std::string>{"EndDate"});
    }
    dr->setEndDate("11/11/1111");
    dr->ImageClick = true;  // no fill: the blank end reads as nothing at all
    EXPECT_TRUE(dr->EndDate().isEmpty());
}

// A calendar day set directly follows the rules of its text: no day, a day a box cannot hold
// and the blank marker clear the box, each with the notification the text would send.
TEST_F(DateRangeTest, ACalendarDateIsSetAsItsTextWouldBe) {
    struct Case {
        uint8_t index;
        std::optional<CivilDate> day;
        const char* box;
        const char* notified;
    } cases[] = {
        {0, CivilDate{2001, 5, 1}, "01/05/2001", "StartDate"},
        {1, CivilDate{2001, 9, 30}, "30/09/2001", "EndDate"},
        {1, std::nullopt, kEmpty, "EndDate"},
        {0, CivilDate{1111, 11, 11}, kEmpty, "StartDate"},
        {0, CivilDate{999, 12, 31}, kEmpty, "StartDate"},
        {1, CivilDate{10000, 1, 1}, kEmpty, "EndDate"},
        {1, CivilDate{2001, 2, 29}, kEmpty, "EndDate"},
    };
    for (const Case& c : cases) {
        dr->setStartDate("15/08/2001");
        dr->setEndDate("20/08/2001");
        site->clearRecords();
        dr->setCalendarDate(c.index, c.day);
        EXPECT_EQ(desk.box[c.index]->text(), c.box) << c.box;
        EXPECT_EQ(site->notifications(), std::vector<std::string>{c.notified});
    }
    EXPECT_THROW(dr->setCalendarDate(2, CivilDate{2001, 5, 1}), IndexError);
}

// The host reads while the focus is still in a box (from a menu): it gets the period the clerk
// would see after leaving, never an end before the start, and the preview says the same without
// touching the boxes.
TEST_F(DateRangeTest, AReadFromAMenuSeesWhatIsTypedAndNeverAnEndBeforeTheStart) {
    typeInto(*start, "150801");
    EXPECT_EQ(start->text(), "15/08/01__");
    EXPECT_EQ(dr->StartDate(), Variant("Date( 2001,08,15)"));
    EXPECT_EQ(start->text(), "15/08/2001");
    typeInto(*end, "05132002");
    EXPECT_EQ(dr->EndDate(), Variant("Date( 2002,12,05)"));

    dr->setDateStyle(2);
    dr->setStartDate("");
    dr->setEndDate("");
    typeInto(*start, "10022002");
    form.keys("{TAB}15052001");
    EXPECT_EQ(form.focused(), end);
    const RYXDateRange::Period preview = dr->previewPeriod();
    EXPECT_EQ(end->text(), "15/05/2001");
    ASSERT_TRUE(preview.start && preview.end);
    EXPECT_EQ(formatDate(*preview.start) + " " + formatDate(*preview.end), "10/02/2002 31/12/2002");
    EXPECT_EQ(dr->StartDate(), Variant("Date( 2002,02,10)"));
    EXPECT_EQ(dr->EndDate(), Variant("Date( 2002,12,31)"));
    EXPECT_EQ(end->text(), "31/12/2002");  // what the box shows is what the host read
}

// ---- range rules ---------------------------------------------------------------------------

TEST_F(DateRangeTest, LeavingTheEndBoxMovesOrClearsTheEnd) {
    struct Case {
        int style, allowBlank;
        const char *start, *end, *result;
        int financialYearStart = 4;
    } cases[] = {{0, 0, "15/08/2001", "", "31/08/2001"},
                 {0, 1, "15/02/2004", "", "29/02/2004"},
                 {0, 2, "15/08/2001", "", kEmpty},
                 {0, 1, "", "10/02/2004", "10/02/2004"},
                 {0, 2, "20/02/2004", "10/02/2004", "29/02/2004"},
                 {0, 0, "20/02/2004", "10/02/2004", kEmpty},
                 {1, 0, "15/03/2000", "20/05/2000", "20/03/2000"},
                 {1, 0, "15/04/2000", "31/05/2000", kEmpty},  // no 31st of April
                 {1, 0, "15/03/2000", "14/03/2000", kEmpty},
                 {2, 0, "15/11/2000", "10/02/2001", kEmpty},
                 {2, 0, "15/03/2000", "10/05/2001", "10/05/2000"},
                 {2, 0, "15/03/2000", "20/03/2001", "20/03/2000"},
                 {2, 1, "15/03/2000", "10/03/2001", "31/12/2000"},
                 {2, 2, "15/03/2000", "10/03/2001", kEmpty},
                 {3, 0, "15/05/2000", "10/02/2001", "10/02/2001"},
                 {3, 0, "15/05/2000", "10/02/2002", "10/02/2001"},
                 {3, 0, "15/02/2001", "10/06/2001", "31/03/2001"},  // never before the start
                 {3, 0, "15/08/2000", "10/05/2001", "31/03/2001"},
                 {1, 0, "15/03/2000", "10/05/2000", "31/03/2000"},
                 {3, 0, "15/02/2001", "10/03/2002", "10/03/2001"},
                 {3, 0, "15/05/2000", "10/08/2001", "10/08/2000"},
                 {3, 3, "15/05/2000", "10/05/2001", "31/03/2001"},
                 {3, 0, "15/05/2000", "15/05/2001", "15/05/2000"},
                 {3, 0, "15/05/2000", "20/05/2001", "20/05/2000"},
                 {3, 0, "15/05/2001", "29/02/2004", kEmpty},  // 2002 has no 29th of February
                 {4, 0, "15/05/2000", "15/05/2000", "15/05/2000"},
                 {4, 0, "15/05/2000", "16/05/2000", kEmpty},
                 {0, 0, "10/02/2004", "20/03/2005", nullptr},  // not touched
                 {3, 0, "15/08/2000", "10/05/2001", "10/05/2001", 7},
                 {3, 0, "15/08/2000", "10/08/2001", "30/06/2001", 7},
                 {3, 0, "15/08/2000", "10/09/2002", "10/09/2000", 7},
                 {3, 0, "15/02/2001", "10/08/2001", "30/06/2001", 7},
                 {3, 0, "15/05/2001", "10/02/2003", "30/06/2001", 7},
                 {3, 0, "15/03/2000", "10/05/2001", "10/05/2000", 1},
                 {3, 0, "15/11/2000", "10/02/2001", "10/02/2001", 10},
                 {3, 3, "15/03/2004", "10/03/2005", "28/02/2005", 3}};
    for (const Case& c : cases) {
        form.setFocus(*end);
        setUp(c.style, c.allowBlank, c.start, c.end);
        dr->setFinancialYearStart(c.financialYearStart);
        site->clearRecords();
        form.setFocus(*start);  // the end box's own rules, without leaving the control
        EXPECT_EQ(end->text(), c.result ? c.result : c.end) << c.start << " .. " << c.end;
        const auto& told = site->notifications();
        EXPECT_EQ(std::count(told.begin(), told.end(), "EndDate"), c.result ? 1 : 0);
    }
}

TEST_F(DateRangeTest, LeavingTheStartBoxTidiesItOrFillsItOrClearsIt) {
    struct Case {
        int style, allowBlank;
        const char *typed, *result;
    } cases[] = {{0, 0, "150801", "15/08/2001"},
                 {0, 0, "", "01/08/2001"},
                 {3, 2, "", "01/04/2001"},
                 {0, 1, "", kEmpty},
                 {0, 3, "1", kEmpty},
                 {4, 0, "", kEmpty}};
    for (const Case& c : cases) {
        setUp(c.style, c.allowBlank, "", "");
        typeInto(*start, c.typed);
        form.setFocus(*end);
        EXPECT_EQ(start->text(), c.result) << c.style << " " << c.typed;
    }
}

TEST_F(DateRangeTest, LeavingTheControlChecksBothDates) {
    form.setFocus(*start);
    form.setFocus(*after);  // straight from the start box: the end is filled too
    EXPECT_EQ(end->text(), "31/08/2001");

    dr->setDateStyle(3);
    dr->setStartDate("");
    typeInto(*start, "15/5/2001");
    form.keys("{TAB}10022003{TAB}");
    EXPECT_EQ(form.focused(), after);
    EXPECT_EQ(dr->StartDate(), Variant("Date( 2001,05,15)"));
    EXPECT_EQ(dr->EndDate(), Variant("Date( 2002,02,10)"));  // in the start's financial year
}

// A date a rule changes is told in words, once, as the clerk leaves the box; a date left as
// typed says nothing new.
TEST_F(DateRangeTest, EveryDateARuleChangesIsToldInWords) {
    struct Case {
        int style, allowBlank;
        const char *start, *end, *note;
    } cases[] = {
        {3, 0, "15/5/2001", "10022003",
         "The end date 10/02/2003 is moved to 10/02/2002 to lie in the start date's financial "
         "year."},
        {1, 0, "15032000", "14032000",
         "The end date 14/03/2000 lay before the start date 15/03/2000: it is cleared."},
        {0, 2, "20022004", "10022004",
         "The end date 10/02/2004 lay before the start date 20/02/2004: it is set to 29/02/2004."},
        {0, 0, "", "", "The start date was blank: it is set to the default, 01/08/2001."},
        {2, 0, "15032000", "", "The end date was blank: it is set to the default, 31/12/2000."},
        {0, 0, "150801", "", "The start date 15/08/01 is written in full: 15/08/2001."},
        {0, 3, "1", "", "The start date \"1\" is not a date: it is cleared."},
        {4, 0, "15052000", "16052000",
         "The end date 16/05/2000 is cleared: this date style ties no end to the start."},
        {0, 0, "10022004", "20032005", ""},
    };
    for (const Case& c : cases) {
        Desk d({2001, 8, 15});
        d.dr->setDateStyle(c.style);
        d.dr->setAllowBlank(c.allowBlank);
        d.form.setFocus(*d.box[0]);
        d.form.type(c.start);
        Site& s = d.form.site("dr");
        if (*c.end == '\0' && c.style != 2) {
            d.form.setFocus(*d.box[1]);  // the start box's own rules
        } else {
            d.form.keys("{TAB}");
            d.form.type(c.end);
            d.form.setFocus(*d.box[0]);  // the end box's own rules
        }
        EXPECT_EQ(d.dr->RuleNote(), c.note) << c.start << " .. " << c.end;
        const auto& told = s.notifications();
        EXPECT_EQ(std::count(told.begin(), told.end(), "RuleNote"), *c.note ? 1 : 0) << c.note;
    }
}

TEST_F(DateRangeTest, NoRuleRunsWhileLockedDisabledOrAfterACalendarClick) {
    for (int way = 0; way < 3; ++way) {
        Desk d({2001, 8, 15});
        d.form.setFocus(*d.box[0]);
        d.form.type("1508");
        if (way == 0) d.dr->setLocked(true);
        if (way == 1) d.dr->setEnabled(false);
        if (way == 2) d.form.click(d.form.site("dr").child<HImage>("ImgCalendar", 1));
        d.form.setFocus(*d.after);
        EXPECT_EQ(d.box[0]->text() + d.box[1]->text(), std::string("15/08/____") + kEmpty) << way;
    }
}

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

// ---- random sessions -----------------------------------------------------------------------

// What a clerk does: Tab, type a date into a box as people type them, let the host read both
// dates (in either order), or pick a preset period.
struct Step {
    enum Kind { Tab, Type, ReadStartFirst, ReadEndFirst, Preset } kind = ReadStartFirst;
    int box = 0;
    std::string typed;
    RYXDtRgPeriod period{};
};

class Clerk {
  public:
    explicit Clerk(unsigned seed) : random_(seed) {}
    int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    CivilDate day() {
        const int y = 1999 + pick(4), m = 1 + pick(12);
        return {y, m, pick(3) == 0 ? d_DaysInMonth(m, y) : 1 + pick(28)};
    }
    Step next() {  // the parts are drawn in this order
        return {static_cast<Step::Kind>(pick(5)), pick(2), typedDate(),
                kPeriods[static_cast<size_t>(pick(8))]};
    }

  private:
    std::string typedDate() {
        const int d = 1 + pick(31), m = 1 + pick(13), y = 1995 + pick(16);
        const std::string dd = std::to_string(d), mm = std::to_string(m), yyyy = std::to_string(y);
        const std::string ways[] = {dd + "/" + mm + "/" + yyyy,
                                    dd + "/" + mm + "/" + yyyy.substr(2),
                                    (d < 10 ? "0" : "") + dd + (m < 10 ? "0" : "") + mm + yyyy,
                                    dd + "/" + mm,
                                    "",
                                    dd + "/" + mm + "/" + yyyy.substr(0, 3)};
        return ways[pick(6)];
    }
    std::mt19937 random_;
};

// Takes the step at the desk; the dates the host read, start first, when it read. A preset the
// style refuses changes nothing; one it takes is what the host would read.
std::optional<std::pair<Variant, Variant>> take(Desk& desk, const Step& step, std::string& story) {
    RYXDateRange& dr = *desk.dr;
    switch (step.kind) {
        case Step::Tab:
            desk.form.tab();
            story += " Tab";
            return std::nullopt;
        case Step::Type:
            desk.form.click(*desk.box[step.box]);
            desk.form.type(step.typed);
            story += std::string(step.box ? " E:" : " S:") + step.typed;
            return std::nullopt;
        case Step::Preset: {
            story += " " + std::string(periodName(step.period));
            const std::string boxes = desk.box[0]->text() + desk.box[1]->text();
            if (!dr.acceptsPeriod(step.period)) {
                EXPECT_THROW(dr.SelectPeriod(step.period), InvalidValueError) << story;
                EXPECT_EQ(desk.box[0]->text() + desk.box[1]->text(), boxes) << story;
                return std::nullopt;
            }
            dr.SelectPeriod(step.period);
            const DateSpan span =
                periodDates(step.period, desk.form.today(), dr.FinancialYearStart());
            const RYXDateRange::Period read = dr.previewPeriod();
            EXPECT_TRUE(read.start && read.end && sameDay(*read.start, span.first) &&
                        sameDay(*read.end, span.last))
                << story;
            return std::nullopt;
        }
        default: {
            const bool endFirst = step.kind == Step::ReadEndFirst;
            story += endFirst ? " read E,S" : " read S,E";
            Variant first = endFirst ? dr.EndDate() : dr.StartDate();
            Variant second = endFirst ? dr.StartDate() : dr.EndDate();
            if (endFirst) std::swap(first, second);
            return std::pair{first, second};
        }
    }
}

// Whatever the clerk types or picks, whenever the host reads, and wherever the financial year
// starts, the host gets real days, an end that is not before the start, and a blank date only
// where AllowBlank allows one.
TEST(DateRangeSessions, EveryReadGivesAUsablePeriod) {
    Clerk clerk(20011);
    auto check = [](const RYXDateRange& dr, const std::pair<Variant, Variant>& read,
                    const std::string& story) {
        const auto& [from, to] = read;
        const std::optional<CivilDate> s = from.isEmpty() ? std::nullopt : dateOf(from.toString());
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
        std::string story = formatDate(desk.form.today()) + " " + std::to_string(dr.DateStyle()) +
                            "/" + std::to_string(dr.AllowBlank()) + " from month " +
                            std::to_string(dr.FinancialYearStart());
        desk.form.setFocus(*desk.before);
        for (int step = 0; step < 6; ++step)
            if (const auto read = take(desk, clerk.next(), story)) check(dr, *read, story);
        desk.form.setFocus(*desk.after);
        check(dr, {dr.StartDate(), dr.EndDate()}, story + " left");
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
