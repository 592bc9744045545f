// The SQL of the criteria run on a PostgreSQL server through ODBC: the sample policies that
// random screens select, the same as their criterion texts say; codes and range texts that
// would break SQL, or that no PostgreSQL text can hold; a million codes; the agencies not in the
// table over awkward codes; numeric ranges compared exactly.
#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "criteria_fixture.h"
#include "form_fixture.h"
#include "postgres_cluster.h"
#include "ryx/criteria/criterion.h"
#include "ryx/sources/database_record_source.h"

using namespace ryx;
using namespace ryx::criteria;
using namespace ryx::testing;

namespace {

std::string contents(const char* file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A server of the test program's own, stopped and removed at its end.
PostgresCluster& cluster() {
    static const std::unique_ptr<PostgresCluster> server = std::make_unique<PostgresCluster>();
    return *server;
}

// The connection string of the sample database on the server, "report", made once.
std::string reportDatabase() {
    static const bool loaded = [] {
        cluster().createDatabase("report");
        cluster().sql("report", contents(RYX_SAMPLE_SQL));
        cluster().sql("report", contents(RYX_SAMPLE_POLICIES_SQL));
        return true;
    }();
    return loaded ? cluster().connectionString("report") : "";
}

// One ODBC connection, running queries with bound parameters.
class Connection {
  public:
    explicit Connection(const std::string& connectionString) {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_);
        SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_);
        SQLCHAR* text = reinterpret_cast<SQLCHAR*>(const_cast<char*>(connectionString.c_str()));
        check(SQLDriverConnect(dbc_, nullptr, text, SQL_NTS, nullptr, 0, nullptr,
                               SQL_DRIVER_NOPROMPT),
              SQL_HANDLE_DBC, dbc_);
    }
    ~Connection() {
        SQLDisconnect(dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
    }

    // Runs a statement and gives the first column of its rows, if any, as numbers.
    std::vector<int64_t> query(const std::string& sql,
                               const std::vector<Parameter>& parameters = {}) {
        const SQLHSTMT st = execute(sql, parameters);
        std::vector<int64_t> rows;
        SQLSMALLINT columns = 0;
        SQLNumResultCols(st, &columns);
        SQLBIGINT value = 0;
        SQLLEN indicator = 0;
        if (columns > 0) SQLBindCol(st, 1, SQL_C_SBIGINT, &value, 0, &indicator);
        while (columns > 0 && SQL_SUCCEEDED(SQLFetch(st)))
            rows.push_back(value);
        SQLFreeHandle(SQL_HANDLE_STMT, st);
        return rows;
    }

    // The plan of a query, a line each.
    std::string plan(const std::string& sql, const std::vector<Parameter>& parameters) {
        const SQLHSTMT st = execute("EXPLAIN (COSTS OFF) " + sql, parameters);
        char line[4096];
        SQLLEN length = 0;
        SQLBindCol(st, 1, SQL_C_CHAR, line, sizeof line, &length);
        std::string plan;
        while (SQL_SUCCEEDED(SQLFetch(st)))
            plan += std::string(line) + "\n";
        SQLFreeHandle(SQL_HANDLE_STMT, st);
        return plan;
    }

  private:
    // Runs a statement: texts are bound as text, numbers as doubles, dates as dates.
    SQLHSTMT execute(const std::string& sql, const std::vector<Parameter>& parameters) {
        SQLHSTMT st = nullptr;
        SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &st);
        std::vector<SQLLEN> lengths(parameters.size());
        std::vector<SQL_DATE_STRUCT> dates(parameters.size());
        for (size_t i = 0; i < parameters.size(); ++i) {
            const auto at = static_cast<SQLUSMALLINT>(i + 1);
            SQLRETURN rc;
            if (const auto* t = std::get_if<std::string>(&parameters[i])) {
                lengths[i] = static_cast<SQLLEN>(t->size());
                rc = SQLBindParameter(st, at, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_LONGVARCHAR,
                                      std::max<SQLULEN>(t->size(), 1), 0,
                                      const_cast<char*>(t->data()), lengths[i], &lengths[i]);
            } else if (const auto* n = std::get_if<double>(&parameters[i])) {
                rc = SQLBindParameter(st, at, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                      const_cast<double*>(n), 0, nullptr);
            } else {
                const CivilDate& d = std::get<CivilDate>(parameters[i]);
                dates[i] = {static_cast<SQLSMALLINT>(d.year), static_cast<SQLUSMALLINT>(d.month),
                            static_cast<SQLUSMALLINT>(d.day)};
                rc = SQLBindParameter(st, at, SQL_PARAM_INPUT, SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10,
                                      0, &dates[i], 0, nullptr);
            }
            check(rc, SQL_HANDLE_STMT, st);
        }
        check(
            SQLExecDirect(st, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS),
            SQL_HANDLE_STMT, st, sql);
        return st;
    }

    static void check(SQLRETURN rc, SQLSMALLINT kind, SQLHANDLE handle,
                      const std::string& sql = "") {
        if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA) return;
        SQLCHAR state[6] = {}, message[1024] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        SQLGetDiagRec(kind, handle, 1, state, &native, message, sizeof message, &length);
        throw std::runtime_error(std::string(reinterpret_cast<char*>(message)) + " in " +
                                 sql.substr(0, 300));
    }
    SQLHENV env_ = nullptr;
    SQLHDBC dbc_ = nullptr;
};

TEST(PostgresCriteria, RandomScreensSelectThePoliciesTheirTextsCover) {
    Connection server(reportDatabase());
    const auto select = [&](const std::string& sql, const std::vector<Parameter>& parameters) {
        return server.query(sql, parameters);
    };
    EXPECT_GT(checkRandomScreens(16, Dialect::PostgreSQL, "ANY", select).first, 10);
}

// The agency list read from the server itself through libpq: the same picks give the agency
// condition the list read from the SQLite file gives, and the screen's condition selects the
// policies its texts cover.
TEST(PostgresCriteria, AnAgencyListReadThroughLibpqGivesTheSameConditions) {
    Connection server(reportDatabase());
    ReportScreen native(sources::makeRecordSource, cluster().uri("report"));
    ReportScreen file;
    // The shuffles pick rows by position: the same rows stand at the same places.
    const auto rows = [](ReportScreen& s) {
        return s.form.site("AgencySelection1").child<headless::HListBox>("LstAgMast").listCount();
    };
    ASSERT_EQ(rows(native), rows(file));
    std::mt19937 onServer(23), onFile(23);
    for (int i = 0; i < 3; ++i) {
        native.shuffle(onServer);
        file.shuffle(onFile);
        // The agency condition as text: its SQL and its parameters, which are texts.
        const auto agencies = [](const ReportScreen& s) {
            const criteria::Condition c =
                sqlCondition(criterionOf(*s.agencies), "AgencyCd", Dialect::PostgreSQL);
            std::string text = c.sql;
            for (const Parameter& p : c.parameters)
                text += "|" + std::get<std::string>(p);
            return text;
        };
        EXPECT_EQ(agencies(native), agencies(file));
        const criteria::Condition where = native.condition(Dialect::PostgreSQL);
        EXPECT_EQ(server.query(policiesWhere(where), where.parameters),
                  coveredPolicies(native.texts()));
    }
}

// Codes picked after the first block read through libpq in the background are looked up in the
// whole table: the pick waits for the fill.
TEST(PostgresCriteria, CodesPickedDuringAFillThroughLibpqCoverTheWholeTable) {
    reportDatabase();
    ReportScreen file;
    const auto& fileList = file.form.site("AgencySelection1").child<HListBox>("LstAgMast");
    const auto codeOf = [&](int32_t row) { return fileList.list(row).substr(0, 6); };
    const int32_t rows = fileList.listCount();
    const std::string codes = codeOf(1) + " " + codeOf(rows - 1) + " NOPE";
    headless::Form form;
    form.setRecordSourceFactory(sources::makeRecordSource);
    form.setBackgroundFills(true);
    auto& ag = form.add<RYXAgencySelection>("ag", 2820, 1740);
    ag.setFillInBackground(true);
    ag.setDatabaseName(cluster().uri("report"));
    ASSERT_TRUE(form.site("ag").fills().step());
    ASSERT_LT(form.site("ag").child<HListBox>("LstAgMast").listCount(), rows);
    EXPECT_EQ(ag.pickCodes(codes), std::vector<std::string>{"NOPE"});
    EXPECT_EQ(ag.criterionCodes(), (std::vector<std::string>{codeOf(1), codeOf(rows - 1)}));
    EXPECT_EQ(ag.AgencyCount(), rows - 1);
}

// What a PostgreSQL text holds: UTF-8 without a zero byte.
bool serverHolds(std::string_view code) {
    return code.find('\0') == std::string_view::npos && invalidUtf8At(code) == std::string::npos;
}

// The hostile data as far as PostgreSQL holds it; criteria made by the host, holding codes and
// range ends it cannot hold as well.
TEST(PostgresCriteria, HostileCodesAndRangeTextsSelectExactlyThePickedRows) {
    HostileData data;
    data.holds = serverHolds;
    cluster().createDatabase("hostile");
    Connection db(cluster().connectionString("hostile"));
    db.query("CREATE TABLE AgMast (AgencyCd text, Name text)");
    db.query("CREATE TABLE Policies (PolicyNo integer PRIMARY KEY, AgencyCd text)");
    for (const std::string& code : data.table)
        if (data.holds(code)) db.query("INSERT INTO AgMast VALUES (?, 'name')", {code});
    for (size_t i = 0; i < data.agencies.size(); ++i) {
        const std::optional<std::string>& agency = data.agencies[i];
        if (!agency)
            db.query("INSERT INTO Policies VALUES (" + std::to_string(i + 1) + ", NULL)");
        else if (data.holds(*agency))
            db.query("INSERT INTO Policies VALUES (" + std::to_string(i + 1) + ", ?)", {*agency});
    }

    for (bool plainToo : {false, true}) {
        for (bool others : {false, true}) {
            SCOPED_TRACE(std::string(plainToo ? "every code" : "hostile codes") +
                         (others ? " and the others" : ""));
            const AgencyCriterion picked = pickOf(plainToo ? data.table : kHostileCodes, others);
            const Condition where = sqlCondition(picked, "AgencyCd", Dialect::PostgreSQL);
            EXPECT_EQ(db.query(policiesWhere(where), where.parameters), data.picked(picked));
        }
    }
    for (const auto& [from, to] : kHostileRanges) {
        SCOPED_TRACE("from \"" + from + "\" to \"" + to + "\"");
        const Condition where =
            sqlCondition(RangeCriterion{from, to, false, ""}, "AgencyCd", Dialect::PostgreSQL);
        EXPECT_EQ(db.query(policiesWhere(where), where.parameters), data.inRange(from, to));
    }
}

// The others, alone and with picks, with AgMast indexed or not: the policies the table's agencies
// leave out, as the subquery per policy that the condition used to be selected them; planned as
// an anti join, never as a subquery per policy (which picks beside the others made it, scanning
// an AgMast without an index once a policy).
TEST(PostgresCriteria, OtherAgenciesAreThePoliciesTheTableLacksByAnAntiJoin) {
    cluster().createDatabase("awkward");
    Connection db(cluster().connectionString("awkward"));
    for (const AgencyCodes& data : kAwkwardAgencyCodes) {
        for (const bool index : {false, true}) {
            SCOPED_TRACE(std::string(data.what) + (index ? ", indexed" : ""));
            db.query("DROP TABLE IF EXISTS AgMast");
            db.query("DROP TABLE IF EXISTS Policies");
            db.query("CREATE TABLE AgMast (AgencyCd text, Name text)");
            db.query("CREATE TABLE Policies (PolicyNo serial PRIMARY KEY, AgencyCd text)");
            if (index) db.query("CREATE INDEX Codes ON AgMast (AgencyCd)");
            for (const AgencyCodes::Code& code : data.table)
                db.query(
                    "INSERT INTO AgMast VALUES (" + std::string(code ? "?" : "NULL") + ", 'n')",
                    code ? std::vector<Parameter>{*code} : std::vector<Parameter>{});
            for (const AgencyCodes::Code& code : data.policies)
                db.query("INSERT INTO Policies (AgencyCd) VALUES (" +
                             std::string(code ? "?" : "NULL") + ")",
                         code ? std::vector<Parameter>{*code} : std::vector<Parameter>{});
            for (const std::vector<std::string>& picks : awkwardPicks(data)) {
                SCOPED_TRACE(std::to_string(picks.size()) + " picked");
                const Condition others =
                    sqlCondition(pickOf(picks, true), "AgencyCd", Dialect::PostgreSQL);
                Condition before =
                    sqlCondition(pickOf(picks, false), "AgencyCd", Dialect::PostgreSQL);
                before.sql = "(" + before.sql + (before.empty() ? "" : " OR ") +
                             correlatedOthers("AgencyCd") + ")";
                EXPECT_EQ(db.query(policiesWhere(others), others.parameters),
                          awkwardCovered(data, picks, true));
                EXPECT_EQ(db.query(policiesWhere(before), before.parameters),
                          awkwardCovered(data, picks, true));
                const std::string plan = db.plan(policiesWhere(others), others.parameters);
                EXPECT_TRUE(plan.find("Anti Join") != std::string::npos &&
                            plan.find("SubPlan") == std::string::npos)
                    << plan;
            }
            AgencyCriterion table;
            table.kind = AgencyCriterion::Kind::TableAgencies;
            EXPECT_EQ(db.query(policiesWhere(sqlCondition(table, "AgencyCd", Dialect::PostgreSQL))),
                      awkwardCovered(data, {}, false, true));
        }
    }
}

// Each end compared exactly with columns of integers, bigints and numerics: an end beyond a
// column's type used to be read as that type, and failed ("out of range for type integer").
// An integer end still lets an index on an integer column serve.
TEST(PostgresCriteria, NumericRangesCompareEveryDigit) {
    cluster().createDatabase("numbers");
    Connection db(cluster().connectionString("numbers"));
    db.query(
        "CREATE TABLE Numbers (id integer PRIMARY KEY, small integer, whole bigint, exact "
        "numeric)");
    db.query("CREATE INDEX Small ON Numbers (small)");
    for (size_t i = 0; i < kExactValues.size(); ++i) {
        const ExactValue& v = kExactValues[i];
        std::vector<Parameter> held;
        std::string sql = "INSERT INTO Numbers VALUES (" + std::to_string(i + 1);
        for (const auto& [holds, type] :
             {std::pair{v.small, "integer"}, {v.whole, "bigint"}, {true, "numeric"}}) {
            sql += holds ? ", CAST(? AS " + std::string(type) + ")" : ", NULL";
            if (holds) held.emplace_back(std::string(v.value));
        }
        db.query(sql + ")", held);
    }
    const std::pair<const char*, bool ExactValue::*> columns[] = {
        {"small", &ExactValue::small}, {"whole", &ExactValue::whole}, {"exact", nullptr}};
    for (const ExactRange& range : kExactRanges) {
        for (const auto& [column, held] : columns) {
            SCOPED_TRACE(range.start.substr(0, 30) + " to " + range.end.substr(0, 30) + " in " +
                         column);
            const Condition where =
                sqlCondition(RangeCriterion{range.start, range.end, true, "Policies"}, column,
                             Dialect::PostgreSQL);
            EXPECT_EQ(db.query("SELECT id FROM Numbers WHERE " + where.sql + " ORDER BY id",
                               where.parameters),
                      heldIn(range, held));
        }
    }
    db.query("SET enable_seqscan = off");
    const Condition where = sqlCondition(RangeCriterion{"1000", "9999999999", true, "Policies"},
                                         "small", Dialect::PostgreSQL);
    EXPECT_NE(db.plan("SELECT id FROM Numbers WHERE " + where.sql, where.parameters).find("Index"),
              std::string::npos);
}

TEST(PostgresCriteria, AMillionCodesRunAsOneParameter) {
    const auto [picked, expected] = aMillionCodes();
    const Condition where = sqlCondition(picked, "AgencyCd", Dialect::PostgreSQL);
    ASSERT_EQ(where.parameters.size(), 1u);
    cluster().createDatabase("million");
    Connection db(cluster().connectionString("million"));
    db.query(
        "CREATE TABLE Policies AS SELECT i AS PolicyNo, 'C' || lpad((i * 977)::text, 7, '0') "
        "AS AgencyCd FROM generate_series(0, 2999) AS i");
    EXPECT_EQ(db.query(policiesWhere(where), where.parameters), expected);
}

}  // namespace

#ifdef RYX_REPORT_TOOL
namespace {

// What `ryx-report sql` prints for an example set on a day.
nlohmann::json toolCondition(const std::string& set, const char* dialect, const char* today) {
    const std::string command = std::string(RYX_REPORT_TOOL) + " sql --criteria " +
                                RYX_EXAMPLE_SETS + set + " --dialect " + dialect + " --today " +
                                today + " --database " + RYX_SAMPLE_DATABASE;
    FILE* out = popen(command.c_str(), "r");
    std::string text;
    char chunk[4096];
    for (size_t n; out && (n = std::fread(chunk, 1, sizeof chunk, out)) > 0;)
        text.append(chunk, n);
    EXPECT_EQ(out ? pclose(out) : -1, 0) << command;
    return nlohmann::json::parse(text);
}

// The policy numbers (the first column) a statement numbered $1, $2 selects, run by psql as a
// prepared statement whose EXECUTE gives `parameters` as quoted values.
std::vector<int64_t> psqlRows(const std::string& statement, const nlohmann::json& parameters) {
    std::string values;
    for (const auto& p : parameters) {
        std::string value = p["value"].is_string() ? p["value"].get<std::string>()
                                                   : std::to_string(p["value"].get<double>());
        for (size_t at = 0; (at = value.find('\'', at)) != std::string::npos; at += 2)
            value.insert(at, 1, '\'');
        values += (values.empty() ? "'" : ", '") + value + "'";
    }
    const std::string rows =
        cluster().query("report", "PREPARE q AS " + statement + ";\nEXECUTE q" +
                                      (values.empty() ? "" : "(" + values + ")"));
    std::vector<int64_t> numbers;
    std::istringstream lines(rows);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) numbers.push_back(std::stoll(line));
    return numbers;
}

// The same for a condition of the runner: its "?" become $1, $2.
std::vector<int64_t> psqlRows(const nlohmann::json& condition) {
    std::string numbered;
    int n = 0;
    for (char c : condition["sql"].get<std::string>())
        numbered += c == '?' ? "$" + std::to_string(++n) : std::string(1, c);
    return psqlRows("SELECT PolicyNo FROM Policies" +
                        (numbered.empty() ? "" : " WHERE " + numbered) + " ORDER BY PolicyNo",
                    condition["parameters"]);
}

// The policy numbers of a CSV the runner wrote.
std::vector<int64_t> csvPolicies(const std::string& csv) {
    std::vector<int64_t> numbers;
    std::istringstream lines(csv);
    std::string line;
    for (std::getline(lines, line); std::getline(lines, line);)
        numbers.push_back(std::stoll(line));
    return numbers;
}

std::vector<Parameter> parametersOf(const nlohmann::json& condition) {
    std::vector<Parameter> parameters;
    for (const auto& p : condition["parameters"])
        if (p["value"].is_string())
            parameters.emplace_back(p["value"].get<std::string>());
        else
            parameters.emplace_back(p["value"].get<double>());
    return parameters;
}

// The runner's condition of each example set selects the same policies on the server, run by
// psql, as its SQLite condition does in the sample file.
TEST(PostgresCriteria, RunnersConditionsSelectTheSameRowsInPsqlAsInSqlite) {
    reportDatabase();
    sqlite3* db = nullptr;
    sqlite3_open_v2(RYX_SAMPLE_DATABASE, &db, SQLITE_OPEN_READONLY, nullptr);
    for (const auto& [set, today] : {std::pair{"session.json", "2002-03-01"},
                                     {"last-month.json", "2002-01-15"},
                                     {"last-month.json", "2001-06-30"}}) {
        SCOPED_TRACE(std::string(set) + " on " + today);
        const nlohmann::json lite = toolCondition(set, "sqlite", today);
        const nlohmann::json server = toolCondition(set, "postgresql", today);
        const auto expected =
            sqliteRows(db, policiesWhere({lite["sql"], parametersOf(lite)}), parametersOf(lite));
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(psqlRows(server), expected);
    }
    sqlite3_close(db);
}

// The runner's report of each example set, its policies read from the sample file, from the
// server through libpq and through ODBC, and from the file through ODBC: the same CSV, each
// query in the engine's own dialect. The statement and parameters of the run record, run again
// by another client, select the CSV's rows; no password shows in the record.
TEST(PostgresCriteria, RunnersReportOnTheServerListsTheRowsOfTheFile) {
    reportDatabase();
    const TempFolder folder;
    enum Client { File, Psql, Odbc };
    const std::string odbcFile = "Driver=SQLite3;Database=" RYX_SAMPLE_DATABASE ";NoCreat=1";
    const struct {
        const char* dialect;
        std::string agencies, policies;  // --database, --policies
        Client again;
    } engines[] = {
        {"sqlite", RYX_SAMPLE_DATABASE, RYX_SAMPLE_DATABASE, File},
        {"postgresql", cluster().uri("report", "postgres:s3cret"), "", Psql},
        {"postgresql", RYX_SAMPLE_DATABASE, cluster().keywordText("report"), Psql},
        {"postgresql", cluster().connectionString("report", "Uid=postgres;Pwd=s3cret"), "", Odbc},
        {"sqlite", odbcFile, odbcFile, File}};
    sqlite3* db = nullptr;
    sqlite3_open_v2(RYX_SAMPLE_DATABASE, &db, SQLITE_OPEN_READONLY, nullptr);
    Connection server(reportDatabase());
    for (const auto& [set, today] :
         {std::pair{"session.json", "2002-03-01"}, {"last-month.json", "2002-01-15"}}) {
        std::vector<std::string> csv;
        for (const auto& e : engines) {
            SCOPED_TRACE(std::string(set) + " on " + e.agencies + " / " + e.policies);
            const std::string out = (folder / "out.csv").string();
            const std::string manifest = (folder / "run.json").string();
            const std::string command =
                std::string(RYX_REPORT_TOOL) + " run --criteria " + RYX_EXAMPLE_SETS + set +
                " --today " + today + " --database '" + e.agencies + "'" +
                (e.policies.empty() ? "" : " --policies '" + e.policies + "'") + " --csv " + out +
                " --manifest " + manifest + " >/dev/null";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            csv.push_back(contents(out.c_str()));
            const std::string record = contents(manifest.c_str());
            EXPECT_EQ(record.find("s3cret"), std::string::npos);
            const nlohmann::json query = nlohmann::json::parse(record)["query"];
            EXPECT_EQ(query["dialect"], e.dialect);
            const std::string sql = query["sql"];
            EXPECT_EQ(e.again == File   ? sqliteRows(db, sql, parametersOf(query))
                      : e.again == Odbc ? server.query(sql, parametersOf(query))
                                        : psqlRows(sql, query["parameters"]),
                      csvPolicies(csv.back()));
        }
        EXPECT_GT(std::count(csv[0].begin(), csv[0].end(), '\n'), 10);
        for (size_t i = 1; i < csv.size(); ++i)
            EXPECT_EQ(csv[i], csv[0]) << engines[i].agencies;
    }
    sqlite3_close(db);
}

}  // namespace
#endif
