// The report headings: everything, nothing, one, many, open ends, long lists, and texts a
// heading could not show.
#include "ryx/criteria/summary.h"

#include <gtest/gtest.h>

#include "criteria_fixture.h"

using namespace ryx;
using namespace ryx::criteria;
using ryx::testing::pickOf;
using namespace std::string_literals;

namespace {

TEST(Summary, StatusesAndAgencies) {
    EXPECT_EQ(summary(StatusCriterion{}), "All policies");
    EXPECT_EQ(summary(StatusCriterion{{{"I", "In - Force"}, {"F", "Fully PaidUp"}}}),
              "Policies: In - Force, Fully PaidUp");

    std::vector<std::string> many;
    for (int i = 0; i < 1206; ++i)
        many.push_back("AH" + std::to_string(1300 + i));
    AgencyCriterion every, table;
    table.kind = AgencyCriterion::Kind::TableAgencies;
    const std::vector<std::pair<AgencyCriterion, std::string>> cases = {
        {every, "All agencies"},
        {table, "Agencies in the table"},
        {pickOf({}, false), "All agencies"},  // a pick of nothing, as "+" reads
        {pickOf({}, true), "Agencies not in the table"},
        {pickOf({"AH2944"}, false), "Agencies: AH2944"},
        {pickOf({"AH2944", "AH3605"}, true),
         "Agencies: AH2944, AH3605 and agencies not in the table"},
        {pickOf({"A1", "B2", "C3"}, false), "Agencies: A1, B2 and C3"},
        {pickOf({"A1", "B2", "C3", "D4"}, false), "Agencies: A1, B2 and 2 more"},
        {pickOf(many, false), "Agencies: AH1300, AH1301 and 1,204 more"},
        {pickOf(many, true), "Agencies: AH1300, AH1301, 1,204 more and agencies not in the table"},
        {pickOf({"", "a\0b"s, "\xff", "\xc3\xa9"}, false),
         "Agencies: (no code), a\uFFFDb and 2 more"},
        {pickOf({"\xff", "x\ny", "\xc3\xa9"}, false), "Agencies: \uFFFD, x\uFFFDy and \xc3\xa9"},
    };
    for (const auto& [criterion, heading] : cases)
        EXPECT_EQ(summary(criterion), heading);
}

TEST(Summary, DatesAndRanges) {
    const CivilDate from{2001, 5, 15}, to{2002, 2, 10};
    EXPECT_EQ(summary(DateCriterion{from, to}), "15 May 2001 to 10 February 2002");
    EXPECT_EQ(summary(DateCriterion{from, std::nullopt}), "From 15 May 2001");
    EXPECT_EQ(summary(DateCriterion{std::nullopt, CivilDate{2000, 12, 1}}),
              "Up to 1 December 2000");
    EXPECT_EQ(summary(DateCriterion{}), "Any date");

    const std::vector<std::pair<RangeCriterion, std::string>> ranges = {
        {{"1000100", "1000500", true, "Policies"}, "Policy numbers 1000100 to 1000500"},
        {{"1000100", "", true, "Policies"}, "Policy numbers from 1000100"},
        {{"", "42", true, "Plans"}, "Plans up to 42"},
        {{"", "", false, "PinCodes"}, "All pin codes"},
        {{"A", "M", false, ""}, "Items A to M"},
        {{"{end}", "x\ty", false, "Clients"}, "Clients {end} to x\uFFFDy"},
    };
    for (const auto& [criterion, heading] : ranges)
        EXPECT_EQ(summary(criterion), heading);
}

// A character that would not show as itself (a line or paragraph separator, a bidirectional
// control, any other format character, a C1 control) shows as U+FFFD in a code and a range text,
// so that no code adds a line to a heading or turns its text; the first and last of each run of
// them, and the characters just outside, which show as they are.
TEST(Summary, CharactersThatWouldNotShowAsThemselvesShowAsReplacements) {
    const char32_t replaced[] = {0x0085,  0x009F,  0x00AD,  0x0600,  0x061C,  0x180E,  0x200B,
                                 0x200F,  0x2028,  0x2029,  0x202A,  0x202E,  0x2060,  0x2064,
                                 0x2066,  0x206F,  0xFEFF,  0xFFF9,  0xFFFB,  0x110BD, 0x13430,
                                 0x1343F, 0x1BCA3, 0x1D173, 0x1D17A, 0xE0001, 0xE0020, 0xE007F};
    const char32_t shown[] = {0x00A0,  0x00AC,  0x00AE,  0x0606,  0x061B, 0x200A, 0x2010,
                              0x2027,  0x202F,  0x2065,  0x2070,  0xFEFE, 0xFFFC, 0xFFFD,
                              0x13440, 0x1D172, 0x1D17B, 0xE0000, 0xE0080};
    auto utf8 = [](char32_t c) {
        std::string text;
        if (c < 0x800) {
            text = {static_cast<char>(0xC0 | c >> 6)};
        } else if (c < 0x10000) {
            text = {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F))};
        } else {
            text = {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
                    static_cast<char>(0x80 | (c >> 6 & 0x3F))};
        }
        return text + static_cast<char>(0x80 | (c & 0x3F));
    };
    for (const char32_t c : replaced)
        EXPECT_EQ(summary(pickOf({"Z" + utf8(c) + "1"}, false)), "Agencies: Z\uFFFD1")
            << std::hex << static_cast<uint32_t>(c);
    for (const char32_t c : shown)
        EXPECT_EQ(summary(pickOf({"Z" + utf8(c) + "1"}, false)), "Agencies: Z" + utf8(c) + "1")
            << std::hex << static_cast<uint32_t>(c);

    // The line of the report that a code might pass for; a range text; bytes that are not
    // UTF-8 beside them, a separator cut short among them.
    EXPECT_EQ(summary(pickOf({"Z\u2029Policies: All policies"}, false)),
              "Agencies: Z\uFFFDPolicies: All policies");
    EXPECT_EQ(summary(RangeCriterion{"\u202E0001", "9\u2028\xff\xe2\x80", false, "Clients"}),
              "Clients \uFFFD0001 to 9\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(summary(StatusCriterion{{{"I", "In\u00AD - \u200DForce"}}}),
              "Policies: In\uFFFD - \uFFFDForce");
}

// Another language's words go in the same places.
TEST(Summary, TextsOfAnotherLanguage) {
    SummaryTexts texts;
    texts.period = "du {start} au {end}";
    texts.date = "{day} {month} {year}";
    texts.months[4] = "mai";
    texts.months[1] = "février";
    texts.agencies = "Agences : {list}";
    texts.lastSeparator = " et ";
    texts.moreAgencies = "{count} autres";
    texts.thousandsSeparator = "\u202F";
    EXPECT_EQ(summary(DateCriterion{CivilDate{2001, 5, 15}, CivilDate{2002, 2, 10}}, texts),
              "du 15 mai 2001 au 10 février 2002");
    std::vector<std::string> many(1206, "A1");
    EXPECT_EQ(summary(pickOf(many, false), texts), "Agences : A1, A1 et 1\u202F204 autres");
}

}  // namespace
