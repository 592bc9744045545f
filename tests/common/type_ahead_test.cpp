#include "ryx/common/type_ahead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ryx::common {
namespace {

using namespace std::chrono_literals;

ListRows rowsOf(const std::vector<std::string>& texts) {
    ListRows rows;
    for (const std::string& t : texts)
        rows.add(t);
    return rows;
}

// The first row that starts with the typed text, letters in either case, whether the rows are
// in byte order (searched by halving) or not (looked at one by one).
TEST(TypeAhead, FindsTheFirstRowStartingWithTheTypedTextInEitherCase) {
    const std::vector<std::string> agencies = {"*   Others",     "AH1000  Rao", "AH2944  Reddy",
                                               "AH2945  Iyer",   "BX10  Singh", "ah1000  lower",
                                               "ah3000  lower2", "zz  last"};
    std::vector<std::string> shuffled = agencies;
    std::swap(shuffled[1], shuffled[6]);
    struct Case {
        const char* typed;
        int32_t sorted, shuffled;
    } cases[] = {{"*", 0, 0},      {"a", 1, 1},        {"AH2", 2, 2},     {"ah29", 2, 2},
                 {"ah1000", 1, 5}, {"aH3", 6, 1},      {"bx10  s", 4, 4}, {"Z", 7, 7},
                 {"q", -1, -1},    {"ah2946", -1, -1}, {"", 0, 0}};
    const ListRows sorted = rowsOf(agencies);
    const ListRows unsorted = rowsOf(shuffled);
    EXPECT_TRUE(sorted.orderBreaks().empty());
    for (const Case& c : cases) {
        EXPECT_EQ(TypeAhead::firstRowStartingWith(sorted, c.typed), c.sorted) << c.typed;
        EXPECT_EQ(TypeAhead::firstRowStartingWith(unsorted, c.typed), c.shuffled) << c.typed;
    }
}

// Keys within a second add up; after a pause, or when nothing starts with the whole text, a key
// starts afresh.
TEST(TypeAhead, KeysAddUpWithinASecond) {
    const ListRows rows = rowsOf({"*   Others", "AH1000", "AH2944", "BX10", "HA1"});
    TypeAhead typeAhead;
    const auto t0 = TypeAhead::Clock::time_point{} + 10s;
    EXPECT_EQ(typeAhead.key(rows, U'a', t0), 1);
    EXPECT_EQ(typeAhead.key(rows, U'h', t0 + 500ms), 1);
    EXPECT_EQ(typeAhead.key(rows, U'2', t0 + 900ms), 2);
    EXPECT_EQ(typeAhead.key(rows, U'h', t0 + 2500ms), 4);  // a pause: "h" alone
    EXPECT_EQ(typeAhead.key(rows, U'b', t0 + 2600ms), 3);  // "hb" matches nothing: "b"
    EXPECT_EQ(typeAhead.key(rows, U'q', t0 + 2700ms), -1);
}

}  // namespace
}  // namespace ryx::common
