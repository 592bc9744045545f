#include "ryx/common/list_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ryx/errors.h"
#include "ryx/events.h"

namespace ryx::common {
namespace {

// A list of 30 rows "r00" to "r29", every row shown or the even rows only.
ListEngine thirtyRows(bool evenOnly) {
    ListEngine list("Lst");
    for (int i = 0; i < 30; ++i)
        list.add((i < 10 ? "r0" : "r") + std::to_string(i));
    if (evenOnly) {
        std::vector<int32_t> even;
        for (int32_t row = 0; row < 30; row += 2)
            even.push_back(row);
        list.setShownRows(even);
    }
    return list;
}

std::vector<int32_t> picked(const ListEngine& list) {
    std::vector<int32_t> rows;
    for (int32_t row = 0; row < list.count(); ++row)
        if (list.selected(row)) rows.push_back(row);
    return rows;
}

// Keys as letters: U and D the arrows, u and d Page Up and Page Down, H Home, E End, a space
// the space bar. Each move that lands on another row, and each toggle, is one Click.
TEST(ListEngine, TheKeysMoveAndToggleAmongTheRowsShown) {
    constexpr int16_t kMoves[] = {vk::Up, vk::Down, vk::PageUp, vk::PageDown, vk::Home, vk::End};
    const struct {
        bool evenOnly;
        const char* keys;
        int32_t current;
        std::vector<int32_t> picks;
        int clicks;
    } cases[] = {
        {false, "U", -1, {}, 0},  // no row current: up goes nowhere
        {false, "D", 0, {}, 1},
        {false, "d", 7, {}, 1},       // a page down from no row: the eighth row
        {false, "u", 0, {}, 1},       // a page up from no row: the first
        {false, "ddddd", 29, {}, 4},  // the last page stops at the end, once
        {false, "Euuuu", 0, {}, 5},   // and the first at the top
        {false, "EH", 0, {}, 2},
        {false, " ", 0, {0}, 1},             // Space with no row current toggles the first
        {false, "d d  D ", 16, {7, 16}, 7},  // a second Space unpicks
        {true, "d", 14, {}, 1},              // among the even rows only
        {true, "dd", 28, {}, 2},
        {true, "Eu D", 14, {12}, 4},
        {true, "E  HU", 0, {}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.evenOnly ? "even rows: " : "every row: ") + c.keys);
        ListEngine list = thirtyRows(c.evenOnly);
        int clicks = 0;
        for (const char* k = c.keys; *k; ++k) {
            const size_t key = std::string_view("UDudHE").find(*k);
            const int16_t code = key == std::string_view::npos ? 0 : kMoves[key];
            const ListEngine::Change change =
                code != 0 ? list.keyDown(code) : list.keyChar(vk::Space, {});
            clicks += change.click ? 1 : 0;
        }
        EXPECT_EQ(list.rows().current(), c.current);
        EXPECT_EQ(picked(list), c.picks);
        EXPECT_EQ(clicks, c.clicks);
    }
}

// Characters within a pause of each other add up; after a longer pause they start afresh.
TEST(ListEngine, TypeAheadTakesTheTimeOfEachKey) {
    const TypeAhead::Clock::time_point t0{};
    const struct {
        TypeAhead::Clock::duration pause;
        int32_t current;
    } cases[] = {{TypeAhead::kPause / 2, 12}, {TypeAhead::kPause * 2, 10}};  // no row "2..."
    for (const auto& c : cases) {
        ListEngine list = thirtyRows(false);
        list.keyChar('r', t0);
        list.keyChar('1', t0);
        list.keyChar('2', t0 + c.pause);
        EXPECT_EQ(list.rows().current(), c.current);
    }
}

// The rows a control names are checked before anything changes; a hidden row takes no click.
TEST(ListEngine, RowsNamedByCodeAreCheckedFirst) {
    ListEngine list = thirtyRows(true);
    EXPECT_THROW(list.setShownRows({4, 2}), IndexError);
    EXPECT_THROW(list.setShownRows({2, 2}), IndexError);
    EXPECT_THROW(list.setShownRows({2, 30}), IndexError);
    EXPECT_EQ(list.rows().shownCount(), 15);
    EXPECT_THROW(list.clickRow(3), IndexError);
    EXPECT_THROW(list.setSelectedRows(std::vector<int32_t>{1, 30}, true), IndexError);
    EXPECT_FALSE(list.selected(1));
    EXPECT_TRUE(list.clickRow(4).click);
    EXPECT_FALSE(list.setSelected(4, true).click);
    EXPECT_EQ(list.rows().current(), 4);
}

}  // namespace
}  // namespace ryx::common
