#include "date_range_fixture.h"
#include "date_sessions.h"

namespace {

using O = RYXDtRgDateOrder;

// Each order's boxes show the date as typed in that order, with the "/" help of its first and
// middle fields, and the host reads the one day-first form.
TEST_F(DateRangeTest, EachOrderTakesTheDateTypedInItsOrder) {
    const struct {
        O order;
        const char *typed, *shown, *read;  // read: nullptr when the box holds no date
    } cases[] = {
        {O::RYXDtRgDayMonthYear, "15/5/2001", "15/05/2001", "15/05/2001"},
        {O::RYXDtRgMonthDayYear, "5/15/2001", "05/15/2001", "15/05/2001"},
        {O::RYXDtRgMonthDayYear, "05152001", "05/15/2001", "15/05/2001"},
        {O::RYXDtRgMonthDayYear, "12/31/99", "12/31/99__", "31/12/1999"},
        {O::RYXDtRgMonthDayYear, "2/30/2001", "02/30/2001", nullptr},
        {O::RYXDtRgMonthDayYear, "13/", "__/__/____", nullptr},
        {O::RYXDtRgMonthDayYear, "1/32/", "01/__/____", nullptr},
        {O::RYXDtRgYearMonthDay, "2001/5/15", "2001/05/15", "15/05/2001"},
        {O::RYXDtRgYearMonthDay, "01/5/15", "2001/05/15", "15/05/2001"},
        {O::RYXDtRgYearMonthDay, "99/12/31", "1999/12/31", "31/12/1999"},
        {O::RYXDtRgYearMonthDay, "20010515", "2001/05/15", "15/05/2001"},
        {O::RYXDtRgYearMonthDay, "2001/2/30", "2001/02/30", nullptr},
        {O::RYXDtRgYearMonthDay, "/", "____/__/__", nullptr},
        {O::RYXDtRgYearMonthDay, "1/", "____/__/__", nullptr},
        {O::RYXDtRgYearMonthDay, "200/", "____/__/__", nullptr},
        {O::RYXDtRgYearMonthDay, "2001/13/", "2001/__/__", nullptr},
        {O::RYXDtRgYearMonthDay, "2001//", "2001/__/__", nullptr},
    };
    dr->setCrystalStyle(false);
    dr->setAllowBlank(RYXDtRgBlankDate::RYXDtRgBoth);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " order " + std::to_string(int(c.order)));
        dr->setDateOrder(c.order);
        dr->setStartDate("");
        typeInto(*start, c.typed);
        EXPECT_EQ(start->text(), c.shown);
        if (c.read) {
            EXPECT_EQ(dr->StartDate(), Variant(c.read));
            EXPECT_EQ(start->text(), formatDate(*dateOf(c.read), c.order));
        }
    }
}

// A change of order shows the dates in the boxes, half typed ones too, in the new order and
// reads them as before; an order that is none is refused and changes nothing. The order is saved
// under its own key, and a form saved without it takes dates day first.
TEST_F(DateRangeTest, AChangeOfOrderShowsTheSameDates) {
    dr->setStartDate("15/05/2001");
    typeInto(*end, "20/6");
    site->clearRecords();
    dr->setDateOrder(O::RYXDtRgMonthDayYear);
    EXPECT_EQ(start->text() + " " + end->text(), "05/15/2001 6_/20/____");
    dr->setDateOrder(O::RYXDtRgYearMonthDay);
    EXPECT_EQ(start->text() + " " + end->text(), "2001/05/15 ____/6_/20");
    dr->setDateOrder(O::RYXDtRgYearMonthDay);
    EXPECT_EQ(site->notifications(), (std::vector<std::string>{"DateOrder", "DateOrder"}));
    for (int bad : {3, -1, 255}) {
        EXPECT_THROW(dr->setDateOrder(bad), InvalidValueError) << bad;
        EXPECT_EQ(dr->DateOrder(), 2);
        EXPECT_EQ(start->text(), "2001/05/15");
    }
    dr->setCrystalStyle(false);
    EXPECT_EQ(dr->StartDate(), Variant("15/05/2001"));

    MemoryPropertyBag saved;
    dr->WriteProperties(saved);
    EXPECT_EQ(saved.readProperty("DateOrder", Variant()), Variant(int16_t{2}));
    Desk loaded({2001, 8, 15}, R"({"format": "ryx-form/1", "controls": {"dr": {"type":
        "RYXDateRange", "properties": {"DateOrder": 1}}}})");
    EXPECT_EQ(loaded.dr->DateOrder(), 1);
    loaded.dr->setStartDate("15/05/2001");
    EXPECT_EQ(loaded.box[0]->text(), "05/15/2001");
    Desk without({2001, 8, 15}, R"({"format": "ryx-form/1", "controls": {"dr": {"type":
        "RYXDateRange", "properties": {}}}})");
    EXPECT_EQ(without.dr->DateOrder(), 0);
    EXPECT_EQ(without.box[0]->text(), kEmpty);
}

// The words of a rule write each date as the boxes show it.
TEST_F(DateRangeTest, ARuleNoteWritesTheDatesInTheBoxesOrder) {
    const struct {
        O order;
        const char *start, *end, *note;
    } cases[] = {
        {O::RYXDtRgDayMonthYear, "10/02/2002", "10/02/2003",
         "The end date 10/02/2003 is moved to 10/02/2002 to lie in the start date's financial "
         "year."},
        {O::RYXDtRgMonthDayYear, "02/10/2002", "02/10/2003",
         "The end date 02/10/2003 is moved to 02/10/2002 to lie in the start date's financial "
         "year."},
        {O::RYXDtRgYearMonthDay, "2002/02/10", "2003/02/10",
         "The end date 2003/02/10 is moved to 2002/02/10 to lie in the start date's financial "
         "year."},
        {O::RYXDtRgMonthDayYear, "02/10/2002", "2/1",
         "The end date \"02/1\" is not a date: it is "
         "set to the default, 03/31/2002."},
    };
    dr->setDateStyle(RYXDtRgStyle::RYXDtRgFinancialYear);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        dr->setDateOrder(c.order);
        dr->setStartDate("");
        dr->setEndDate("");
        typeInto(*start, c.start);
        typeInto(*end, c.end);
        form.setFocus(*after);
        EXPECT_EQ(dr->RuleNote(), c.note);
    }
}

// The order is how a date is shown, not what it is: a clerk who types the same dates in month
// first or year first boxes, taking the same steps, gives the host the very reads a clerk at
// day first boxes gives it, and leaves the same dates in the boxes.
TEST(DateOrderSessions, EveryOrderReadsWhatTheSameDatesReadDayFirst) {
    for (const O order : {O::RYXDtRgMonthDayYear, O::RYXDtRgYearMonthDay}) {
        Clerk dayFirst(977, O::RYXDtRgDayMonthYear, true), other(977, order, true);
        for (int round = 0; round < 800; ++round) {
            const CivilDate today = dayFirst.day();
            other.day();
            Desk a(today), b(today);
            b.dr->setDateOrder(order);
            const int style = dayFirst.pick(4), allowBlank = dayFirst.pick(4);
            other.pick(4), other.pick(4);
            std::string story = "order " + std::to_string(int(order)) + " " + formatDate(today) +
                                " " + std::to_string(style) + "/" + std::to_string(allowBlank);
            for (Desk* desk : {&a, &b}) {
                desk->dr->setDateStyle(style);
                desk->dr->setAllowBlank(allowBlank);
                desk->form.setFocus(*desk->before);
            }
            for (int n = 0; n < 6; ++n) {
                const Step stepA = dayFirst.next(), stepB = other.next();
                std::string told;
                std::optional<std::pair<Variant, Variant>> readA, readB;
                if (stepA.kind == Step::Type) {  // over the whole box, wherever its caret was
                    for (auto [desk, step] : {std::pair{&a, &stepA}, std::pair{&b, &stepB}}) {
                        desk->form.click(*desk->box[step->box]);
                        desk->form.press('A', shift::Ctrl);
                    }
                }
                readA = take(a, stepA, story);
                readB = take(b, stepB, told);
                ASSERT_EQ(readA, readB) << story;
            }
            for (Desk* desk : {&a, &b})
                desk->form.setFocus(*desk->after);
            ASSERT_EQ(a.box[0]->text() + a.box[1]->text(),
                      dayFirstText(b.box[0]->text(), order) + dayFirstText(b.box[1]->text(), order))
                << story;
        }
    }
}

}  // namespace
