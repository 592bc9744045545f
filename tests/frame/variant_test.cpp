/*
 * Tests Variant conversions: which texts count as numbers, rounding into integer types with
 * overflow errors, boolean and text forms, and equality that also compares the held type.
 */
#include "ryx/variant.h"

#include <gtest/gtest.h>

#include "form_fixture.h"
#include "ryx/errors.h"

using ryx::Variant;

// Numeric texts may carry surrounding spaces, a sign, an E or D exponent, a bare leading or
// trailing point, or an &H or &o prefix; "&H1F" gives 31 and "&o17" gives 15.
TEST(Variant, NumericTexts) {
    struct Case {
        const char* text;
        bool numeric;
        double value;
    } cases[] = {
        {"12", true, 12},    {" 12 ", true, 12},   {"-3.5", true, -3.5}, {"+7", true, 7},
        {"1e3", true, 1000}, {"2.5D2", true, 250}, {".5", true, 0.5},    {"5.", true, 5},
        {"&H1F", true, 31},  {"&o17", true, 15},   {"", false, 0},       {" ", false, 0},
        {"abc", false, 0},   {"12a", false, 0},    {"1e", false, 0},     {"&H", false, 0},
        {"&HZZ", false, 0},  {"1 2", false, 0},    {"-", false, 0},      {"1e999", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Variant v(c.text);
        EXPECT_EQ(v.isNumeric(), c.numeric);
        if (c.numeric)
            EXPECT_DOUBLE_EQ(v.toDouble(), c.value);
        else
            EXPECT_THROW(v.toDouble(), ryx::TypeMismatchError);
    }
}

// Halves round to even, so 0.5 gives 0, 1.5 and 2.5 give 2, and -2.5 gives -2; True converts to -1
// and an empty Variant to 0.
TEST(Variant, RoundsHalvesToEvenAndReportsOverflowWithTheValue) {
    struct Case {
        Variant v;
        int32_t expected;
    } cases[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},       {-2.5, -2},        {2.4999, 2},
        {"3.5", 4}, {true, -1}, {Variant(), 0}, {int16_t{-7}, -7}, {int32_t{70000}, 70000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v.describe());
        EXPECT_EQ(c.v.toInt32(), c.expected);
    }
    // 32767.4 rounds down into the Int16 range, but 32767.5 rounds to the even 32768 and
    // overflows, and the error text must contain the value.
    EXPECT_EQ(Variant(32767.4).toInt16(), 32767);
    EXPECT_TRUE(ryx::testing::mentions(
        ryx::testing::errorOf<ryx::OverflowError>([] { (void)Variant(32767.5).toInt16(); }),
        {"32767.5"}));
    EXPECT_THROW((void)Variant(3e9).toInt32(), ryx::OverflowError);
    // A byte takes only 0 through 255, so 256 and -1 overflow, while 255.4 rounds into range.
    EXPECT_THROW((void)Variant(256).toByte(), ryx::OverflowError);
    EXPECT_THROW((void)Variant(-1).toByte(), ryx::OverflowError);
    EXPECT_EQ(Variant(255.4).toByte(), 255);
}

TEST(Variant, BooleansAndTextForms) {
    // Any nonzero number is true; the texts "True", " false " with spaces, and "-1" convert, while
    // "yes" throws.
    const std::pair<Variant, bool> booleans[] = {{int16_t{-1}, true}, {int32_t{2}, true},
                                                 {int16_t{0}, false}, {"True", true},
                                                 {" false ", false},  {"-1", true}};
    for (const auto& [v, b] : booleans)
        EXPECT_EQ(v.toBool(), b) << v.describe();
    EXPECT_THROW((void)Variant("yes").toBool(), ryx::TypeMismatchError);
    const std::pair<Variant, const char*> texts[] = {
        {Variant(), ""}, {true, "True"}, {int16_t{5}, "5"}, {0.5, "0.5"}, {1e20, "1E+20"}};
    for (const auto& [v, text] : texts)
        EXPECT_EQ(v.toString(), text) << v.describe();

    EXPECT_TRUE(Variant("+").holdsText("+"));
    // holdsText matches only a Variant that holds text, so the Int16 1 does not match "1".
    EXPECT_FALSE(Variant(int16_t{1}).holdsText("1"));
    // Equality also compares the held type, so an Int16 1 differs from an Int32 1.
    EXPECT_NE(Variant(int16_t{1}), Variant(int32_t{1}));
}
