/*
 * Tests of the RYXDateRange control, each driving it the way a clerk or host would and checking
 * the boxes, the values read and the notifications sent. The groups cover its fixed size, the
 * footer for each DateStyle, setters that refuse or drop values, greying, saving and tolerant
 * loading. Further groups check the default dates worked out from style, Month, Year, today and
 * the financial year start, and reads that apply the rules of leaving. Others cover both date
 * syntaxes, setting a calendar day, the rules each box runs as the focus leaves it, and the notes
 * that word them. Most tests walk a table of cases, either resetting the shared fixture control
 * through setUp or building a fresh Desk per case so settings cannot carry from one case to the
 * next.
 */
#include "date_range_fixture.h"

namespace {

// ---- appearance and persistence ------------------------------------------------------------

TEST_F(DateRangeTest, OneSizeFooterByStyleCheckedSettersAndGreyWhenDisabled) {
    // The host asks for 5000 by 100, but the control keeps its own size of 2430 by 1305.
    site->resizeByHost(5000, 100);
    EXPECT_EQ(site->width(), 2430);
    EXPECT_EQ(site->height(), 1305);

    // Indexed by DateStyle; the loop sets the styles in order, so style 4 is checked right after
    // style 3 and shows the message style 3 left.
    const char* footers[] = {"Enter Valid Dates", "Enter dates in same month",
                             "Enter dates in same year", "Enter dates in a Financial Year",
                             "Enter dates in a Financial Year"};  // 4 keeps the message
    for (int style = 0; style <= 4; ++style) {
        dr->setDateStyle(style);
        EXPECT_EQ(dr->FootNote(), footers[style]);
    }
    EXPECT_THROW(dr->setDateStyle(256), OverflowError);
    EXPECT_THROW(dr->setAllowBlank(-1), OverflowError);
    // The two refused sets changed nothing, so DateStyle is still 4, the last value the loop set.
    EXPECT_EQ(dr->DateStyle(), 4);
    // Month 0 and month 13 throw, unlike setMonth below, which drops a bad month without throwing.
    for (int month : {0, 13})
        EXPECT_THROW(dr->setFinancialYearStart(month), InvalidValueError);
    EXPECT_EQ(dr->FinancialYearStart(), 4);

    // Cleared so the list below holds only what these setters send.
    site->clearRecords();
    dr->setForeColor(2);
    dr->setTitleColor(3);
    // AllowBlank appears nowhere in the expected list: this set sends no notification.
    dr->setAllowBlank(3);
    // 13 is dropped without a throw and 0 is taken, so there is a single "Month" notification.
    for (int month : {13, 0})
        dr->setMonth(month);
    // 1599 and 2201 are dropped; 1600 and 2200 are both taken, which gives two "Year"
    // notifications and leaves Year at 2200.
    for (int year : {1599, 2201, 1600, 2200})
        dr->setYear(year);
    dr->setFinancialYearStart(12);
    EXPECT_EQ(site->notifications(),
              (std::vector<std::string>{"ForeColor", "Titlecolor", "Month", "Year", "Year",
                                        "FinancialYearStart"}));
    // The value given to setForeColor shows as the back colour of both the surface and the date
    // box.
    EXPECT_EQ(site->surfaceBackColor(), 2);
    EXPECT_EQ(end->backColor(), 2);
    EXPECT_EQ(dr->Year(), 2200);

    dr->setEnabled(false);  // greys the frame, the footer and the date text, not the images
    EXPECT_FALSE(site->child<HFrame>("fraDateRange").isEnabled());
    EXPECT_FALSE(site->child<HLabel>("lblFooter").isEnabled());
    // Disabled date text is drawn in kSystemLight3D; enabling the control again restores kBlack.
    EXPECT_EQ(end->foreColor(), kSystemLight3D);
    EXPECT_TRUE(image(0).isEnabled());
    dr->setEnabled(true);
    EXPECT_EQ(end->foreColor(), kBlack);
}

// Every setting is moved off its default before saving, so a key that failed to save or load would
// show as a difference in the JSON.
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
    // Comparing the whole JSON of both forms checks every saved key at once.
    EXPECT_EQ(formToJson(loaded), formToJson(form));
    // The typed start date is not restored: the reloaded box is empty.
    EXPECT_EQ(loaded.site("dr").child<HMaskedEdit>("MskDate", 0).text(), kEmpty);
}

TEST_F(DateRangeTest, LoadingIgnoresDamagedValuesKeyByKey) {
    dr->setMonth(4);
    dr->setYear(2003);
    dr->setFinancialYearStart(7);
    // Loaded over a control that already holds settings, with key names in any letter case; sound
    // keys such as ALLOWBLANK and FootNote are taken, damaged ones are not.
    loadFormJson(form, R"({"format": "ryx-form/1", "controls": {"dr": {"type": "RYXDateRange",
        "properties": {"Month": 13, "Year": 1500, "datestyle": 300, "ALLOWBLANK": 1,
                       "FootNote": "Saved words", "FinancialYearStart": 13}}}})",
                 "inline");
    // Month and Year, whose saved values are out of range, keep what was set before the load.
    EXPECT_EQ(dr->Month(), 4);
    EXPECT_EQ(dr->Year(), 2003);
    EXPECT_EQ(dr->DateStyle(), 0);
    EXPECT_EQ(dr->AllowBlank(), 1);
    EXPECT_EQ(dr->FootNote(), "Saved words");
    // FinancialYearStart, saved as 13, reads 4 rather than the 7 set before the load.
    EXPECT_EQ(dr->FinancialYearStart(), 4);
}

// ---- default dates and reading -------------------------------------------------------------

TEST_F(DateRangeTest, DefaultDatesFollowTheStyleMonthYearAndToday) {
    // financialYearStart defaults to 4 so most rows leave it out. Example: style 3 with today 15
    // March 2001 gives 01/04/2000 to 31/03/2001, since that day falls before April. Style 0 with
    // Month 2 and Year 2004 gives 01/02/2004 to 29/02/2004, the leap-year end of February.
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
        // A fresh Desk per case, with today on the 15th of the case's month in 2001.
        Desk d({2001, c.todayMonth, 15});
        RYXDateRange& control = *d.dr;
        control.setDateStyle(c.style);
        control.setMonth(c.month);
        control.setYear(c.year);
        control.setFinancialYearStart(c.financialYearStart);
        // A typed start can change the end default; under style 1 a start of 10/02/2000 gives a
        // last day of 29/02/2000 while the first default still follows today.
        control.setStartDate(c.startBox);
        EXPECT_EQ(control.d_DefaultDate(0), c.first)
            << c.style << " " << c.todayMonth << " " << c.financialYearStart;
        EXPECT_EQ(control.d_DefaultDate(1), c.last) << c.style << " " << c.startBox;
        // Index 2 names no box and gives no date.
        EXPECT_FALSE(isDate(control.d_DefaultDate(2)));
    }
}

// A read sees what leaving the control would give: the range rules, then the fill of blank
// dates that may not be blank.
TEST_F(DateRangeTest, ReadingAppliesTheRulesOfLeavingAndFillsBlankDates) {
    // readEnd picks which property is read; the read itself has to bring the boxes to the state
    // shown in startAfter and endAfter.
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
        // AllowBlank bit 1 lets the start stay blank and bit 2 the end; with AllowBlank 1 and both
        // boxes blank, only the end is filled, with 31/08/2001.
        setUp(c.style, c.allowBlank, c.start, c.end);
        (void)(c.readEnd ? dr->EndDate() : dr->StartDate());
        EXPECT_EQ(start->text(), c.startAfter) << c.start << " .. " << c.end;
        EXPECT_EQ(end->text(), c.endAfter) << c.start << " .. " << c.end;
    }
}

// CrystalStyle starts on, so dates come back in the Date( yyyy,mm,dd) form.
TEST_F(DateRangeTest, DatesComeBackInBothSyntaxesAndBlankAsEmpty) {
    dr->setStartDate("15/08/2001");
    EXPECT_EQ(dr->StartDate(), Variant("Date( 2001,08,15)"));
    dr->setCrystalStyle(false);
    EXPECT_EQ(dr->StartDate(), Variant("15/08/2001"));

    // Text that is no date, an empty Variant and 11/11/1111 all clear the box; loose forms are
    // tidied, with the two-digit year 01 read as 2001.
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
        // Each set sends exactly one EndDate notification, even one that leaves the box blank.
        EXPECT_EQ(site->notifications(), std::vector<std::string>{"EndDate"});
    }
    // A year a box cannot hold leaves the end blank for the read that follows.
    dr->setEndDate("11/11/1111");
    dr->ImageClick = true;  // no fill: the blank end reads as nothing at all
    EXPECT_TRUE(dr->EndDate().isEmpty());
}

// A calendar day set directly follows the rules of its text: no day, a day a box cannot hold
// and the blank marker clear the box, each with the notification the text would send.
TEST_F(DateRangeTest, ACalendarDateIsSetAsItsTextWouldBe) {
    // index picks the start box (0) or the end box (1); day is the calendar value, nullopt for
    // none.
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
        // 11 November 1111 is refused here just as the text 11/11/1111 is, and 29 February 2001 is
        // not a day at all.
        dr->setCalendarDate(c.index, c.day);
        EXPECT_EQ(desk.box[c.index]->text(), c.box) << c.box;
        EXPECT_EQ(site->notifications(), std::vector<std::string>{c.notified});
    }
    // Only indexes 0 and 1 name a box; 2 throws IndexError.
    EXPECT_THROW(dr->setCalendarDate(2, CivilDate{2001, 5, 1}), IndexError);
}

// The host reads while the focus is still in a box (from a menu): it gets the period the clerk
// would see after leaving, never an end before the start, and the preview says the same without
// touching the boxes.
TEST_F(DateRangeTest, AReadFromAMenuSeesWhatIsTypedAndNeverAnEndBeforeTheStart) {
    // While the focus stays in the box, the two-digit year is shown as typed.
    typeInto(*start, "150801");
    EXPECT_EQ(start->text(), "15/08/01__");
    // Reading writes the date in full into the box, which the next line checks.
    EXPECT_EQ(dr->StartDate(), Variant("Date( 2001,08,15)"));
    EXPECT_EQ(start->text(), "15/08/2001");
    typeInto(*end, "05132002");
    EXPECT_EQ(dr->EndDate(), Variant("Date( 2002,12,05)"));

    // Style 2 ties the end to the start's year.
    dr->setDateStyle(2);
    dr->setStartDate("");
    dr->setEndDate("");
    typeInto(*start, "10022002");
    // The TAB moves the focus to the end box, and the end typed there, 15 May 2001, lies before
    // the start of 10 February 2002.
    form.keys("{TAB}15052001");
    EXPECT_EQ(form.focused(), end);
    // The preview applies the year rule, giving 31/12/2002, yet leaves the end box as typed.
    const RYXDateRange::Period preview = dr->previewPeriod();
    EXPECT_EQ(end->text(), "15/05/2001");
    ASSERT_TRUE(preview.start && preview.end);
    EXPECT_EQ(formatDate(*preview.start) + " " + formatDate(*preview.end), "10/02/2002 31/12/2002");
    // Reading the dates applies the same rule to the boxes as well.
    EXPECT_EQ(dr->StartDate(), Variant("Date( 2002,02,10)"));
    EXPECT_EQ(dr->EndDate(), Variant("Date( 2002,12,31)"));
    EXPECT_EQ(end->text(), "31/12/2002");  // what the box shows is what the host read
}

// ---- range rules ---------------------------------------------------------------------------

TEST_F(DateRangeTest, LeavingTheEndBoxMovesOrClearsTheEnd) {
    // financialYearStart defaults to April. Example: start 15/05/2000 with end 10/02/2002 has the
    // end moved to 10/02/2001, inside the 01/04/2000 to 31/03/2001 year; start 15/11/2000 with end
    // 10/02/2001 under style 2 moves back to 10/02/2000, before the start, so it is cleared.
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
        // The end box takes the focus first, so that the move to the start box below counts as
        // leaving it.
        form.setFocus(*end);
        setUp(c.style, c.allowBlank, c.start, c.end);
        dr->setFinancialYearStart(c.financialYearStart);
        // Cleared so the count below sees only what leaving the end box sends.
        site->clearRecords();
        form.setFocus(*start);  // the end box's own rules, without leaving the control
        // A null result means the rule leaves the end as it was set.
        EXPECT_EQ(end->text(), c.result ? c.result : c.end) << c.start << " .. " << c.end;
        const auto& told = site->notifications();
        // Exactly one EndDate notification when the rule touched the end, none when it did not.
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
        // Both boxes start blank, so only the typed start and the fill rules decide the result.
        setUp(c.style, c.allowBlank, "", "");
        typeInto(*start, c.typed);
        // Moving to the end box leaves only the start box; the end box's rules do not run.
        form.setFocus(*end);
        EXPECT_EQ(start->text(), c.result) << c.style << " " << c.typed;
    }
}

TEST_F(DateRangeTest, LeavingTheControlChecksBothDates) {
    form.setFocus(*start);
    form.setFocus(*after);  // straight from the start box: the end is filled too
    EXPECT_EQ(end->text(), "31/08/2001");

    // With a financial year starting in April, an end of 10/02/2003 is moved back into the year
    // from April 2001 to March 2002.
    dr->setDateStyle(3);
    dr->setStartDate("");
    typeInto(*start, "15/5/2001");
    // The second TAB leaves the control, which runs the checks on both dates.
    form.keys("{TAB}10022003{TAB}");
    EXPECT_EQ(form.focused(), after);
    EXPECT_EQ(dr->StartDate(), Variant("Date( 2001,05,15)"));
    EXPECT_EQ(dr->EndDate(), Variant("Date( 2002,02,10)"));  // in the start's financial year
}

// A date a rule changes is told in words, once, as the clerk leaves the box; a date left as
// typed says nothing new. In a host's words each change takes its own sentence, with the same
// values in it.
TEST_F(DateRangeTest, EveryDateARuleChangesIsToldInWords) {
    // note is the English text expected; sentence names the DateRuleTexts field that host words
    // would use; an empty note means no rule changed anything.
    struct Case {
        int style, allowBlank;
        const char *start, *end, *note, *sentence;
    } cases[] = {
        {3, 0, "15/5/2001", "10022003",
         "The end date 10/02/2003 is moved to 10/02/2002 to lie in the start date's financial "
         "year.",
         "endIntoFinancialYear"},
        {1, 0, "15032000", "14032000",
         "The end date 14/03/2000 lay before the start date 15/03/2000: it is cleared.",
         "endBeforeStartCleared"},
        {0, 2, "20022004", "10022004",
         "The end date 10/02/2004 lay before the start date 20/02/2004: it is set to 29/02/2004.",
         "endBeforeStartSet"},
        {0, 0, "", "", "The start date was blank: it is set to the default, 01/08/2001.",
         "blankFilled"},
        {2, 0, "15032000", "", "The end date was blank: it is set to the default, 31/12/2000.",
         "blankFilled"},
        {0, 0, "150801", "", "The start date 15/08/01 is written in full: 15/08/2001.",
         "writtenInFull"},
        {0, 3, "1", "", "The start date \"1\" is not a date: it is cleared.", "notADateCleared"},
        {4, 0, "15052000", "16052000",
         "The end date 16/05/2000 is cleared: this date style ties no end to the start.",
         "endUntied"},
        {0, 0, "10022004", "20032005", "", ""},
    };
    // Each sentence named, with every value it may hold.
    DateRuleTexts marked;
    // Each sentence becomes its own name followed by every placeholder in brackets, so the text
    // before "[" tells which sentence fired and the brackets show its values.
    marked.startBox = "S";
    marked.endBox = "E";
    for (auto [field, name] : {std::pair{&marked.blankFilled, "blankFilled"},
                               {&marked.notADateFilled, "notADateFilled"},
                               {&marked.notADateCleared, "notADateCleared"},
                               {&marked.writtenInFull, "writtenInFull"},
                               {&marked.endBeforeStartSet, "endBeforeStartSet"},
                               {&marked.endBeforeStartCleared, "endBeforeStartCleared"},
                               {&marked.endUntied, "endUntied"},
                               {&marked.endIntoMonth, "endIntoMonth"},
                               {&marked.endIntoYear, "endIntoYear"},
                               {&marked.endIntoFinancialYear, "endIntoFinancialYear"},
                               {&marked.endChanged, "endChanged"},
                               {&marked.startCleared, "startCleared"},
                               {&marked.startChanged, "startChanged"}})
        *field = std::string(name) + "[{box} {typed} {date} {start} {end} {other}]";
    for (const Case& c : cases) {
        // Each case runs twice on a fresh Desk, once with the built-in English and once with the
        // marked texts.
        for (const bool worded : {false, true}) {
            Desk d({2001, 8, 15});
            if (worded) d.dr->setRuleTexts(marked);
            d.dr->setDateStyle(c.style);
            d.dr->setAllowBlank(c.allowBlank);
            d.form.setFocus(*d.box[0]);
            d.form.type(c.start);
            Site& s = d.form.site("dr");
            // A blank end is checked by leaving the start box alone, except under style 2, whose
            // row needs the end box's own rule to fill the end with 31/12/2000.
            if (*c.end == '\0' && c.style != 2) {
                d.form.setFocus(*d.box[1]);  // the start box's own rules
            } else {
                d.form.keys("{TAB}");
                d.form.type(c.end);
                d.form.setFocus(*d.box[0]);  // the end box's own rules
            }
            const std::string note = d.dr->RuleNote();
            if (worded) {
                EXPECT_EQ(note.substr(0, note.find('[')), c.sentence) << note;
                continue;
            }
            EXPECT_EQ(note, c.note) << c.start << " .. " << c.end;
            const auto& told = s.notifications();
            // RuleNote is notified once when a note is written; the last row, whose dates stand as
            // typed, notifies nothing.
            EXPECT_EQ(std::count(told.begin(), told.end(), "RuleNote"), *c.note ? 1 : 0) << c.note;
        }
    }
    // The values of a sentence, and a name the sentence does not know kept as written.
    Desk d({2001, 8, 15});
    d.dr->setRuleTexts(marked);
    d.dr->setDateStyle(3);
    d.form.setFocus(*d.box[0]);
    d.form.type("15/5/2001");
    d.form.keys("{TAB}");
    d.form.type("10022003");
    d.form.setFocus(*d.box[0]);
    // {box} gives E, {typed} the end as typed, {date} the moved date, {start} and {end} the two
    // dates before the move; {other} names nothing and stays as written.
    EXPECT_EQ(d.dr->RuleNote(),
              "endIntoFinancialYear[E 10/02/2003 10/02/2002 15/05/2001 10/02/2003 {other}]");
    // The texts read back equal those set.
    EXPECT_EQ(d.dr->ruleTexts(), marked);
}

// In each of the three ways the half-typed start "1508" survives leaving the control, and the end
// stays empty.
TEST_F(DateRangeTest, NoRuleRunsWhileLockedDisabledOrAfterACalendarClick) {
    for (int way = 0; way < 3; ++way) {
        Desk d({2001, 8, 15});
        d.form.setFocus(*d.box[0]);
        d.form.type("1508");
        if (way == 0) d.dr->setLocked(true);
        if (way == 1) d.dr->setEnabled(false);
        // A click on the end box's calendar image sets ImageClick, which holds back the rules.
        if (way == 2) d.form.click(d.form.site("dr").child<HImage>("ImgCalendar", 1));
        d.form.setFocus(*d.after);
        EXPECT_EQ(d.box[0]->text() + d.box[1]->text(), std::string("15/08/____") + kEmpty) << way;
    }
}

}  // namespace
