// The searching agency list on the biggest table: a letter added to the search, a search
// started afresh against a plain case-insensitive scan of every code and name, "Pick all shown"
// on about half a million rows, a pasted list of 10,000 codes against a hash set of them probed
// with every code, and a click with the count line against a click without it.
#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>

#include <sqlite3.h>

#include "benchmarks.h"
#include "ryx/agency_selection.h"
#include "ryx/headless/form.h"
#include "ryx/sqlite/sqlite_record_source.h"

namespace ryx::bench {
namespace {

using AgencyRow = std::pair<std::string, std::string>;  // code, name (empty for null)

// Every code and name of a table in the query's order, read once per table.
const std::vector<AgencyRow>& readRows(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, std::vector<AgencyRow>> tables;
    auto& rows = tables[file];
    if (!rows.empty()) return rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, std::string(kAgencyQuery).c_str(), -1, &query, nullptr);
    while (sqlite3_step(query) == SQLITE_ROW) {
        const auto* code = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
        rows.emplace_back(code ? code : "", name ? name : "");
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return rows;
}

// Every search keeps the rows of the search before it: the forms live for the whole run.
struct SearchForm {
    explicit SearchForm(const AgencyTable& table, bool showSearch) {
        form.setRecordSourceFactory(sqlite::makeRecordSource);
        control = &form.add<RYXAgencySelection>("ag", 2820, 1740);
        control->setShowSearch(showSearch);
        control->setDatabaseName(table.file.string());
        list = &form.site("ag").child<headless::HListBox>("LstAgMast");
    }
    headless::Form form;
    RYXAgencySelection* control;
    headless::HListBox* list;
};

SearchForm& searchForm(const AgencyTable& table, bool showSearch = true) {
    static std::array<std::unique_ptr<SearchForm>, 2> forms;
    auto& form = forms[showSearch ? 1 : 0];
    if (!form) form = std::make_unique<SearchForm>(table, showSearch);
    return *form;
}

constexpr const char* kWord = "sharma";  // a word most tables of agencies hold

// The last letter of `word` typed after the others.
void letterAdded(benchmark::State& state, const AgencyTable& table, const std::string& word) {
    SearchForm& f = searchForm(table);
    for (auto _ : state) {
        state.PauseTiming();
        f.control->setSearchText(word.substr(0, word.size() - 1));
        state.ResumeTiming();
        f.control->setSearchText(word);
    }
    f.control->setSearchText("");
}

// The word pasted over a search it does not hold: every row is looked at again.
void searchAfresh(benchmark::State& state, const AgencyTable& table) {
    SearchForm& f = searchForm(table);
    for (auto _ : state) {
        state.PauseTiming();
        f.control->setSearchText("zq");
        state.ResumeTiming();
        f.control->setSearchText(kWord);
    }
    f.control->setSearchText("");
}

// Every row's code and name in lower case, then looked for: the scan a search must not be
// much slower than.
void plainScan(benchmark::State& state, const AgencyTable& table) {
    SearchForm& f = searchForm(table);
    const std::vector<AgencyRow>& rows = readRows(table.file);
    const std::string word = kWord;
    for (auto _ : state) {
        std::vector<int32_t> found;
        std::string code, name;
        for (size_t i = 0; i < rows.size(); ++i) {
            code = rows[i].first;
            name = rows[i].second;
            for (char& c : code)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (code.find(word) != std::string::npos || name.find(word) != std::string::npos)
                found.push_back(static_cast<int32_t>(i + 1));
        }
        benchmark::DoNotOptimize(found.data());
    }
    (void)f;
}

// The search among a few letters that shows nearest to half a million rows.
std::string halfSearch(SearchForm& f) {
    static std::string best;
    if (!best.empty()) return best;
    int32_t nearest = -1;
    for (const char* text : {"a", "e", "i", "n", "r", "s", "an", "ar", "ra", "sh", "ha"}) {
        f.control->setSearchText(text);
        const int32_t shown = f.control->ShownCount();
        if (nearest < 0 || std::abs(shown - 500000) < std::abs(nearest - 500000)) {
            nearest = shown;
            best = text;
        }
    }
    f.control->setSearchText("");
    return best;
}

void pickAllShown(benchmark::State& state, const AgencyTable& table) {
    SearchForm& f = searchForm(table);
    f.control->setSearchText(halfSearch(f));
    state.counters["shown"] = f.control->ShownCount();
    for (auto _ : state) {
        f.control->pickAllShown();
        state.PauseTiming();
        f.control->unpickAllShown();
        state.ResumeTiming();
    }
    f.control->setSearchText("");
}

std::string pastedCodes(const AgencyTable& table) {
    const std::vector<AgencyRow>& rows = readRows(table.file);
    std::string pasted;
    for (size_t i = 0; i < 10000 && i < rows.size(); ++i)
        pasted += rows[(i * 7919) % rows.size()].first + "\n";
    return pasted;
}

void pasteCodes(benchmark::State& state, const AgencyTable& table) {
    SearchForm& f = searchForm(table);
    const std::string pasted = pastedCodes(table);
    for (auto _ : state) {
        f.control->pickCodes(pasted);
        state.PauseTiming();
        f.control->unpickAllShown();
        state.ResumeTiming();
    }
}

void hashAndProbe(benchmark::State& state, const AgencyTable& table) {
    const std::vector<AgencyRow>& rows = readRows(table.file);
    const std::string pasted = pastedCodes(table);
    for (auto _ : state) {
        std::unordered_set<std::string> codes;
        for (size_t at = 0; at < pasted.size();) {
            const size_t end = pasted.find('\n', at);
            codes.insert(pasted.substr(at, end - at));
            at = end + 1;
        }
        size_t found = 0;
        for (const AgencyRow& row : rows)
            found += codes.count(row.first);
        benchmark::DoNotOptimize(found);
    }
}

// A click on a row and a click back, with the count line kept or without it. The form's record
// of the events the clicks raise is emptied now and then, as a host reads them: kept for
// millions of clicks, its growth would be measured rather than the clicks.
void clickRow(benchmark::State& state, const AgencyTable& table, bool showSearch) {
    SearchForm& f = searchForm(table, showSearch);
    size_t clicks = 0;
    for (auto _ : state) {
        f.form.clickRow(*f.list, 5);
        f.form.clickRow(*f.list, 5);
        if (++clicks % 1024 == 0) f.form.clearEvents();
    }
    if (showSearch && f.control->PickedCount() != 0) state.SkipWithError("the count is off");
}

// A figure against a budget in milliseconds rather than a baseline of the run.
template <class Subject>
void registerBudget(std::vector<Pair>& pairs, const std::string& name, const std::string& what,
                    double ms, Subject subject) {
    benchmark::RegisterBenchmark((name + "/subject").c_str(), subject)
        ->Unit(benchmark::kMillisecond);
    pairs.push_back({name, what, 1.0, false, ms});
}

}  // namespace

void registerSearchBenchmarks(const AgencyTables& tables, std::vector<Pair>& pairs) {
    const AgencyTable& big = tables.get(tables.all().back().rows, false);
    const std::string rows = rowsText(big.rows);
    registerBudget(pairs, "SearchLetter", "Search: \"sharm\" + a, " + rows + " / 16 ms", 16,
                   [&big](benchmark::State& s) { letterAdded(s, big, kWord); });
    // The second letter narrows the most rows: those holding one common letter.
    registerBudget(pairs, "SearchSecondLetter", "Search: \"s\" + h, " + rows + " / 16 ms", 16,
                   [&big](benchmark::State& s) { letterAdded(s, big, "sh"); });
    registerPair(
        pairs, "SearchAfresh", "Search afresh / plain scan, " + rows, 1.2,
        [&big](benchmark::State& s) { searchAfresh(s, big); },
        [&big](benchmark::State& s) { plainScan(s, big); });
    registerBudget(pairs, "PickAllShown", "Pick all shown, ~500,000 shown / 16 ms", 16,
                   [&big](benchmark::State& s) { pickAllShown(s, big); });
    registerPair(
        pairs, "PasteCodes", "Paste 10,000 codes / hash set probed " + rows, 0,
        [&big](benchmark::State& s) { pasteCodes(s, big); },
        [&big](benchmark::State& s) { hashAndProbe(s, big); });
    pairs.push_back({"PasteCodes", "  the paste / 100 ms", 1.0, false, 100});
    registerPair(
        pairs, "CountLine", "Click with the count line / without, " + rows, 1.1,
        [&big](benchmark::State& s) { clickRow(s, big, true); },
        [&big](benchmark::State& s) { clickRow(s, big, false); });
}

}  // namespace ryx::bench
