#include "ryx/common/list_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "ryx/errors.h"

namespace ryx::common {
namespace {

std::vector<std::string> texts(const ListRows& rows) {
    std::vector<std::string> all;
    for (int32_t r = 0; r < rows.count(); ++r)
        all.push_back(rows.text(r));
    return all;
}

std::string flags(const ListRows& rows) {
    std::string shown;
    for (uint8_t f : rows.flags())
        shown += f ? '1' : '0';
    return shown;
}

// Rows added one by one and many at once, in any order, keep their places; rows added at once
// are asked for their texts once as they are added (to know whether the rows stay in order)
// and then each time, counted from the first of their batch.
TEST(ListRows, RowsOfBothKindsInTheirOrder) {
    ListRows rows;
    int asked = 0;
    auto numbered = [&asked](std::string prefix) {
        return [&asked, prefix](int32_t i, std::string& text) {
            ++asked;
            text = prefix + std::to_string(i);
        };
    };
    rows.add("*   Others");
    rows.add(3, numbered("A"));
    rows.add(0, numbered("none"));
    rows.add("middle");
    rows.add("next");
    rows.add(2, numbered("B"));
    EXPECT_EQ(texts(rows), (std::vector<std::string>{"*   Others", "A0", "A1", "A2", "middle",
                                                     "next", "B0", "B1"}));
    EXPECT_EQ(asked, 10);
    EXPECT_EQ(rows.text(2), "A1");
    EXPECT_EQ(asked, 11);
    EXPECT_EQ(flags(rows), "00000000");
    ASSERT_EQ(rows.orderBreaks().size(), 1u);  // "B0" sorts before "next", from the first byte
    EXPECT_EQ(rows.orderBreaks()[0].row, 6);
    EXPECT_EQ(rows.orderBreaks()[0].depth, 0u);

    rows.clear();  // the texts' source is let go with the rows
    EXPECT_EQ(rows.count(), 0);
    rows.add("only");
    EXPECT_EQ(texts(rows), std::vector<std::string>{"only"});
    EXPECT_THROW(rows.add(std::numeric_limits<int32_t>::max(), numbered("C")), OverflowError);
    EXPECT_EQ(rows.count(), 1);
}

// Setting a range says whether any flag changed, and leaves the flags outside it alone.
TEST(ListRows, SettingARangeReportsAChange) {
    struct Case {
        std::string before;
        int32_t first, last;
        bool v;
        std::string after;
        bool changed;
    } cases[] = {
        {"000000", 0, 5, true, "111111", true},   {"111111", 0, 5, true, "111111", false},
        {"111011", 0, 5, true, "111111", true},   {"101010", 1, 1, true, "111010", true},
        {"101010", 1, 1, false, "101010", false}, {"111111", 2, 3, false, "110011", true},
        {"100001", 1, 4, false, "100001", false}, {"011110", 0, 5, false, "000000", true},
    };
    for (const Case& c : cases) {
        ListRows rows;
        for (size_t i = 0; i < c.before.size(); ++i)
            rows.add(std::to_string(i));
        for (int32_t i = 0; i < rows.count(); ++i)
            if (c.before[static_cast<size_t>(i)] == '1') rows.setSelected(i, i, true);
        EXPECT_EQ(rows.setSelected(c.first, c.last, c.v), c.changed) << c.before;
        EXPECT_EQ(flags(rows), c.after) << c.before;
    }
}

// The count of picked rows stays that of the flags after any run of ranges: partial ones, whose
// flags are counted eight at a time (lengths short of a word, across a word, past 255 words),
// and the whole list, whose count is known without counting.
TEST(ListRows, ThePickedCountFollowsEveryRange) {
    ListRows rows;
    for (int i = 0; i < 5000; ++i)
        rows.add(std::to_string(i));
    uint32_t seed = 7;
    auto next = [&seed](uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % below;
    };
    for (int step = 0; step < 400; ++step) {
        int32_t first = static_cast<int32_t>(next(5000));
        int32_t last =
            std::min<int32_t>(4999, first + static_cast<int32_t>(next(step % 3 ? 20 : 4500)));
        if (step % 17 == 0) first = 0, last = 4999;
        rows.setSelected(first, last, next(2) == 1);
        const std::string shown = flags(rows);
        ASSERT_EQ(rows.selectedCount(), std::count(shown.begin(), shown.end(), '1'))
            << "step " << step << ": " << first << " to " << last;
    }
}

// Picks made while rows keep coming stay where they were as the flags grow past their room,
// wherever they fall (the first and last row of a page of flags, a row alone in its page), and
// the rows added after them come unpicked.
TEST(ListRows, PicksStayAsRowsComeInBlocks) {
    ListRows rows;
    auto numbered = [](int32_t i, std::string& text) { text = std::to_string(i); };
    const std::vector<int32_t> picked = {0, 4095, 4096, 9000, 12287, 20000};
    int32_t next = 0;
    for (int32_t block : {1000, 16384, 16384, 16384, 16384}) {
        rows.add(block, numbered);
        for (; next < static_cast<int32_t>(picked.size()) &&
               picked[static_cast<size_t>(next)] < rows.count();
             ++next)
            rows.setSelected(picked[static_cast<size_t>(next)], picked[static_cast<size_t>(next)],
                             true);
    }
    ASSERT_EQ(rows.count(), 66536);
    std::vector<int32_t> set;
    for (int32_t r = 0; r < rows.count(); ++r)
        if (rows.selected(r)) set.push_back(r);
    EXPECT_EQ(set, picked);
    EXPECT_EQ(rows.selectedCount(), 6);
}

// The current row is a row shown or none, whatever changes the rows shown.
TEST(ListRows, TheCurrentRowIsAlwaysARowShown) {
    ListRows rows;
    rows.add(5, [](int32_t i, std::string& text) { text = std::to_string(i); });
    const struct {
        int32_t current;             // made current first
        std::vector<int32_t> shown;  // then the filter; empty: every row shown
        int32_t after;
    } cases[] = {{3, {1, 3}, 3}, {2, {1, 3}, -1}, {-1, {1, 3}, -1}, {4, {}, 4}};
    for (const auto& c : cases) {
        rows.showAll();
        rows.setCurrent(c.current);
        if (c.shown.empty())
            rows.showAll();
        else
            rows.show(c.shown);
        EXPECT_EQ(rows.current(), c.after);
    }
    rows.show({1, 3});
    EXPECT_TRUE(rows.setCurrent(1));
    EXPECT_TRUE(rows.setCurrent(2));  // a hidden row leaves none current
    EXPECT_EQ(rows.current(), -1);
    EXPECT_FALSE(rows.setCurrent(-1));
    rows.setCurrent(3);
    rows.clear();
    EXPECT_EQ(rows.current(), -1);
}

}  // namespace
}  // namespace ryx::common
