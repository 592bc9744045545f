// Fills in the background on a headless form, stepped block by block: whatever the clerk or the
// host does at any moment of a fill ends as it ends after a fill in place.
#include <gtest/gtest.h>

#include "../sqlite/test_database.h"
#include "form_fixture.h"
#include "ryx/agency_selection.h"
#include "ryx/errors.h"
#include "ryx/sqlite/sqlite_record_source.h"

using namespace ryx;
using namespace ryx::headless;

namespace {

// Four blocks and the end: 1,000 rows, 16,384 rows twice, the rest.
constexpr int kAgencies = 40000;
constexpr int kOthers = 1500;

std::filesystem::path agencyFile(const ryx::testing::TempFolder& tmp, const std::string& name,
                                 int count, char letter) {
    return ryx::testing::numberedAgencies(tmp / name, count, letter);
}

// The form's database engine is set before the control makes its record source.
Form& formOnSqlite(Form& form, bool background) {
    form.setRecordSourceFactory(sqlite::makeRecordSource);
    form.setBackgroundFills(background);
    return form;
}

struct Screen {
    explicit Screen(bool background) : Screen(background, 0) {
        ag.setFillInBackground(background);
        ag.setShowSearch(true);
    }
    Form storage;
    Form& form;
    RYXAgencySelection& ag;
    Site& site;
    HListBox& list;
    Screen(const Screen&) = delete;

  private:
    Screen(bool background, int)
        : form(formOnSqlite(storage, background)),
          ag(form.add<RYXAgencySelection>("ag", 2820, 1740)),
          site(form.site("ag")),
          list(site.child<HListBox>("LstAgMast")) {}
};

// What a clerk or the host does at one moment of a fill.
enum class Act { PickFirstAgency, Search, ReadChoice, ReadSetting, OtherDatabase };

struct Outcome {
    std::string criterion;
    int rows, shown;
    std::string first, last;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << o.criterion.substr(0, 40) << " rows " << o.rows << " shown " << o.shown << " ["
        << o.first << "] [" << o.last << "]";
}

Outcome outcome(Screen& s) {
    return {s.ag.ReturnedText(), s.list.listCount(), s.ag.ShownCount(),
            s.list.list(std::min(1, s.list.listCount() - 1)), s.list.list(s.list.listCount() - 1)};
}

void act(Screen& s, Act what, const std::filesystem::path& other) {
    switch (what) {
        case Act::PickFirstAgency:
            s.form.clickRow(s.list, 1);
            break;
        case Act::Search:
            s.ag.setSearchText("0000");  // agencies 1 to 9,999 hold it
            break;
        case Act::ReadChoice:
            s.ag.choice();
            EXPECT_FALSE(s.ag.Filling());
            EXPECT_EQ(s.ag.AgencyCount(), kAgencies);
            break;
        case Act::ReadSetting:
            s.ag.DefaultSetting();
            EXPECT_EQ(s.list.listCount(), kAgencies + 1);
            break;
        case Act::OtherDatabase:
            s.ag.setDatabaseName(other.string());
            break;
    }
}

TEST(BackgroundFill, AnythingDoneAtAnyMomentOfAFillEndsAsAfterAFillInPlace) {
    ryx::testing::TempFolder tmp;
    const auto agencies = agencyFile(tmp, "agencies.db", kAgencies, 'A');
    const auto other = agencyFile(tmp, "other.db", kOthers, 'B');
    const struct {
        Act what;
        int firstMoment;  // a click needs the row it clicks
    } acts[] = {{Act::PickFirstAgency, 1},
                {Act::Search, 0},
                {Act::ReadChoice, 0},
                {Act::ReadSetting, 0},
                {Act::OtherDatabase, 0}};
    for (const auto& a : acts) {
        Screen inPlace(false);
        inPlace.ag.setDatabaseName(agencies.string());
        act(inPlace, a.what, other);
        const Outcome expected = outcome(inPlace);
        // Moment m: after m blocks (the fifth step delivers the end).
        for (int moment = a.firstMoment; moment <= 5; ++moment) {
            SCOPED_TRACE("act " + std::to_string(static_cast<int>(a.what)) + " after " +
                         std::to_string(moment) + " steps");
            Screen stepped(true);
            stepped.ag.setDatabaseName(agencies.string());
            EXPECT_EQ(stepped.list.listCount(), 0);  // nothing is read before the first step
            for (int step = 0; step < moment; ++step)
                ASSERT_TRUE(stepped.site.fills().step());
            act(stepped, a.what, other);
            stepped.site.fills().finish();
            EXPECT_FALSE(stepped.ag.Filling());
            EXPECT_EQ(outcome(stepped), expected);
            if (a.what == Act::OtherDatabase) {
                EXPECT_EQ(stepped.site.fills().cancelled(), moment < 5 ? 1 : 0);
            }
        }
    }
}

TEST(BackgroundFill, RowsComeBlockByBlockUnderAProgressLine) {
    ryx::testing::TempFolder tmp;
    const auto agencies = agencyFile(tmp, "agencies.db", kAgencies, 'A');
    Screen s(true);
    auto& progress = s.site.child<HLabel>("lblProgress");
    EXPECT_FALSE(progress.isVisible());
    s.ag.setDatabaseName(agencies.string());
    EXPECT_TRUE(s.ag.Filling());
    EXPECT_TRUE(progress.isVisible());
    const int afterStep[] = {1000, 17384, 33768, kAgencies};
    for (int rows : afterStep) {
        s.site.fills().step();
        EXPECT_EQ(s.list.listCount(), rows + 1);
        EXPECT_EQ(s.ag.RowsRead(), rows);
    }
    EXPECT_EQ(progress.caption(), "Reading agencies\xE2\x80\xA6 40,000");
    EXPECT_EQ(s.ag.CountText(), "0 of 40,000 picked");
    // In a host's words and numbers, at once, and in English again as it was.
    CountTexts german;
    german.picked = "{picked} von {agencies} ausgew\xC3\xA4hlt";
    german.reading = "Lese Agenturen: {read} {rows}";
    german.thousandsSeparator = ".";
    s.ag.setCountTexts(german);
    EXPECT_EQ(progress.caption(), "Lese Agenturen: 40.000 {rows}");
    EXPECT_EQ(s.ag.CountText(), "0 von 40.000 ausgew\xC3\xA4hlt");
    s.ag.setCountTexts({});
    EXPECT_EQ(progress.caption(), "Reading agencies\xE2\x80\xA6 40,000");
    s.site.fills().step();  // the end
    EXPECT_FALSE(s.ag.Filling());
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(s.ag.ProgressText(), "");
    EXPECT_FALSE(s.site.fills().step());
}

// A fault reaches whoever drives the fill, and the list is left empty with no record set open,
// as after a fill in place that fails.
TEST(BackgroundFill, AFaultAtAnyBlockLeavesNoPartOfTheTable) {
    ryx::testing::TempFolder tmp;
    // The index's last pages, which hold the highest codes, are overwritten: the first block
    // reads well, a later one finds the damage.
    const auto damaged = agencyFile(tmp, "damaged.db", kAgencies, 'A');
    ryx::testing::damageTail(damaged, 8192);
    const struct {
        std::filesystem::path file;
        int goodSteps;
    } faults[] = {{tmp / "missing.db", 0}, {damaged, 1}};
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.file.string());
        Screen inPlace(false);
        EXPECT_THROW(inPlace.ag.setDatabaseName(fault.file.string()), DataSourceError);
        Screen s(true);
        s.ag.setDatabaseName(fault.file.string());
        for (int step = 0; step < fault.goodSteps; ++step) {
            s.site.fills().step();
            EXPECT_GT(s.list.listCount(), 1);
        }
        EXPECT_THROW(s.site.fills().finish(), DataSourceError);
        for (Screen* screen : {&inPlace, &s}) {
            EXPECT_FALSE(screen->ag.Filling());
            EXPECT_EQ(screen->list.listCount(), 0);
            EXPECT_EQ(screen->ag.CountText(), "0 of 0 picked");
            EXPECT_THROW(screen->ag.ReturnedText(), DataSourceError);
        }
        EXPECT_FALSE(s.site.fills().running());
    }
}

}  // namespace
