// The SQL of the criteria run on SQLite: the sample policies that random screens select, the
// same as their criterion texts say; codes and range texts that would break SQL spliced into
// it; column names that are not names; any number of codes; the agencies not in the table over
// awkward codes; numeric ranges compared exactly.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <tuple>

#include "criteria_fixture.h"
#include "form_fixture.h"
#include "ryx/criteria/criterion.h"
#include "ryx/errors.h"

using namespace ryx;
using namespace ryx::criteria;
using namespace ryx::testing;

namespace {

TEST(SqliteCriteria, RandomScreensSelectThePoliciesTheirTextsCover) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(RYX_SAMPLE_DATABASE, &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA cache_size = -32000", nullptr, nullptr, nullptr);  // the whole file
    const auto [longLists, empty] =
        checkRandomScreens(14, Dialect::SQLite, "json_each",
                           [&](const std::string& sql, const std::vector<Parameter>& parameters) {
                               return sqliteRows(db, sql, parameters);
                           });
    sqlite3_close(db);
    // The screens reach the long lists, and most select something.
    EXPECT_GT(longLists, 10);
    EXPECT_LT(empty, 150);
}

// ---- hostile values ------------------------------------------------------------------------

// The hostile data in an SQLite file, the codes' bytes as they are.
class HostileDatabase : public HostileData {
  public:
    explicit HostileDatabase(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db);
        exec(
            "BEGIN; CREATE TABLE AgMast (AgencyCd TEXT, Name TEXT);"
            "CREATE TABLE Policies (PolicyNo INTEGER PRIMARY KEY, AgencyCd TEXT);");
        for (const std::string& code : table)
            insert("INSERT INTO AgMast VALUES (?, 'name')", code);
        for (const std::optional<std::string>& agency : agencies)
            insert("INSERT INTO Policies (AgencyCd) VALUES (?)", agency);
        exec("COMMIT");
    }
    ~HostileDatabase() { sqlite3_close(db); }

    std::vector<int64_t> select(const Condition& where) const {
        return sqliteRows(db, policiesWhere(where), where.parameters);
    }

  private:
    void exec(const char* sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), 0); }
    void insert(const char* sql, const std::optional<std::string>& code) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        if (code) sqlite3_bind_text64(s, 1, code->data(), code->size(), SQLITE_STATIC, SQLITE_UTF8);
        EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
        sqlite3_finalize(s);
    }
    sqlite3* db = nullptr;
};

TEST(SqliteCriteria, HostileCodesAndRangeTextsSelectExactlyThePickedRows) {
    TempFolder folder;
    const HostileDatabase data(folder / "hostile.db");
    headless::Form form;
    form.setRecordSourceFactory(sqlite::makeRecordSource);
    auto& agencies = form.add<RYXAgencySelection>("ag", 2820, 1740);
    agencies.setDatabaseName((folder / "hostile.db").string());
    auto& list = form.site("ag").child<headless::HListBox>("LstAgMast");
    ASSERT_EQ(list.listCount(), 1 + static_cast<int32_t>(data.table.size()));

    // Rows of the hostile codes alone (a parameter each), then with every plain code as well
    // (one list parameter, the codes with a zero byte beside it), each with and without the
    // others.
    for (bool plainToo : {false, true}) {
        for (bool others : {false, true}) {
            SCOPED_TRACE(std::string(plainToo ? "every code" : "hostile codes") +
                         (others ? " and the others" : ""));
            form.click(form.site("ag").child<headless::HCommandButton>("cmdDeselect"));
            for (int32_t row = 0; row < list.listCount(); ++row)
                if (row == 0 ? others : plainToo || !list.list(row).starts_with("N1"))
                    form.clickRow(list, row);
            const AgencyCriterion picked = agencies.choice();
            ASSERT_EQ(picked.size(), plainToo ? data.table.size() : kHostileCodes.size());
            EXPECT_EQ(data.select(sqlCondition(picked, "AgencyCd", Dialect::SQLite)),
                      data.picked(picked));
            // Most agencies picked: the condition names those not picked, for the same rows.
            const AgencyCriterion allBut = criterionOf(agencies);
            EXPECT_EQ(allBut.allBut, plainToo);
            EXPECT_EQ(data.select(sqlCondition(allBut, "AgencyCd", Dialect::SQLite)),
                      data.picked(picked));
        }
    }

    // Ranges of texts, set by the range selector, or made by the host where the range selector
    // refuses them (texts that are not UTF-8).
    auto& range = form.add<RYXRangeSelector>("range");
    range.setControlType("name");
    for (const auto& [from, to] : kHostileRanges) {
        SCOPED_TRACE("from \"" + from + "\" to \"" + to + "\"");
        RangeCriterion bounds{from, to, false, "Clients"};
        if (invalidUtf8At(from + to) == std::string::npos) {
            range.setStartText(from);
            range.setEndText(to);
            bounds = criterionOf(range);
            ASSERT_EQ(bounds.start + "|" + bounds.end, from + "|" + to);
        }
        EXPECT_EQ(data.select(sqlCondition(bounds, "AgencyCd", Dialect::SQLite)),
                  data.inRange(from, to));
    }
}

// A column name goes into the SQL text, so only a name is taken.
TEST(SqliteCriteria, ColumnNamesMustBeNames) {
    const DateCriterion since{CivilDate{2001, 5, 15}, std::nullopt};
    for (const char* name :
         {"AgencyCd", "p.AgencyCd", "_x1", "\"Agency Cd\"", "s.\"a\"\"b\"", "\"é\""})
        EXPECT_NO_THROW(sqlCondition(since, name, Dialect::SQLite)) << name;
    for (const char* name : {"", "1x", "a b", "a;", "a--", "a.", ".a", "a..b", "\"\"", "\"a",
                             "\"a\"b", "a)", "(a", "a'", "x\xff", "\"\xff\""})
        EXPECT_THROW(sqlCondition(since, name, Dialect::PostgreSQL), CriterionError) << name;
    EXPECT_THROW(sqlCondition(pickOf({}, true), "p.RYX_AGENCY_CODE", Dialect::SQLite),
                 CriterionError);
}

// A million codes are one parameter; so are 300,000 codes that hold a zero byte each, which
// json_each cannot read as they are: the policies of codes on either side of them and of codes
// that only an escape of the zero bytes could take for them.
TEST(SqliteCriteria, AnyNumberOfCodesRunsAsOneParameter) {
    const auto [million, millionPicked] = aMillionCodes();
    // Codes of a zero byte, and of the two bytes that stand for one in the escaped list.
    const std::string zero(1, '\0'), escape{'\1', '0'};
    std::vector<std::string> zeros;
    for (int i = 0; i < 150000; ++i)
        for (const std::string& code : {"Z" + zero, "Y" + escape})
            zeros.push_back(code + std::to_string(2 * i));
    std::vector<std::string> policyCodes;  // policy 4n + k: the code of kind k and number n
    std::vector<int64_t> zerosPicked;
    for (int n = 0; n < 3000; ++n) {
        for (const std::string& code : {"Z" + zero, "Y" + escape, "Y" + zero, "Z" + escape})
            policyCodes.push_back(code + std::to_string(n));
        if (n % 2 == 0) zerosPicked.insert(zerosPicked.end(), {4 * n, 4 * n + 1});
    }

    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db,
                 "CREATE TABLE Policies (PolicyNo INTEGER PRIMARY KEY, AgencyCd TEXT);"
                 "CREATE TABLE Zeros (PolicyNo INTEGER PRIMARY KEY, AgencyCd TEXT);"
                 "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2999) "
                 "INSERT INTO Policies SELECT i, printf('C%07d', i * 977) FROM n;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Zeros VALUES (?, ?)", -1, &insert, nullptr);
    for (size_t i = 0; i < policyCodes.size(); ++i) {
        sqlite3_bind_int64(insert, 1, static_cast<int64_t>(i));
        sqlite3_bind_text64(insert, 2, policyCodes[i].data(), policyCodes[i].size(), SQLITE_STATIC,
                            SQLITE_UTF8);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);

    const std::tuple<AgencyCriterion, std::vector<int64_t>, std::string> cases[] = {
        {million, millionPicked, "Policies"}, {pickOf(zeros, false), zerosPicked, "Zeros"}};
    for (const auto& [picked, expected, table] : cases) {
        const Condition where = sqlCondition(picked, "AgencyCd", Dialect::SQLite);
        ASSERT_EQ(where.parameters.size(), 1u) << table;
        EXPECT_EQ(
            sqliteRows(
                db, "SELECT PolicyNo FROM " + table + " WHERE " + where.sql + " ORDER BY PolicyNo",
                where.parameters),
            expected)
            << table;
    }
    sqlite3_close(db);
}

// ---- agencies not in the table ---------------------------------------------------------------

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// The codes in a database of their own, AgMast with an index on its codes or without one.
Database awkwardDatabase(const AgencyCodes& data, bool index) {
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db,
                 "CREATE TABLE AgMast (AgencyCd TEXT, Name TEXT);"
                 "CREATE TABLE Policies (PolicyNo INTEGER PRIMARY KEY, AgencyCd TEXT);",
                 nullptr, nullptr, nullptr);
    if (index)
        sqlite3_exec(db, "CREATE INDEX Codes ON AgMast (AgencyCd)", nullptr, nullptr, nullptr);
    auto insert = [&](const char* sql, const AgencyCodes::Code& code) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        if (code)
            sqlite3_bind_text(s, 1, code->data(), static_cast<int>(code->size()), SQLITE_STATIC);
        sqlite3_step(s);
        sqlite3_finalize(s);
    };
    for (const AgencyCodes::Code& code : data.table)
        insert("INSERT INTO AgMast VALUES (?, 'name')", code);
    for (const AgencyCodes::Code& code : data.policies)
        insert("INSERT INTO Policies (AgencyCd) VALUES (?)", code);
    return Database(db, sqlite3_close);
}

// The details of a query's plan, one line each.
std::string queryPlan(sqlite3* db, const Condition& where) {
    const std::string sql = "EXPLAIN QUERY PLAN " + policiesWhere(where);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
    std::string plan;
    while (sqlite3_step(s) == SQLITE_ROW)
        plan += reinterpret_cast<const char*>(sqlite3_column_text(s, 3)) + "\n"s;
    sqlite3_finalize(s);
    return plan;
}

// The others, alone and with picks, with AgMast indexed or not: the policies the table's agencies
// leave out, as the subquery per policy that the condition used to be selected them; and the
// agencies not in the table are read once, never by a subquery per policy (20,000 policies of
// an AgMast of 20,000 rows without an index took 14 s so).
TEST(SqliteCriteria, OtherAgenciesAreThePoliciesTheTableLacksReadOnce) {
    for (const AgencyCodes& data : kAwkwardAgencyCodes) {
        for (const bool index : {false, true}) {
            SCOPED_TRACE(std::string(data.what) + (index ? ", indexed" : ""));
            const Database db = awkwardDatabase(data, index);
            for (const std::vector<std::string>& picks : awkwardPicks(data)) {
                SCOPED_TRACE(std::to_string(picks.size()) + " picked");
                const Condition others =
                    sqlCondition(pickOf(picks, true), "AgencyCd", Dialect::SQLite);
                Condition before = sqlCondition(pickOf(picks, false), "AgencyCd", Dialect::SQLite);
                before.sql = "(" + before.sql + (before.empty() ? "" : " OR ") +
                             correlatedOthers("AgencyCd") + ")";
                EXPECT_EQ(sqliteRows(db.get(), policiesWhere(others), others.parameters),
                          awkwardCovered(data, picks, true));
                EXPECT_EQ(sqliteRows(db.get(), policiesWhere(before), before.parameters),
                          awkwardCovered(data, picks, true));
                EXPECT_EQ(queryPlan(db.get(), others).find("CORRELATED"), std::string::npos)
                    << queryPlan(db.get(), others);
            }
            AgencyCriterion table;
            table.kind = AgencyCriterion::Kind::TableAgencies;
            EXPECT_EQ(
                sqliteRows(db.get(),
                           policiesWhere(sqlCondition(table, "AgencyCd", Dialect::SQLite)), {}),
                awkwardCovered(data, {}, false, true));
        }
    }
}

// ---- numeric ranges --------------------------------------------------------------------------

// Each end compared exactly with columns of 64-bit integers, of doubles, and of texts of digits,
// which compare as numbers.
TEST(SqliteCriteria, NumericRangesCompareEveryDigit) {
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(
        db, "CREATE TABLE Numbers (id INTEGER PRIMARY KEY, whole INTEGER, real REAL, digits TEXT)",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Numbers VALUES (?, ?, ?, ?)", -1, &insert, nullptr);
    for (size_t i = 0; i < kExactValues.size(); ++i) {
        const ExactValue& v = kExactValues[i];
        const std::string_view text = v.value;
        sqlite3_bind_int64(insert, 1, static_cast<int64_t>(i + 1));
        int64_t whole = 0;
        double real = 0;
        std::from_chars(text.data(), text.data() + text.size(), whole);
        std::from_chars(text.data(), text.data() + text.size(), real);
        if (v.whole) sqlite3_bind_int64(insert, 2, whole);
        if (v.real) sqlite3_bind_double(insert, 3, real);
        if (v.whole) sqlite3_bind_text(insert, 4, v.value, -1, SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
    }
    sqlite3_finalize(insert);
    const std::pair<const char*, bool ExactValue::*> columns[] = {
        {"whole", &ExactValue::whole}, {"real", &ExactValue::real}, {"digits", &ExactValue::whole}};
    for (const ExactRange& range : kExactRanges) {
        for (const auto& [column, held] : columns) {
            SCOPED_TRACE(range.start.substr(0, 30) + " to " + range.end.substr(0, 30) + " in " +
                         column);
            const Condition where = sqlCondition(
                RangeCriterion{range.start, range.end, true, "Policies"}, column, Dialect::SQLite);
            EXPECT_EQ(sqliteRows(db, "SELECT id FROM Numbers WHERE " + where.sql + " ORDER BY id",
                                 where.parameters),
                      heldIn(range, held));
        }
    }
    sqlite3_close(db);
}

}  // namespace

// A newcomer's first report: the sample policies run up to the end of the year the database
// was built in, so the period a fresh date range shows (this financial year) finds policies.
TEST(SqliteCriteria, AFreshDateRangesPeriodFindsSamplePolicies) {
    headless::Form form;
    auto& dates = form.add<RYXDateRange>("DateRange1");
    const DateCriterion period = criterionOf(dates);
    ASSERT_TRUE(period.start && period.end);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(RYX_SAMPLE_DATABASE, &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const Condition where = sqlCondition(period, "Commenced", Dialect::SQLite);
    const size_t found = sqliteRows(db, policiesWhere(where), where.parameters).size();
    sqlite3_close(db);
    EXPECT_GT(found, 100u) << isoDate(*period.start) << " to " << isoDate(*period.end);
}
