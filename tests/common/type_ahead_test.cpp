#include "ryx/common/type_ahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ryx/common/utf8.h"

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

// The first row that starts with `typed`, letters in either case, looked for from the top.
int32_t firstFromTheTop(const std::vector<std::string>& texts, std::string_view typed) {
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (size_t row = 0; row < texts.size(); ++row) {
        const std::string& t = texts[row];
        if (t.size() >= typed.size() &&
            std::equal(typed.begin(), typed.end(), t.begin(),
                       [&](char a, char b) { return fold(a) == fold(b); }))
            return static_cast<int32_t>(row);
    }
    return -1;
}

// Lists of short texts over a few letters of both cases, digits and blanks: in byte order, in
// byte order but for neighbours swapped (order breaks at every depth), and in no order at all
// (more breaks than are kept track of). Keys typed into them, with pauses and with the rows
// replaced between two keys, find what a search of the whole typed text from the top finds.
TEST(TypeAhead, EveryKeyFindsWhatASearchFromTheTopFinds) {
    std::mt19937 random(2024);
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    const std::u32string keys = U"aAbB1 \u00e9";
    auto text = [&] {
        std::string t;
        for (size_t n = pick(5); n > 0; --n)
            t += encodeUtf8(keys[pick(keys.size())]);
        return t;
    };
    enum Order { Sorted, Swapped, None };
    auto list = [&](Order order, size_t count) {
        std::vector<std::string> texts(count);
        for (std::string& t : texts)
            t = text();
        if (order != None) std::sort(texts.begin(), texts.end());
        if (order == Swapped)
            for (size_t i = 0; i + 1 < count; i += 1 + pick(8))
                std::swap(texts[i], texts[i + 1]);
        return texts;
    };
    const struct {
        Order order;
        size_t rows;
        int lists;
        bool searchable;
    } kinds[] = {{Sorted, 300, 12, true}, {Swapped, 300, 12, true}, {None, 12000, 1, false}};
    for (const auto& kind : kinds) {
        for (int l = 0; l < kind.lists; ++l) {
            std::vector<std::string> texts = list(kind.order, kind.rows);
            ListRows rows = rowsOf(texts);
            ASSERT_EQ(rows.searchable(), kind.searchable);
            TypeAhead typeAhead;
            std::string typed;
            auto at = TypeAhead::Clock::time_point{} + 10s;
            for (int k = 0; k < 300; ++k) {
                const bool pause = pick(8) == 0;
                at += pause ? 2s : 100ms;
                if (pick(100) == 0) {  // the list filled again between two keys
                    texts = list(kind.order, kind.rows);
                    rows.clear();
                    for (const std::string& t : texts)
                        rows.add(t);
                }
                const char32_t c = keys[pick(keys.size())];
                typed = pause ? encodeUtf8(c) : typed + encodeUtf8(c);
                int32_t expected = firstFromTheTop(texts, typed);
                if (expected < 0) {
                    typed = encodeUtf8(c);
                    expected = firstFromTheTop(texts, typed);
                }
                ASSERT_EQ(typeAhead.key(rows, c, at), expected)
                    << "list " << l << ", key " << k << ", typed \"" << typed << '"';
            }
        }
    }
}

// A key held down along a long code costs what the first key costs: only the new byte of the
// rows still in the running is looked at, so the rows asked for a key do not grow with the text
// typed before it, in rows in order and in rows in none. Past the end of the code the next key
// starts afresh.
TEST(TypeAhead, AHeldKeyAsksForAsFewRowsAfterThousandsOfCharactersAsAfterOne) {
    constexpr int kLength = 3000;
    const std::string code = std::string(kLength, 'A') + "  Long";
    std::vector<std::string> ordered = {"*   Others", code, "AB1000  Rao", "B10  Iyer", "BX"};
    for (int i = 0; i < 200; ++i)
        ordered.push_back("C" + std::to_string(1000 + i));
    std::vector<std::string> unordered;
    for (int i = 0; i < 10000; ++i)
        unordered.push_back(i % 2 ? "B" + std::to_string(i) : "A" + std::to_string(i));
    unordered.insert(unordered.begin() + 5000, code);
    for (const auto* texts : {&ordered, &unordered}) {
        ListRows rows;
        int asked = 0;
        rows.add(static_cast<int32_t>(texts->size()), [&](int32_t row, std::string& text) {
            ++asked;
            text = (*texts)[static_cast<size_t>(row)];
        });
        ASSERT_EQ(rows.searchable(), texts == &ordered);
        const int32_t codeRow = firstFromTheTop(*texts, code);
        TypeAhead typeAhead;
        auto at = TypeAhead::Clock::time_point{} + 10s;
        for (int k = 1; k <= kLength; ++k) {
            asked = 0;
            at += 30ms;
            const int32_t row = typeAhead.key(rows, U'a', at);
            if (k <= 2) continue;  // the first keys look for the code among the other rows
            ASSERT_EQ(row, codeRow) << k;
            ASSERT_LE(asked, 4) << "key " << k
                                << (texts == &ordered ? " in order" : " in no order");
        }
        EXPECT_EQ(typeAhead.key(rows, U'a', at + 30ms), firstFromTheTop(*texts, "a"));
    }
}

}  // namespace
}  // namespace ryx::common
