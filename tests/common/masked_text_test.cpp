#include "ryx/common/masked_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ryx/common/key_notation.h"

namespace ryx::common {
namespace {

constexpr const char* kDateMask = "##/##/####";

MaskedText dateField(const std::string& text = "") {
    MaskedText f;
    f.setMask(kDateMask);
    f.setText(text);
    return f;
}

TEST(MaskedText, DateFieldKeys) {
    struct Case {
        const char* text;
        int32_t selStart, selLength;
        const char* keys;  // key notation: a stroke with a character is typed, others pressed
        const char* expected;
        int32_t caret;
    };
    // A field that skipped past the literal after a field's last digit would end "15/05/2000",
    // typed with the date control's help, as "15/01/0520".
    const Case cases[] = {
        {"__/__/____", 0, 0, "15", "15/__/____", 2},     // no skip after a field's last digit
        {"15/05/2000", 3, 0, "{DEL}", "15/5_/2000", 3},  // shifts the rest of the field
        {"15/05/2000", 2, 0, "{DEL}", "15/05/2000", 2},  // a literal
        {"15/05/2000", 1, 6, "{DEL}", "1_/__/_000", 1},
        {"15/05/2000", 3, 0, "{BS}", "1_/05/2000", 1},  // back over the literal
        {"15/05/2000", 3, 2, "{BS}", "15/__/2000", 3},
        {"15/05/2000", 0, 10, "^x", "__/__/____", 0},
        {"15/05/2000", 4, 1, "7", "15/07/2000", 5},  // replaces the selection
        {"15/05/2000", 2, 3, "9", "15/9_/2000", 4},  // from a literal: cleared, then placed
        {"__/__/____", 2, 0, "/", "__/__/____", 3},  // steps over the literal
        {"__/__/____", 3, 0, "/", "__/__/____", 3},
        {"15/05/2000", 0, 10, "a{ENTER}", "15/05/2000", 0},  // refused: the selection stays
        {"15/05/2000", 10, 0, "1", "15/05/2000", 10},
        {"15/05/2000", 7, 0, "{END}{LEFT}{HOME}{RIGHT}", "15/05/2000", 1},
    };
    for (const Case& c : cases) {
        MaskedText f = dateField(c.text);
        f.setSelStart(c.selStart);
        f.setSelLength(c.selLength);
        for (const KeyStroke& k : parseKeys(c.keys)) {
            const std::string before = f.text();
            const bool changed = k.keyChar ? f.keyChar(k.keyChar) : f.keyDown(k.keyCode, k.shift);
            EXPECT_EQ(changed, f.text() != before) << c.text << " " << c.keys;
        }
        EXPECT_EQ(f.text(), c.expected) << c.text << " " << c.keys;
        EXPECT_EQ(f.selStart(), c.caret) << c.text << " " << c.keys;
    }
}

TEST(MaskedText, SetTextFillsPositions) {
    struct Case {
        const char* mask;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {kDateMask, "01/05/2000", "01/05/2000"},
        {kDateMask, "1_/05/2000", "1_/05/2000"},
        {kDateMask, "hello", "__/__/____"},     // letters do not fit
        {kDateMask, "01052000", "01/05/2000"},  // literals need not be in the text
        {kDateMask, "\xFF\xFF/05", "__/05/____"},
        {"?A&C9", "a1-x5", "a1-x5"},
        {"?A&C9", "1-\xC3\xA9\xC3\xA9x", "__\xC3\xA9\xC3\xA9_"},
        {"\\##-\\\\", "#7-\\", "#7-\\"},  // escaped mask characters are literals
    };
    for (const Case& c : cases) {
        MaskedText f;
        f.setMask(c.mask);
        f.setSelStart(3);
        f.setText(c.text);
        EXPECT_EQ(f.text(), c.expected) << c.mask << " " << c.text;
        EXPECT_EQ(f.selStart(), 0);
    }
}

TEST(MaskedText, EmptyMaskIsPlainField) {
    MaskedText f = dateField("01/05/2000");
    f.setMask("");
    EXPECT_EQ(f.text(), "01/05/2000");  // the displayed text carries over
    f.setText("");
    EXPECT_EQ(f.text(), "");
    f.setMask(kDateMask);
    EXPECT_EQ(f.text(), "__/__/____");
}

// A paste ends once no typed character can enter: a selection or an editable position at or
// after the caret takes one; the literals left after it take none.
TEST(MaskedText, TakesACharacterExactlyWhenTypingOneChangesTheText) {
    struct Case {
        const char* mask;
        const char* text;
        int32_t selStart, selLength;
        bool takes;
    };
    const Case cases[] = {
        {kDateMask, "", 0, 0, true},
        {kDateMask, "15/05/2001", 10, 0, false},
        {kDateMask, "15/05/2001", 9, 0, true},
        {kDateMask, "15/05/2001", 2, 0, true},

        {kDateMask, "15/05/2001", 0, 10, true},
        {"##/", "12/", 2, 0, false},
        {"##/", "12/", 1, 0, true},
        {"", "15/05/2001", 10, 0, true},
    };
    for (const Case& c : cases) {
        MaskedText f;
        f.setMask(c.mask);
        f.setText(c.text);
        f.setSelStart(c.selStart);
        f.setSelLength(c.selLength);
        EXPECT_EQ(f.takesCharacter(false), c.takes) << c.mask << " " << c.text << " " << c.selStart;
        EXPECT_EQ(f.keyChar('7'), c.takes) << c.mask << " " << c.text << " " << c.selStart;
    }
}

}  // namespace
}  // namespace ryx::common
