// A paste types the clipboard into the box a character at a time, each a KeyPress the host
// sees, and stops once nothing more can enter the box: ten megabytes pasted into a full date
// box or a box at its maximum length offer the host no more characters than enter, and a box
// with no maximum length of its own takes no more than LineEdit::kMostTyped.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "form_fixture.h"
#include "ryx/agency_selection.h"
#include "ryx/common/line_edit.h"
#include "ryx/date_range.h"
#include "ryx/headless/form.h"
#include "ryx/range_selector.h"

using namespace ryx;
using namespace ryx::headless;

namespace {

constexpr size_t kTenMegabytes = 10 << 20;

// The printable characters the host saw in KeyPress (a Ctrl+V is a control character).
int typedKeyPresses(const Form& form) {
    int n = 0;
    for (const RaisedEvent& e : form.events())
        if (e.id == EventId::KeyPress && e.args.KeyAscii >= ' ') ++n;
    return n;
}

}  // namespace

TEST(Paste, StopsOnceNothingMoreCanEnterTheBox) {
    enum Box { Date, Range };
    const struct {
        const char* what;
        Box box;
        const char* before;
        int32_t caret;  // -1: the whole text selected
        bool insertToggle;
        const char* pasted;  // then ten megabytes of nines
        int keyPresses;
        const char* after;
    } cases[] = {
        {"an empty date box", Date, "", 0, false, "15052001", 8, "15/05/2001"},
        {"a full date box, the caret at its end", Date, "15/05/2001", 10, false, "", 0,
         "15/05/2001"},
        {"a full date box, all selected", Date, "15/05/2001", -1, false, "01012002", 8,
         "01/01/2002"},
        {"a full date box, the caret in the year", Date, "15/05/2001", 8, false, "", 2,
         "15/05/2099"},
        {"an empty box of ten digits", Range, "", 0, false, "", 10, "9999999999"},
        {"a full box, the caret at its end", Range, "1234567890", 10, false, "", 0, "1234567890"},
        {"a full box, the caret inside", Range, "1234567890", 7, false, "", 0, "1234567890"},
        {"a full box, all selected", Range, "1234567890", -1, false, "5", 10, "5999999999"},
        {"a full box overwriting from the caret", Range, "1234567890", 7, true, "", 3,
         "1234567999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form form;
        auto& dr = form.add<RYXDateRange>("dr");
        auto& rs = form.add<RYXRangeSelector>("rs");
        rs.setControlType("policyno");  // digits, ten at most
        auto& date = form.site("dr").child<HMaskedEdit>("MskDate", 0);
        auto& range = form.site("rs").child<HTextBox>("RYXT", 0);
        if (c.box == Date)
            dr.setStartDate(c.before);
        else
            rs.setStartText(c.before);
        Node& box = c.box == Date ? static_cast<Node&>(date) : range;
        form.setFocus(box);
        if (c.caret < 0)
            box.selectAll();
        else if (c.box == Date)
            date.setSelStart(c.caret);
        else
            range.setSelStart(c.caret);
        form.setInsertToggle(c.insertToggle);
        form.setClipboard(c.pasted + std::string(kTenMegabytes, '9'));
        form.clearEvents();

        form.press('V', shift::Ctrl);
        EXPECT_EQ(typedKeyPresses(form), c.keyPresses);
        EXPECT_EQ(c.box == Date ? date.text() : range.text(), c.after);
    }
}

// A megabyte pasted into a range box whose MaxLength is 0 or above the limit, or into the agency
// search box, enters as 32,767 characters, each a KeyPress the host sees, and no more: a paste
// costs what a full box costs. A key typed then enters nothing; text set by code is kept whole.
TEST(Paste, ABoxWithoutALimitOfItsOwnTakesAtMostTheTypedLimit) {
    constexpr int32_t kMost = common::LineEdit::kMostTyped;
    const std::string megabyte(size_t{1} << 20, '9');
    const struct {
        const char* what;
        int32_t maxLength;  // of the range boxes; -1: the agency search box
        size_t setByCode;   // nines set by code before the paste
        int keyPresses;
        size_t after;
    } cases[] = {
        {"a range box with MaxLength 0", 0, 0, kMost, kMost},
        {"a range box with MaxLength above the limit", 100000, 0, kMost, kMost},
        {"a range box with text past the limit set by code", 0, 40000, 0, 40000},
        {"the agency search box", -1, 0, 0, kMost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form form;
        auto& rs = form.add<RYXRangeSelector>("rs");
        auto& ag = form.add<RYXAgencySelection>("ag", 2820, 1740);
        ag.setShowSearch(true);
        rs.setMaxLength(Variant(std::max(c.maxLength, 0)));
        rs.setStartText(std::string(c.setByCode, '9'));
        HTextBox& box = c.maxLength < 0 ? form.site("ag").child<HTextBox>("txtSearch")
                                        : form.site("rs").child<HTextBox>("RYXT", 0);
        form.setFocus(box);
        box.setSelStart(static_cast<int32_t>(c.setByCode));
        form.setClipboard(megabyte);
        form.clearEvents();

        form.press('V', shift::Ctrl);
        form.type("9");
        EXPECT_EQ(typedKeyPresses(form), c.keyPresses + (c.maxLength < 0 ? 0 : 1));
        EXPECT_EQ(box.text().size(), c.after);
        EXPECT_EQ(box.text().find_first_not_of('9'), std::string::npos);
        if (c.maxLength >= 0) {
            EXPECT_TRUE(rs.StartText() == box.text());
        }
    }
}

// Digits of the clerk's own script, typed or pasted, are the digits they stand for in a date
// box and in boxes of numbers and codes, for the host's KeyPress as for the box; a box of the
// host's own keys keeps them. The marks that set a text's direction, which a date copied from
// a right-to-left page carries, type nothing.
TEST(Paste, OtherScriptsDigitsAreDigitsAndDirectionMarksTypeNothing) {
    enum Box { Date, Digits, Codes, HostKeys };
    const struct {
        const char* what;
        Box box;
        bool pasted;  // else typed
        const char* text;
        const char* after;
    } cases[] = {
        {"Arabic-Indic digits typed into a date box", Date, false, "١٥٠٥٢٠٠١", "15/05/2001"},
        {"with the slash help", Date, false, "٥/٥/٢٠٠١", "05/05/2001"},
        {"Extended Arabic-Indic (Persian) pasted", Date, true, "۱۵/۰۵/۲۰۰۱", "15/05/2001"},
        {"Devanagari typed", Date, false, "१५०५२००१", "15/05/2001"},
        {"full-width digits from an input method", Date, false, "１５０５２００１", "15/05/2001"},
        {"a date between right-to-left marks", Date, true, "\u200F15/05/2001\u200F", "15/05/2001"},
        {"a date in an isolate, with a letter mark", Date, true, "\u2067\u061C15/05/2001\u2069",
         "15/05/2001"},
        {"a box of digits", Digits, false, "١٢٣٤", "1234"},
        {"a pasted number with a left-to-right mark", Digits, true, "\u200E१२३", "123"},
        {"a box of codes, upper-cased as ever", Codes, false, "ah٢٩", "AH29"},
        {"a code pasted between right-to-left marks", Codes, true, "\u200FAH29\u200F", "AH29"},
        {"a box of the host's own keys keeps them", HostKeys, false, "ab١٢", "ab١٢"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form form;
        form.add<RYXDateRange>("dr");
        auto& rs = form.add<RYXRangeSelector>("rs");
        rs.setControlType("policyno");
        if (c.box == Codes) rs.setTextType(RYXANUAlphaNumeric);
        if (c.box == HostKeys) rs.setTextType(RYXANUserKeys);
        auto& date = form.site("dr").child<HMaskedEdit>("MskDate", 0);
        auto& range = form.site("rs").child<HTextBox>("RYXT", 0);
        Node& box = c.box == Date ? static_cast<Node&>(date) : range;
        form.setFocus(box);
        form.clearEvents();
        if (c.pasted) {
            form.setClipboard(c.text);
            form.press('V', shift::Ctrl);
        } else {
            form.type(c.text);
        }
        EXPECT_EQ(c.box == Date ? date.text() : rs.StartText(), c.after);
        int otherScript = 0;  // key characters the host saw beyond ASCII
        for (const RaisedEvent& e : form.events())
            if (e.id == EventId::KeyPress && static_cast<uint16_t>(e.args.KeyAscii) > 0x7F)
                ++otherScript;
        EXPECT_EQ(otherScript, c.box == HostKeys ? 2 : 0);
    }
}

// A date pasted whole in a form copied from elsewhere is entered as that date, over whatever
// the box held and wherever its caret was, as the eight digits typed (the host sees the keys);
// a text that names no day without doubt is typed as it comes, as if the clerk typed it.
TEST(Paste, ADateInACommonFormIsEnteredAsThatDate) {
    // The orders of the boxes that read a paste as its date; in the others it is typed.
    enum : unsigned { kDayFirst = 1, kMonthFirst = 2, kYearFirst = 4, kAnyOrder = 7 };
    const struct {
        const char* pasted;
        const char* entered;  // the date entered, day first; nullptr: as typing gives
        unsigned orders;
    } cases[] = {
        {"2001-05-15", "15/05/2001", kAnyOrder},
        {"2001/5/15", "15/05/2001", kAnyOrder},
        {"2001.05.15", "15/05/2001", kAnyOrder},
        {"15/05/2001", "15/05/2001", kDayFirst},
        {"15-05-2001", "15/05/2001", kDayFirst},
        {"15.05.2001", "15/05/2001", kDayFirst},
        {"15. 5. 2001", "15/05/2001", kDayFirst},
        {"15 05 2001", "15/05/2001", kDayFirst},
        {"  5/5/2001\t", "05/05/2001", kDayFirst | kMonthFirst},
        {"15 May 2001", "15/05/2001", kAnyOrder},
        {"15. Mai 2001", nullptr, 0},  // a German month: not known in English
        {"15 MAY 2001", "15/05/2001", kAnyOrder},
        {"15-May-2001", "15/05/2001", kAnyOrder},
        {"15th May 2001", "15/05/2001", kAnyOrder},
        {"Tuesday, 15 May 2001", "15/05/2001", kAnyOrder},
        {"May 15, 2001", "15/05/2001", kAnyOrder},
        {"Sept 1, 2001", "01/09/2001", kAnyOrder},
        {"29 February 2000", "29/02/2000", kAnyOrder},
        {"\u200F2001-05-15\u200F", "15/05/2001", kAnyOrder},
        {"٢٠٠١-٠٥-١٥", "15/05/2001", kAnyOrder},
        {"15\u00A0May\u00A02001", "15/05/2001", kAnyOrder},
        {"2001-05-15\nand more lines", "15/05/2001", kAnyOrder},
        {"05/15/2001", "15/05/2001", kMonthFirst},  // month 15 in a day-month-year box
        // Not one day without doubt: typed as it comes.
        {"29 February 2001", nullptr, 0},
        {"31/04/2001", nullptr, 0},
        {"15/05/01", nullptr, 0},    // a two-digit year
        {"15/05-2001", nullptr, 0},  // two separators
        {"15052001", nullptr, 0},
        {"2001-05-15T10:30", nullptr, 0},
        {"15 Mayo 2001", nullptr, 0},
        {"0999-05-15", nullptr, 0},
        {"15/05/2001 - 20/05/2001", nullptr, 0},
        {"", nullptr, 0},
    };
    // The box as the paste finds it: a date in it and the caret in the year.
    auto boxAfter = [](RYXDtRgDateOrder order, const std::string& text, bool paste, int* keyDowns) {
        Form form;
        auto& dr = form.add<RYXDateRange>("dr");
        dr.setDateOrder(order);
        dr.setStartDate("01/01/1999");
        auto& box = form.site("dr").child<HMaskedEdit>("MskDate", 0);
        form.setFocus(box);
        box.setSelStart(8);
        form.clearEvents();
        if (paste) {
            form.setClipboard(text);
            form.press('V', shift::Ctrl);
        } else {
            form.type(text.substr(0, text.find_first_of("\n\t")));  // a Tab typed would leave
        }
        if (keyDowns) {
            *keyDowns = 0;
            for (const RaisedEvent& e : form.events())
                if (e.id == EventId::KeyDown && e.args.KeyCode != 'V') ++*keyDowns;
        }
        return box.text();
    };
    for (const RYXDtRgDateOrder order :
         {RYXDtRgDateOrder::RYXDtRgDayMonthYear, RYXDtRgDateOrder::RYXDtRgMonthDayYear,
          RYXDtRgDateOrder::RYXDtRgYearMonthDay}) {
        const unsigned bit = 1u << static_cast<unsigned>(order);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.pasted) + " order " +
                         std::to_string(static_cast<int>(order)));
            int keyDowns = 0;
            const std::string after = boxAfter(order, c.pasted, true, &keyDowns);
            if (c.orders & bit) {
                EXPECT_EQ(after, shownInOrder(c.entered, order));
                EXPECT_EQ(keyDowns, 8);  // the digits, as keys the host sees
            } else {
                EXPECT_EQ(after, boxAfter(order, c.pasted, false, nullptr));
            }
        }
    }
}
