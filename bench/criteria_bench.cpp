// The agency control's criterion as an SQL condition, and a report query built on it.
//
// Condition: every agency row of the biggest table picked, read from the control as a criterion
// and written as a condition with its parameters, against joining the same codes plainly into
// one reserved string as the parameter holds them, quoted and separated by commas: the list a
// host would bind by hand.
//
// Report: a million policies of the biggest table's agencies in an SQLite file made for the run,
// a hundred thousand agencies picked on the control; the condition built and the query run to
// its last row, against the best of the queries a developer would write by hand for SQLite with
// the same codes: a list of literals, a temporary table, a JSON array with json_each.
//
// Others: "*   Others" and every tenth agency picked on the control, over 100,000 policies of
// the first 100,000 agencies of the biggest table, in an SQLite file whose AgMast has no index
// on its codes; the condition built and the query run, against the queries a developer would
// write by hand for it: the codes of the table read once by NOT IN, or a left join to them. A
// subquery per policy, as the condition of the others used to be, scanned AgMast once for each
// policy (20,000 policies of 20,000 agencies took 13.7 s so). The same runs on PostgreSQL.
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "benchmarks.h"
#include "report_database.h"
#include "ryx/agency_selection.h"
#include "ryx/criteria/criterion.h"
#include "ryx/criteria/sql_condition.h"
#include "ryx/headless/form.h"
#include "ryx/sqlite/sqlite_record_source.h"

namespace ryx::bench {
namespace {

using criteria::Condition;
using criteria::Dialect;

constexpr size_t kPickedAgencies = 100000;

// An agency control on a headless form over a database. Its fill of up to ten million agencies
// is the benchmarks' setup, not their figure: it may take longer than the default limit on a
// busy machine.
struct AgencyForm {
    explicit AgencyForm(const std::filesystem::path& database) {
        form.setRecordSourceFactory([](const DataSourceDesign& design) {
            auto source = std::make_unique<sqlite::SqliteRecordSource>(design);
            source->setFillTimeLimit(std::chrono::minutes(10));
            return source;
        });
        control = &form.add<RYXAgencySelection>("ag", 2820, 1740);
        control->setDatabaseName(database.string());
        list = &form.site("ag").child<headless::HListBox>("LstAgMast");
    }
    headless::Form form;
    RYXAgencySelection* control;
    headless::HListBox* list;
};

// ---- condition -------------------------------------------------------------------------------

// The condition of a big list of codes (a third of the agencies picked, one list parameter) and
// of the all-but form (two thirds picked: the criterion names the third left out).
struct ConditionCase {
    std::unique_ptr<AgencyForm> form;
    std::vector<std::string> codes;  // those the condition lists
};
ConditionCase listed, allBut;
std::vector<std::string> everyCode;

// The bytes of the condition's text parameters: the list of codes.
size_t listBytes(const Condition& where) {
    size_t bytes = 0;
    for (const criteria::Parameter& p : where.parameters)
        if (const auto* text = std::get_if<std::string>(&p)) bytes += text->size();
    return bytes;
}

void conditionCriteria(benchmark::State& state, const ConditionCase& c, Dialect dialect) {
    size_t bytes = 0;
    for (auto _ : state) {
        const Condition where =
            sqlCondition(criteria::criterionOf(*c.form->control), "AgencyCd", dialect);
        bytes = listBytes(where);
        benchmark::DoNotOptimize(where.parameters.data());
    }
    if (bytes == 0) {
        state.SkipWithError("the condition holds no list of codes");
        return;
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The room the list takes, found once.
size_t listRoom(const std::vector<std::string>& codes) {
    size_t room = 2;
    for (const std::string& c : codes)
        room += c.size() + 3;
    return room;
}

// Not inlined, so that callgrind can count it beside the condition.
[[gnu::noinline]] std::string quotedList(const std::vector<std::string>& codes, size_t room,
                                         char open, char close) {
    std::string text;
    text.reserve(room);
    text += open;
    for (const std::string& c : codes) {
        if (text.size() > 1) text += ',';
        text += '"';
        text += c;
        text += '"';
    }
    text += close;
    return text;
}

void conditionJoin(benchmark::State& state, const ConditionCase& c) {
    const size_t room = listRoom(c.codes);  // known beforehand, as for the criterion text
    for (auto _ : state) {
        std::string text = quotedList(c.codes, room, '[', ']');
        benchmark::DoNotOptimize(text.data());
    }
}

// ---- report on SQLite ------------------------------------------------------------------------

std::unique_ptr<ReportDatabase> report;
std::unique_ptr<AgencyForm> pickedAgencies;  // a hundred thousand agency rows picked
std::vector<std::string> pickedCodes;
sqlite3* reportDb = nullptr;

constexpr const char* kReportColumns =
    "SELECT PolicyNo, StatusCd, AgencyCd, Commenced, Premium FROM Policies";

// Runs the query to its last row, reading every column as a report would, and gives the
// number of policies.
size_t runReport(const std::string& sql, const std::vector<criteria::Parameter>& parameters,
                 sqlite3* db = reportDb) {
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &query, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    for (size_t i = 0; i < parameters.size(); ++i) {
        const std::string& text = std::get<std::string>(parameters[i]);
        sqlite3_bind_text64(query, static_cast<int>(i + 1), text.data(), text.size(), SQLITE_STATIC,
                            SQLITE_UTF8);
    }
    size_t rows = 0;
    double premium = 0;
    while (sqlite3_step(query) == SQLITE_ROW) {
        ++rows;
        benchmark::DoNotOptimize(sqlite3_column_int64(query, 0));
        for (int column = 1; column <= 3; ++column)
            benchmark::DoNotOptimize(sqlite3_column_text(query, column));
        premium += sqlite3_column_double(query, 4);
    }
    sqlite3_finalize(query);
    benchmark::DoNotOptimize(premium);
    return rows;
}

void checkRows(benchmark::State& state, size_t rows) {
    if (rows != report->policiesOf(pickedCodes))
        state.SkipWithError("the query did not give the policies of the picked agencies");
    state.counters["policies"] = static_cast<double>(rows);
}

void reportCriteria(benchmark::State& state) {
    size_t rows = 0;
    for (auto _ : state) {
        const Condition where = sqlCondition(criteria::criterionOf(*pickedAgencies->control),
                                             "AgencyCd", Dialect::SQLite);
        rows = runReport(std::string(kReportColumns) + " WHERE " + where.sql, where.parameters);
    }
    checkRows(state, rows);
}

std::string sqlLiteral(const std::string& code) {
    std::string literal = "'";
    for (const char c : code) {
        if (c == '\'') literal += '\'';
        literal += c;
    }
    return literal + "'";
}

void reportLiterals(benchmark::State& state) {
    size_t rows = 0;
    for (auto _ : state) {
        std::string sql = std::string(kReportColumns) + " WHERE AgencyCd IN (";
        sql.reserve(sql.size() + 10 * pickedCodes.size());
        for (size_t i = 0; i < pickedCodes.size(); ++i) {
            if (i > 0) sql += ',';
            sql += sqlLiteral(pickedCodes[i]);
        }
        rows = runReport(sql + ")", {});
    }
    checkRows(state, rows);
}

void exec(const char* sql) {
    if (sqlite3_exec(reportDb, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(reportDb));
}

void reportTemporaryTable(benchmark::State& state) {
    size_t rows = 0;
    for (auto _ : state) {
        exec("CREATE TEMP TABLE Picked (AgencyCd TEXT PRIMARY KEY) WITHOUT ROWID; BEGIN");
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(reportDb, "INSERT INTO Picked VALUES (?)", -1, &insert, nullptr);
        for (const std::string& code : pickedCodes) {
            sqlite3_bind_text(insert, 1, code.data(), static_cast<int>(code.size()), SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        exec("COMMIT");
        rows = runReport(
            std::string(kReportColumns) + " WHERE AgencyCd IN (SELECT AgencyCd FROM Picked)", {});
        exec("DROP TABLE Picked");
    }
    checkRows(state, rows);
}

void reportJson(benchmark::State& state, const char* how) {
    size_t rows = 0;
    for (auto _ : state)
        rows = runReport(std::string(kReportColumns) + how,
                         {quotedList(pickedCodes, listRoom(pickedCodes), '[', ']')});
    checkRows(state, rows);
}

// ---- the others on SQLite, AgMast without an index -------------------------------------------

constexpr size_t kOtherPolicies = 100000;

std::unique_ptr<AgencyForm> othersForm;  // "*   Others" and every tenth agency picked
std::vector<std::string> othersCodes;    // the agencies picked
sqlite3* othersDb = nullptr;
size_t otherPolicies = 0;  // the policies of the picked agencies and of the others

void reportOthers(benchmark::State& state, const std::function<size_t()>& query) {
    size_t rows = 0;
    for (auto _ : state)
        rows = query();
    if (rows != otherPolicies)
        state.SkipWithError("the query did not give the policies of the picks and the others");
    state.counters["policies"] = static_cast<double>(rows);
}

size_t reportOthersCriteria() {
    const Condition where =
        sqlCondition(criteria::criterionOf(*othersForm->control), "AgencyCd", Dialect::SQLite);
    return runReport(std::string(kReportColumns) + " WHERE " + where.sql, where.parameters,
                     othersDb);
}

// The hand-written queries, with the picked codes as one JSON array.
size_t reportOthersByHand(const char* how) {
    return runReport(std::string(kReportColumns) + how,
                     {quotedList(othersCodes, listRoom(othersCodes), '[', ']')}, othersDb);
}

constexpr const char* kOthersNotIn =
    " WHERE AgencyCd IN (SELECT value FROM json_each(?)) OR AgencyCd IS NULL OR AgencyCd NOT IN "
    "(SELECT AgencyCd FROM AgMast WHERE AgencyCd <> '*')";
constexpr const char* kOthersLeftJoin =
    " LEFT JOIN (SELECT DISTINCT AgencyCd AS code FROM AgMast WHERE AgencyCd <> '*') AS t ON "
    "t.code = Policies.AgencyCd WHERE t.code IS NULL OR Policies.AgencyCd IN (SELECT value FROM "
    "json_each(?))";

// The database of the others beside the report's: the first agencies of `agencies`, and
// policies of one in a hundred of none, one in ten of agencies not in the table, and the rest of
// the table's agencies spread over it; the picks made on a control; what the queries must
// give, found once by the first of them.
void makeOthersDatabase(const std::filesystem::path& agencies) {
    const std::filesystem::path file = report->file().parent_path() / "others.db";
    if (sqlite3_open(file.c_str(), &othersDb) != SQLITE_OK)
        throw std::runtime_error("cannot make the database of the others");
    const std::string n = std::to_string(kOtherPolicies);
    const std::string sql =
        "PRAGMA journal_mode=OFF; BEGIN; ATTACH '" + agencies.string() +
        "' AS agencies;"
        "CREATE TABLE AgMast AS SELECT AgencyCd, Name FROM agencies.AgMast LIMIT " +
        n +
        ";"
        "CREATE TABLE Policies (PolicyNo INTEGER PRIMARY KEY, StatusCd TEXT NOT NULL, "
        "AgencyCd TEXT, Commenced TEXT NOT NULL, Premium REAL NOT NULL);"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        n +
        " - 1) INSERT INTO Policies SELECT 1000001 + i, 'I', CASE WHEN i % 100 = 0 THEN NULL "
        "WHEN i % 10 = 1 THEN 'OUT' || i ELSE (SELECT AgencyCd FROM AgMast WHERE rowid = 1 + "
        "i * 7919 % (SELECT count(*) FROM AgMast)) END, '2001-05-15', 100 + i % 997 FROM n;"
        "CREATE INDEX PoliciesAgency ON Policies (AgencyCd);"
        "COMMIT; DETACH agencies; ANALYZE";
    if (sqlite3_exec(othersDb, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(othersDb));
    othersForm = std::make_unique<AgencyForm>(file);
    othersForm->form.clickRow(*othersForm->list, 0);
    for (int32_t row = 1; row < othersForm->list->listCount(); row += 10)
        othersForm->form.clickRow(*othersForm->list, row);
    othersForm->form.clearEvents();
    const criteria::AgencyCriterion picked = criteria::criterionOf(*othersForm->control);
    for (size_t i = 0; i < picked.size(); ++i)
        othersCodes.emplace_back(picked.code(i));
    otherPolicies = reportOthersByHand(kOthersNotIn);
}

// A code two agencies share is always picked, so that the codes a condition lists are exactly
// those of the rows of its group: every third row is listed, or left out.
bool sharedCode(size_t row) {
    return (row > 0 && everyCode[row] == everyCode[row - 1]) ||
           (row + 1 < everyCode.size() && everyCode[row] == everyCode[row + 1]);
}

void makeConditionCases(const std::filesystem::path& file) {
    std::string third, twoThirds;
    for (size_t row = 0; row < everyCode.size(); ++row) {
        const bool inThird = row % 3 == 0 && !sharedCode(row);
        (inThird ? third : twoThirds).append(everyCode[row]).push_back('\n');
        if (inThird) {
            listed.codes.push_back(everyCode[row]);
            allBut.codes.push_back(everyCode[row]);
        }
    }
    listed.form = std::make_unique<AgencyForm>(file);
    listed.form->control->pickCodes(third);
    allBut.form = std::make_unique<AgencyForm>(file);
    allBut.form->control->pickCodes(twoThirds);
}

// A query over a million policies takes a repetition's time in one or two iterations: it is
// repeated more than the rest. The conditions are not.
void registerPair(std::vector<Pair>& pairs, const std::string& name, const std::string& what,
                  double target,
                  std::vector<std::pair<std::string, std::function<void(benchmark::State&)>>> runs,
                  int repetitions = 0) {
    for (auto& [suffix, run] : runs) {
        auto* b = benchmark::RegisterBenchmark((name + "/" + suffix).c_str(), run)
                      ->Unit(benchmark::kMillisecond);
        if (repetitions > 0) b->Repetitions(repetitions);
    }
    pairs.push_back({name, what, target});
}

}  // namespace

void registerCriteriaBenchmarks(const AgencyTables& tables, std::vector<Pair>& pairs) {
    const AgencyTable& big = tables.get(tables.all().back().rows, false);
    everyCode = readCodes(big.file);
    makeConditionCases(big.file);
    for (const auto& [dialect, name] :
         {std::pair{Dialect::SQLite, "SQLite"}, std::pair{Dialect::PostgreSQL, "PostgreSQL"}}) {
        for (const auto& [c, form] : {std::pair{&listed, "list"}, std::pair{&allBut, "allBut"}}) {
            const ConditionCase& condition = *c;
            registerPair(
                pairs, std::string("Condition/") + form + "/" + name,
                "Condition " + rowsText(condition.codes.size()) + " codes (" + form + "), " + name,
                1.5,
                {{"subject",
                  [&condition, dialect](benchmark::State& s) {
                      conditionCriteria(s, condition, dialect);
                  }},
                 {"baseline", [&condition](benchmark::State& s) { conditionJoin(s, condition); }}});
        }
    }

    report = std::make_unique<ReportDatabase>(big);
    if (sqlite3_open_v2(report->file().c_str(), &reportDb, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error("cannot open the report database");
    exec("PRAGMA cache_size = -262144");  // the whole file
    pickedAgencies = std::make_unique<AgencyForm>(report->file());
    // Agencies evenly spread over the list; a random code that two agencies share is passed
    // over, so that every hand-written query may take the codes as a set.
    const size_t picked = std::min(kPickedAgencies, big.rows / 2);
    for (size_t i = 0; i < picked; ++i) {
        size_t code = i * big.rows / picked;
        while ((code > 0 && everyCode[code] == everyCode[code - 1]) ||
               (code + 1 < everyCode.size() && everyCode[code] == everyCode[code + 1]))
            ++code;
        pickedAgencies->form.clickRow(*pickedAgencies->list, static_cast<int32_t>(code + 1));
        pickedCodes.push_back(everyCode[code]);
    }
    pickedAgencies->form.clearEvents();
    registerPair(
        pairs, "Report/SQLite", "Report, " + rowsText(picked) + " agencies, SQLite", 1.2,
        {{"subject", reportCriteria},
         {"baseline/literals", reportLiterals},
         {"baseline/temporary-table", reportTemporaryTable},
         {"baseline/json-in",
          [](benchmark::State& s) {
              reportJson(s, " WHERE AgencyCd IN (SELECT value FROM json_each(?))");
          }},
         {"baseline/json-join",
          [](benchmark::State& s) { reportJson(s, " JOIN json_each(?) ON AgencyCd = value"); }}},
        kNoisyRepetitions);
    makeOthersDatabase(big.file);
    registerPair(pairs, "Others/SQLite",
                 "Others and " + rowsText(othersCodes.size()) + " agencies, SQLite", 1.2,
                 {{"subject", [](benchmark::State& s) { reportOthers(s, reportOthersCriteria); }},
                  {"baseline/not-in",
                   [](benchmark::State& s) {
                       reportOthers(s, [] { return reportOthersByHand(kOthersNotIn); });
                   }},
                  {"baseline/left-join",
                   [](benchmark::State& s) {
                       reportOthers(s, [] { return reportOthersByHand(kOthersLeftJoin); });
                   }}},
                 kNoisyRepetitions);
    registerReportServerBenchmarks(report->file(), *pickedAgencies->control, pickedCodes,
                                   report->policiesOf(pickedCodes), pairs);
    registerOthersServerBenchmarks(report->file().parent_path() / "others.db", *othersForm->control,
                                   othersCodes, otherPolicies, pairs);
}

void stopCriteriaBenchmarks() {
    stopReportServerBenchmarks();
    sqlite3_close(reportDb);
    reportDb = nullptr;
    sqlite3_close(othersDb);
    othersDb = nullptr;
    othersForm.reset();
    pickedAgencies.reset();
    listed = {};
    allBut = {};
    report.reset();
}

}  // namespace ryx::bench
