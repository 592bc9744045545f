// Criteria sets: taken from random screens, written, read and applied to fresh screens they
// give the same criteria; presets resolve on the day they are applied; documents that are no
// set, and sets a screen cannot take, change nothing.
#include <cstdlib>
#include <fstream>

#include "criteria_fixture.h"
#include "form_fixture.h"
#include "ryx/criteria/criteria_set.h"
#include "ryx/criteria/summary.h"

namespace ryx::testing {
namespace {

using namespace criteria;

// Under the sanitizers a fifth of the random cases: enough to meet every path, in a fraction
// of the time the instrumented code takes.
bool sanitized() {
    // Only the variable's presence is tested; its value is never read.
    return std::getenv("RYX_SANITIZED") != nullptr;
}

// The controls are built anew from the screen passed, so a fresh screen gets a list of its own
// controls under the same names. The agency entry also carries the LstAgMast list box of its site.
std::vector<NamedControl> controlsOf(ReportScreen& s) {
    return {{"PolicyStatus1", s.statuses},
            {"AgencySelection1", s.agencies,
             &s.form.site("AgencySelection1").child<HListBox>("LstAgMast")},
            {"DateRange1", s.dates},
            {"RangeSelector1", s.range}};
}

// Flattens a condition into one text that two conditions can be compared by. Numbers go through
// std::to_string, which writes six decimals, so 2.5 gives "2.500000". A condition "x = ?" with the
// text parameter "A1" reads "x = ? | A1".
std::string shown(const Condition& c) {
    std::string out = c.sql;
    for (const Parameter& p : c.parameters) {
        out += " | ";
        if (const auto* t = std::get_if<std::string>(&p))
            out += *t;
        else if (const auto* n = std::get_if<double>(&p))
            out += std::to_string(*n);
        else
            out += isoDate(std::get<CivilDate>(p));
    }
    return out;
}

// Everything a host reads from a screen: the texts of both syntaxes, the conditions of both
// dialects, the headings.
std::vector<std::string> everythingRead(ReportScreen& s) {
    std::vector<std::string> read;
    // Both syntaxes are read on the same screen by switching the style. The loop ends with the
    // style false, and both screens compared go through the same calls, so they end alike.
    for (bool crystal : {true, false}) {
        s.statuses->setCrystalStyle(crystal);
        s.agencies->setCrystalStyle(crystal);
        s.dates->setCrystalStyle(crystal);
        const CriterionTexts t = s.texts();
        read.insert(read.end(),
                    {t.statuses, t.agencies, t.start.describe(), t.end.describe(), t.from, t.to});
    }
    read.push_back(shown(s.condition(Dialect::SQLite)));
    read.push_back(shown(s.condition(Dialect::PostgreSQL)));
    read.insert(read.end(), {summary(criterionOf(*s.statuses)), summary(criterionOf(*s.agencies)),
                             summary(criterionOf(*s.dates)), summary(criterionOf(*s.range))});
    return read;
}

// The design properties a set does not carry, as the screen they are copied to needs them.
void copyDesign(const ReportScreen& from, ReportScreen& to) {
    // These are set on the fresh screen before the set is applied, so the set meets the same date
    // design the captured screen had.
    to.dates->setDateStyle(from.dates->DateStyle());
    to.dates->setAllowBlank(from.dates->AllowBlank());
    to.dates->setFinancialYearStart(from.dates->FinancialYearStart());
}

// A screen set at random, a financial year and maybe a preset chosen, on a random day.
CivilDate shuffleWithPreset(ReportScreen& screen, std::mt19937& random) {
    // The day stops at 28 so it is a valid day in every month, February included; the year runs
    // from 1995 to 2024.
    const CivilDate today{1995 + static_cast<int>(random() % 30),
                          1 + static_cast<int>(random() % 12), 1 + static_cast<int>(random() % 28)};
    screen.form.setToday(today);
    screen.shuffle(random);
    // This comes after the shuffle, so the chosen month is the one the screen keeps.
    screen.dates->setFinancialYearStart(1 + static_cast<int>(random() % 12));
    const auto accepted = screen.dates->AcceptedPeriods();
    // Roughly one screen in three gets a preset, and only when the box accepts some period. The
    // index is drawn only then, so the number of draws varies, but the fixed seed makes it repeat.
    if (random() % 3 == 0 && !accepted.empty())
        screen.dates->SelectPeriod(accepted[random() % accepted.size()]);
    return today;
}

TEST(CriteriaSet, RandomScreensSurviveTheRoundTrip) {
    // A fixed seed makes a failing screen come back on every run. There are 10000 screens in long
    // runs, 400 under the sanitizers and 2000 otherwise.
    std::mt19937 random(24);
    const int screens = std::getenv("RYX_LONG_TESTS") ? 10000 : sanitized() ? 400 : 2000;
    int presets = 0;
    for (int i = 0; i < screens; ++i) {
        ReportScreen screen;
        const CivilDate today = shuffleWithPreset(screen, random);
        const std::string json = toJson(captureCriteria(controlsOf(screen)));
        // The trace carries the set's JSON, so a failure shows the screen that caused it.
        SCOPED_TRACE("screen " + std::to_string(i) + ": " + json);

        ReportScreen fresh;
        // The fresh screen gets the same day as the captured one before the set is applied, since
        // presets resolve on the day they are applied.
        fresh.form.setToday(today);
        copyDesign(screen, fresh);
        const ApplyReport report = applyCriteria(readCriteriaSet(json), controlsOf(fresh));
        // Both screens read the same table, so every code in the set should be found.
        EXPECT_TRUE(report.missingCodes.empty());
        // ImageClick is not carried by the set or by copyDesign, so it is copied after the set is
        // applied.
        fresh.dates->ImageClick = screen.dates->ImageClick;
        // The comparison's true or false adds one or zero, counting the sets that hold a preset.
        presets += json.find("\"preset\"") != std::string::npos;
        ASSERT_EQ(everythingRead(fresh), everythingRead(screen));
    }
    // Presets are chosen about one time in three, but boxes with no accepted period get none. The
    // bound is therefore a fifth: over 400 of 2000 screens.
    EXPECT_GT(presets, screens / 5);
}

// A preset applied on any day, under any financial year, gives the days SelectPeriod gives on
// that day, and is taken again as the preset; both cut a period at the edges of what a box
// holds, and both refuse one wholly past them.
TEST(CriteriaSet, PresetsResolveOnTheDayTheyAreApplied) {
    std::mt19937 random(2024);
    headless::Form form;
    // One box takes the preset through a set and the other through SelectPeriod directly; their
    // dates are compared.
    auto& dates = form.add<RYXDateRange>("DateRange1");
    auto& selected = form.add<RYXDateRange>("DateRange2");
    // The list starts with days at the two ends of the years a box covers, where a period can run
    // past what it holds.
    std::vector<CivilDate> days = {{1000, 1, 1}, {1000, 3, 31}, {9999, 8, 15}, {9999, 12, 31}};
    // Random days fill the rest, with years 1001 to 9998 and days up to 28.
    while (days.size() < (sanitized() ? 200u : 1000u))
        days.push_back({1001 + static_cast<int>(random() % 8998),
                        1 + static_cast<int>(random() % 12), 1 + static_cast<int>(random() % 28)});
    int refused = 0;  // last month seen from January 1000, ...
    for (const CivilDate& today : days) {
        form.setToday(today);
        for (int month = 1; month <= 12; ++month) {
            for (RYXDtRgPeriod period : kPeriods) {
                CriteriaSet set;
                // The start and end are left empty: only the period and the financial year start
                // are given.
                set.controls["DateRange1"] = DateChoice{{}, {}, period, month};
                const std::string json = toJson(set);
                SCOPED_TRACE(json + " on " + isoDate(today));
                // The financial year is set before acceptsPeriod is asked, since whether a period
                // is accepted can depend on it.
                selected.setFinancialYearStart(month);
                if (!selected.acceptsPeriod(period)) {
                    ASSERT_THROW(applyCriteria(readCriteriaSet(json), {{"DateRange1", &dates}}),
                                 InvalidValueError);
                    ASSERT_THROW(selected.SelectPeriod(period), InvalidValueError);
                    ++refused;
                    continue;
                }
                applyCriteria(readCriteriaSet(json), {{"DateRange1", &dates}});
                selected.SelectPeriod(period);
                ASSERT_EQ(dates.StartDate().describe(), selected.StartDate().describe());
                ASSERT_EQ(dates.EndDate().describe(), selected.EndDate().describe());
                // Capturing the applied box again must give back the same JSON, so the dates are
                // still held as the preset.
                ASSERT_EQ(toJson(captureCriteria({{"DateRange1", &dates}})), json);
            }
        }
    }
    // At least one refusal must occur, so the refusing path is taken, not only the cutting one.
    EXPECT_GT(refused, 0);
}

// Once the clerk edits a date, or the financial year moves, the dates no longer come from the
// preset and are kept as dates.
TEST(CriteriaSet, EditedPresetIsKeptAsItsDates) {
    struct Case {
        const char* what;
        std::function<void(RYXDateRange&)> edit;
        // Tells whether the capture should still hold the preset after the edit.
        bool preset;
    };
    // Only reading the dates keeps the preset; setting a date, clearing one or moving the
    // financial year drops it.
    const std::vector<Case> cases = {
        {"nothing", [](RYXDateRange&) {}, true},
        {"the dates read", [](RYXDateRange& d) { d.StartDate(), d.EndDate(); }, true},
        {"the start set", [](RYXDateRange& d) { d.setStartDate("02/07/2001"); }, false},
        {"the end cleared", [](RYXDateRange& d) { d.setCalendarDate(1, std::nullopt); }, false},
        {"the financial year", [](RYXDateRange& d) { d.setFinancialYearStart(1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless::Form form;
        form.setToday({2001, 8, 15});
        auto& dates = form.add<RYXDateRange>("DateRange1");
        dates.SelectPeriod(RYXDtRgPeriod::RYXDtRgLastQuarter);
        c.edit(dates);
        const auto set = captureCriteria({{"DateRange1", &dates}});
        const auto& d = std::get<DateChoice>(set.controls.at("DateRange1"));
        EXPECT_EQ(d.preset.has_value(), c.preset);
        if (!c.preset) {
            // A set without the preset must still keep one of the dates.
            EXPECT_TRUE(d.start || d.end);
        }
    }
}

// Documents that are no criteria set, and sets this screen cannot take: each is an error that
// names the place, and no control changes.
TEST(CriteriaSet, BadSetsChangeNothing) {
    // The object is opened here but not closed, and good ends with a comma. Head plus good alone
    // is therefore cut-off JSON, and each case ends its document with one last entry and the
    // closing braces.
    const std::string head = R"({"format": "ryx-criteria/1", "controls": {)";
    const std::string good =
        R"("PolicyStatus1": {"type": "RYXPolicyStatus", "statuses": ["I"]},)"
        R"("AgencySelection1": {"type": "RYXAgencySelection", "agencies": "table"},)"
        R"("DateRange1": {"type": "RYXDateRange", "start": "2001-05-15", "end": null},)";
    struct Case {
        std::string document;
        // Parts the error message must each mention.
        std::vector<std::string> says;
    };
    // Examples: 2001-02-29 is refused because 2001 is not a leap year. A second DateRange1 after
    // good is a repeated key. The last two documents are refused for their size and for their
    // nesting depth.
    const std::vector<Case> cases = {
        {"", {"not JSON"}},
        {head + good, {"not JSON"}},
        {"[]", {"the document is not a JSON object"}},
        {R"({"format": "ryx-criteria/2", "controls": {}})", {"format", "ryx-criteria/2"}},
        {R"({"format": 1, "controls": {}})", {"format is not a text"}},
        {R"({"format": "ryx-criteria/1"})", {"has no \"controls\""}},
        {R"({"format": "ryx-criteria/1", "controls": [], "x": 1})", {"controls is not an object"}},
        {R"({"format": "ryx-criteria/1", "controls": {}, "x": 1})", {"the document.x"}},
        {head + good +
             R"("Agencies": {"type": "RYXAgencySelection", "agencies": "picked",)"
             R"("codes": ["A", "B", "C", 7]}}})",
         {"controls.Agencies.codes[3] is not a text"}},
        {head + good +
             R"("Report9": {"type": "RYXRangeSelector", "kind": "policyno",)"
             R"("start": "", "end": ""}}})",
         {"controls.Report9 names no control"}},
        {head + good +
             R"("RangeSelector1": {"type": "RYXDateRange", "start": null,)"
             R"("end": null}}})",
         {"controls.RangeSelector1.type", "RYXRangeSelector"}},
        {head + good +
             R"("RangeSelector1": {"type": "RYXRangeSelector", "kind": "policyno",)"
             R"("start": "1000500", "end": "1000100"}}})",
         {"controls.RangeSelector1.end", "below"}},
        {head + R"("PolicyStatus1": {"type": "RYXPolicyStatus", "statuses": ["I", "X"]}}})",
         {"controls.PolicyStatus1.statuses[1]", "\"X\""}},
        {head + R"("PolicyStatus1": {"type": "RYXPolicyStatus", "statuses": []}}})",
         {"controls.PolicyStatus1.statuses", "all"}},
        {head + R"("PolicyStatus1": {"type": "RYXPolicyStatus", "status": "all"}}})",
         {"controls.PolicyStatus1.status is no key"}},
        {head + R"("DateRange1": {"type": "RYXDateRange", "start": "2001-02-29", "end": null}}})",
         {"controls.DateRange1.start", "2001-02-29"}},
        {head + R"("DateRange1": {"type": "RYXDateRange", "preset": "nextMonth",)"
                R"("financialYearStart": 4}}})",
         {"controls.DateRange1.preset", "nextMonth"}},
        {head + R"("DateRange1": {"type": "RYXDateRange", "preset": "lastMonth",)"
                R"("financialYearStart": 13}}})",
         {"controls.DateRange1.financialYearStart"}},
        {head + R"("DateRange1": {"type": "RYXDateRange", "preset": "lastMonth"}}})",
         {"controls.DateRange1 has no \"financialYearStart\""}},
        {head + good +
             R"("DateRange1": {"type": "RYXDateRange", "preset": "thisFinancialYear",)"
             R"("financialYearStart": 4}}})",
         {"the key \"DateRange1\" twice"}},
        {head + R"("AgencySelection1": {"type": "RYXAgencySelection", "agencies": "some"}}})",
         {"controls.AgencySelection1.agencies", "some"}},
        {head + R"("AgencySelection1": {"type": "RYXAgencySelection", "agencies": "all",)"
                R"("codes": []}}})",
         {"controls.AgencySelection1 lists codes"}},
        {head + R"("X": {"type": "RYXGrid"}}})", {"controls.X.type", "RYXGrid"}},
        {head + R"("X": "\xff"}})", {"not JSON"}},
        {std::string(100'000'000, ' '), {"100000000 bytes"}},
        {std::string(200'000, '[') + std::string(200'000, ']'), {"nested deeper"}},
    };
    // A quarter runs over two months, which the same-month style refuses.
    const std::string refusedPreset =
        head + good +
        R"("DateRange2": {"type": "RYXDateRange", "preset": "lastQuarter", "financialYearStart": 4}}})";

    std::vector<Case> all = cases;
    // The refused preset is tried apart from the table because only the extra same-month box
    // refuses it.
    all.push_back({refusedPreset, {"controls.DateRange2.preset", "Last quarter"}});
    for (const Case& c : all) {
        SCOPED_TRACE(c.document.substr(0, 200));
        ReportScreen screen;
        auto& second = screen.form.add<RYXDateRange>("DateRange2");
        // The same-month style refuses a quarter, which is what refusedPreset relies on.
        second.setDateStyle(RYXDtRgStyle::RYXDtRgSameMonth);
        // The same seed for every case starts each screen from the same shuffled state.
        std::mt19937 random(7);
        screen.shuffle(random);
        auto controls = controlsOf(screen);
        controls.push_back({"DateRange2", &second});
        const std::string before = toJson(captureCriteria(controls));
        // Keeps the message of the InvalidValueError that reading or applying the document raises.
        const std::string error = errorOf<InvalidValueError>(
            [&] { applyCriteria(readCriteriaSet(c.document), controls); });
        for (const std::string& part : c.says)
            EXPECT_TRUE(mentions(error, {part}));
        // The valid entries in front of the bad one must leave no change either.
        EXPECT_EQ(toJson(captureCriteria(controls)), before);
    }
}

// Codes the table no longer has stay in the set and are reported; the others are picked. A
// pick none of whose codes is left is told apart, since the control then means every agency.
TEST(CriteriaSet, CodesNoLongerInTheTableAreReported) {
    using Kind = AgencyChoice::Kind;
    struct Case {
        AgencyChoice choice;
        std::vector<std::string> missing;
        // The text the agency control should return, or null when it is not checked.
        const char* returned;
        bool allMissing;
    };
    // A mix reports its missing codes in the order given and picks the rest. The three remaining
    // cases expect ["*"] with the others flag and no code left, an empty report for a known code,
    // and a report but no returned-text check for TableBut.
    const std::vector<Case> cases = {
        {{Kind::Picked, false, {"AH2944", "GONE01", "AH3605", "GONE02"}},
         {"GONE01", "GONE02"},
         R"(["AH2944","AH3605"])",
         false},
        {{Kind::Picked, false, {"GONE01", "GONE02"}}, {"GONE01", "GONE02"}, "+", true},
        {{Kind::Picked, true, {"GONE01"}}, {"GONE01"}, R"(["*"])", true},
        {{Kind::Picked, false, {"AH2944"}}, {}, R"(["AH2944"])", false},
        {{Kind::TableBut, false, {"GONE01"}}, {"GONE01"}, nullptr, false},
    };
    for (const Case& c : cases) {
        CriteriaSet set;
        set.controls["AgencySelection1"] = c.choice;
        SCOPED_TRACE(toJson(set));
        ReportScreen screen;
        const ApplyReport report = applyCriteria(set, controlsOf(screen));
        std::vector<std::string> missing;
        for (const std::string& code : c.missing)
            missing.push_back("AgencySelection1: " + code);
        EXPECT_EQ(report.missingCodes, missing);
        if (c.returned) {
            EXPECT_EQ(screen.agencies->ReturnedText(), c.returned);
        }
        // allPicksMissing names the control only when none of its picks is left.
        EXPECT_EQ(allPicksMissing(set, report), c.allMissing
                                                    ? std::vector<std::string>{"AgencySelection1"}
                                                    : std::vector<std::string>{});
    }

    ReportScreen screen;
    CriteriaSet set;

    set.controls["AgencySelection1"] = AgencyChoice{AgencyChoice::Kind::AllBut, false, {"AH2944"}};
    applyCriteria(set, controlsOf(screen));
    const auto codes = screen.agencies->criterionCodes();
    EXPECT_EQ(codes.front(), "*");
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "AH2944"), 0);
    // The count is one below the list's rows: 100 rows would give 99 codes, "*" among them and
    // AH2944 not.
    EXPECT_EQ(codes.size(),
              screen.form.site("AgencySelection1").child<HListBox>("LstAgMast").listCount() - 1);
}

// A pick of all but a few agencies is saved as those few, with or without the others, and
// applied to the table grown since it gives the screen's condition again: the new agencies in.
TEST(CriteriaSet, AllButPickKeepsItsMeaningOnAGrownTable) {
    const TempFolder folder;
    for (bool others : {true, false}) {
        SCOPED_TRACE(others ? "the others picked" : "the others not picked");
        // Each pass works on its own copy, so the inserts below never reach the sample database.
        const std::string file = (folder / (others ? "with.db" : "without.db")).string();
        std::filesystem::copy_file(RYX_SAMPLE_DATABASE, file);
        ReportScreen screen(sqlite::makeRecordSource, file);
        auto& list = screen.form.site("AgencySelection1").child<HListBox>("LstAgMast");
        // The selection starts at row 0 or row 1, whichever the pass asks for. The list needs more
        // than 1234 rows for the rows cleared next.
        list.setSelectedRange(others ? 0 : 1, list.listCount() - 1, true);
        for (int32_t row : {5, 77, 1234})
            list.setSelected(row, false);
        const std::string saved = toJson(captureCriteria(controlsOf(screen)));
        // The saved set stays small because it holds the few agencies left out, not the many
        // picked.
        EXPECT_LT(saved.size(), 1000u) << saved.substr(0, 300);

        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // Two agencies are added to the copy, one coding high and one low.
        EXPECT_EQ(sqlite3_exec(db,
                               "INSERT INTO AgMast (AgencyCd, Name) VALUES ('ZZ0001', 'New one'),"
                               "('AA0001', 'New two')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        // The grown screen reopens the file, so its list holds the new agencies.
        ReportScreen grown(sqlite::makeRecordSource, file);
        EXPECT_TRUE(applyCriteria(readCriteriaSet(saved), controlsOf(grown)).missingCodes.empty());
        for (Dialect dialect : {Dialect::SQLite, Dialect::PostgreSQL})
            EXPECT_EQ(shown(grown.condition(dialect)), shown(screen.condition(dialect)));
        EXPECT_EQ(summary(criterionOf(*grown.agencies)), summary(criterionOf(*screen.agencies)));
        // The recaptured set is unchanged: the new agencies fall inside the all-but pick without
        // being named.
        EXPECT_EQ(toJson(captureCriteria(controlsOf(grown))), saved);
    }
}

// The sets of random screens, and hand-written ones of every agency choice, are valid under
// the schema installed with the package.
TEST(CriteriaSet, WrittenSetsFollowTheSchema) {
    // std::system returns nonzero when the import fails, and the test is then skipped.
    if (std::system("python3 -c 'import jsonschema' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-jsonschema is not installed";
    const TempFolder folder;
    std::mt19937 random(25);
    for (int i = 0; i < 200; ++i) {
        ReportScreen screen;
        shuffleWithPreset(screen, random);
        std::ofstream(folder.path() / (std::to_string(i) + ".json"))
            << toJson(captureCriteria(controlsOf(screen)));
    }
    using Kind = AgencyChoice::Kind;
    // One choice of each kind, including the edge cases of a Picked choice with no codes and an
    // AllBut with none.
    const AgencyChoice agencies[] = {{Kind::Every, false, {}},      {Kind::Table, false, {}},
                                     {Kind::Picked, true, {}},      {Kind::Picked, false, {"A"}},
                                     {Kind::AllBut, false, {"B"}},  {Kind::AllBut, false, {}},
                                     {Kind::TableBut, false, {"C"}}};
    for (size_t i = 0; i < std::size(agencies); ++i) {
        CriteriaSet set;
        set.controls["A"] = agencies[i];
        std::ofstream(folder.path() / ("agencies" + std::to_string(i) + ".json")) << toJson(set);
    }
    // jsonschema.validate raises on the first invalid file, which makes python3 exit nonzero.
    const std::string script =
        "import json,sys,glob,jsonschema\n"
        "schema=json.load(open(sys.argv[1]))\n"
        "for f in sorted(glob.glob(sys.argv[2]+'/*.json')):\n"
        "    jsonschema.validate(json.load(open(f)),schema)\n";
    std::ofstream(folder.path() / "check.py") << script;
    // RYX_CRITERIA_SCHEMA is joined to its neighbouring literals at compile time, so it must
    // expand to a string literal. check.py sits in the same folder, but the glob only takes the
    // .json files.
    const std::string command = "python3 " + (folder.path() / "check.py").string() +
                                " " RYX_CRITERIA_SCHEMA " " + folder.path().string();
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace ryx::testing
