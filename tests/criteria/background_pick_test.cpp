// Picks by code made at any moment of a fill in the background, stepped block by block on a
// headless form: a pasted list, pickCodes, DefaultSetting and a criteria set act on the whole
// table, as after a fill in place, and the count line and the unknown codes speak of it.
#include <gtest/gtest.h>

#include "../sqlite/test_database.h"
#include "form_fixture.h"
#include "ryx/agency_selection.h"
#include "ryx/criteria/criteria_set.h"
#include "ryx/sqlite/sqlite_record_source.h"

using namespace ryx;
using namespace ryx::criteria;
using namespace ryx::headless;

namespace {

// Four blocks and the end: 1,000 rows, 16,384 rows twice, the rest.
constexpr int kAgencies = 40000;
constexpr int kSteps = 5;
// A code of the first block, one of the third, and one of no block.
const std::string kCodes = "A000010 A030000 NOPE";

struct Screen {
    explicit Screen(bool background) {
        form.setRecordSourceFactory(sqlite::makeRecordSource);
        form.setBackgroundFills(background);
        ag = &form.add<RYXAgencySelection>("ag", 2820, 1740);
        ag->setFillInBackground(background);
        ag->setShowSearch(true);
        list = &form.site("ag").child<HListBox>("LstAgMast");
    }
    Form form;
    RYXAgencySelection* ag;
    HListBox* list;
};

enum class Act { PickCodes, Paste, Every, TableAgencies, Others, SetOfCodes, SetAllBut };

struct Outcome {
    std::vector<uint8_t> flags;
    std::vector<std::string> unknown, missing;
    std::string count, setting;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << o.count << " [" << o.setting << "] " << o.unknown.size() << " unknown, "
        << o.missing.size() << " missing";
}

std::vector<std::string> act(Screen& s, Act what) {
    const auto apply = [&](AgencyChoice choice) {
        CriteriaSet set;
        set.controls["ag"] = std::move(choice);
        return applyCriteria(set, {{"ag", s.ag, s.list}}).missingCodes;
    };
    switch (what) {
        case Act::PickCodes:
            EXPECT_EQ(s.ag->pickCodes(kCodes), std::vector<std::string>{"NOPE"});
            break;
        case Act::Paste:
            s.form.setClipboard(kCodes);
            s.form.press('A', shift::Alt);
            s.form.press('V', shift::Ctrl);
            break;
        case Act::Every:
            s.ag->setDefaultSetting(Variant("+"));
            break;
        case Act::TableAgencies:
            s.ag->setDefaultSetting(Variant("-"));
            break;
        case Act::Others:
            s.ag->setDefaultSetting(Variant("*"));
            break;
        case Act::SetOfCodes:
            return apply({AgencyChoice::Kind::Picked, true, {"A000010", "A030000", "NOPE"}});
        case Act::SetAllBut:
            return apply({AgencyChoice::Kind::AllBut, false, {"A000010", "A030000"}});
    }
    return {};
}

Outcome outcome(Screen& s, std::vector<std::string> missing) {
    const std::span<const uint8_t> flags = s.list->selectedFlags();
    return {{flags.begin(), flags.end()},
            s.ag->UnknownCodes(),
            std::move(missing),
            s.ag->CountText(),
            s.ag->DefaultSetting().describe()};
}

TEST(BackgroundPick, APickByCodeAtAnyMomentOfAFillActsOnTheWholeTable) {
    ryx::testing::TempFolder tmp;
    const auto agencies = ryx::testing::numberedAgencies(tmp / "agencies.db", kAgencies, 'A');
    for (Act what : {Act::PickCodes, Act::Paste, Act::Every, Act::TableAgencies, Act::Others,
                     Act::SetOfCodes, Act::SetAllBut}) {
        Screen inPlace(false);
        inPlace.ag->setDatabaseName(agencies.string());
        std::vector<std::string> missing = act(inPlace, what);
        const Outcome expected = outcome(inPlace, std::move(missing));
        for (int moment = 0; moment < kSteps; ++moment) {
            SCOPED_TRACE("act " + std::to_string(static_cast<int>(what)) + " after " +
                         std::to_string(moment) + " steps");
            Screen stepped(true);
            stepped.ag->setDatabaseName(agencies.string());
            for (int step = 0; step < moment; ++step)
                ASSERT_TRUE(stepped.form.site("ag").fills().step());
            missing = act(stepped, what);
            // What the act answered and showed at once is the whole table's.
            EXPECT_FALSE(stepped.ag->Filling());
            EXPECT_EQ(outcome(stepped, missing), expected);
            stepped.form.site("ag").fills().finish();
            EXPECT_EQ(outcome(stepped, std::move(missing)), expected);
        }
    }
}

}  // namespace
