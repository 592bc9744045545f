// The report query on PostgreSQL: the report database copied to the run's server, the same
// hundred thousand agencies picked, the condition built and the query run through ODBC to its
// last row, against the best of the queries a developer would write by hand for PostgreSQL with
// the same codes, through the same connection: a list of literals, an array literal, a
// temporary table, an array parameter unnested. Compared by real time, as the server does most
// of the work in a process of its own.
//
// Others: the database of the others (criteria_bench.cpp) copied to the server, AgMast without
// an index on its codes, the same picks with "*   Others"; against a left join to the table's
// codes written by hand. Beside picks, under an OR, the condition of the others used to be a
// subquery per policy, scanning AgMast each time; NOT IN is no better there, as the server
// hashes its list only while it fits in work_mem.
#include <libpq-fe.h>
#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "bench_server.h"
#include "benchmarks.h"
#include "ryx/criteria/criterion.h"
#include "ryx/criteria/sql_condition.h"

namespace ryx::bench {
namespace {

using criteria::Condition;
using criteria::Dialect;

constexpr const char* kDatabase = "report";
constexpr const char* kReportColumns =
    "SELECT PolicyNo, StatusCd, AgencyCd, Commenced, Premium FROM Policies";

// Copies an SQLite table into a table of the same name in a database on the server, COPY's text
// form.
void copyTable(sqlite3* db, const std::string& table, int columns,
               const std::string& database = kDatabase) {
    PGconn* pg = PQconnectdb(libpqConnection(database).c_str());
    PQclear(PQexec(pg, ("COPY " + table + " FROM STDIN").c_str()));
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, ("SELECT * FROM " + table).c_str(), -1, &rows, nullptr);
    std::string line;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        line.clear();
        for (int c = 0; c < columns; ++c) {
            if (c > 0) line += '\t';
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(rows, c));
            line += value ? value : "\\N";  // the codes and names hold no tab nor backslash
        }
        line += '\n';
        PQputCopyData(pg, line.data(), static_cast<int>(line.size()));
    }
    sqlite3_finalize(rows);
    PQputCopyEnd(pg, nullptr);
    PGresult* copied = PQgetResult(pg);
    const bool ok = PQresultStatus(copied) == PGRES_COMMAND_OK;
    PQclear(copied);
    PQfinish(pg);
    if (!ok) throw std::runtime_error("cannot copy " + table + " to the server");
}

// One ODBC connection for every query, rows fetched a thousand at a time into bound columns.
class Connection {
  public:
    explicit Connection(const std::string& text) {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_);
        SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_);
        check(SQLDriverConnect(dbc_, nullptr,
                               reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())), SQL_NTS,
                               nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT),
              SQL_HANDLE_DBC, dbc_);
    }
    ~Connection() {
        SQLDisconnect(dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
    }

    // Runs a statement with text parameters and reads its rows; gives how many.
    size_t run(const std::string& sql, const std::vector<criteria::Parameter>& parameters = {}) {
        SQLHSTMT st = nullptr;
        SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &st);
        std::vector<SQLLEN> lengths(parameters.size());
        for (size_t i = 0; i < parameters.size(); ++i) {
            const std::string& text = std::get<std::string>(parameters[i]);
            lengths[i] = static_cast<SQLLEN>(text.size());
            SQLBindParameter(st, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR,
                             SQL_LONGVARCHAR, text.size(), 0, const_cast<char*>(text.data()),
                             lengths[i], &lengths[i]);
        }
        check(
            SQLExecDirect(st, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS),
            SQL_HANDLE_STMT, st);
        size_t rows = 0;
        SQLSMALLINT columns = 0;
        SQLNumResultCols(st, &columns);
        if (columns == 5) rows = fetch(st);
        SQLFreeHandle(SQL_HANDLE_STMT, st);
        return rows;
    }

  private:
    static constexpr SQLULEN kBlock = 1000;

    static size_t fetch(SQLHSTMT st) {
        std::vector<SQLBIGINT> number(kBlock);
        std::vector<char> texts(kBlock * 3 * 32);
        std::vector<double> premium(kBlock);
        std::vector<SQLLEN> lengths(kBlock * 5);
        SQLULEN fetched = 0;
        SQLSetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kBlock), 0);
        SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
        SQLBindCol(st, 1, SQL_C_SBIGINT, number.data(), 0, lengths.data());
        for (SQLUSMALLINT c = 0; c < 3; ++c)
            SQLBindCol(st, c + 2, SQL_C_CHAR, texts.data() + c * kBlock * 32, 32,
                       lengths.data() + (c + 1) * kBlock);
        SQLBindCol(st, 5, SQL_C_DOUBLE, premium.data(), 0, lengths.data() + 4 * kBlock);
        size_t rows = 0;
        double total = 0;
        while (SQL_SUCCEEDED(SQLFetch(st))) {
            rows += fetched;
            for (SQLULEN r = 0; r < fetched; ++r)
                total += premium[r];
        }
        benchmark::DoNotOptimize(total);
        return rows;
    }
    static void check(SQLRETURN rc, SQLSMALLINT kind, SQLHANDLE handle) {
        if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA) return;
        SQLCHAR state[6] = {}, message[512] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        SQLGetDiagRec(kind, handle, 1, state, &native, message, sizeof message, &length);
        throw std::runtime_error(reinterpret_cast<char*>(message));
    }

    SQLHENV env_ = nullptr;
    SQLHDBC dbc_ = nullptr;
};

std::unique_ptr<Connection> connection;
std::unique_ptr<Connection> othersConnection;
const RYXAgencySelection* pickedAgencies = nullptr;
const std::vector<std::string>* pickedCodes = nullptr;
size_t expectedPolicies = 0;

void measure(benchmark::State& state, const std::function<size_t()>& query, size_t expected) {
    size_t rows = 0;
    for (auto _ : state)
        rows = query();
    if (rows != expected) state.SkipWithError("the query did not give the policies it should");
    state.counters["policies"] = static_cast<double>(rows);
}

// Registers "<name>/<suffix>" for each run, compared by real time, and the pair's row.
void registerRuns(const std::string& name,
                  const std::vector<std::pair<std::string, std::function<size_t()>>>& runs,
                  size_t expected, const std::string& what, std::vector<Pair>& pairs) {
    for (const auto& [suffix, query] : runs)
        benchmark::RegisterBenchmark(
            (name + "/" + suffix).c_str(),
            [query, expected](benchmark::State& s) { measure(s, query, expected); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(kNoisyRepetitions);
    pairs.push_back({name, what, 1.2, true});
}

std::string quoted(const std::string& code, char quote) {
    std::string text(1, quote);
    for (const char c : code) {
        if (c == quote) text += quote;
        text += c;
    }
    return text + quote;
}

// The codes joined, each as `quote` makes it, between `open` and `close`.
std::string joined(const char* open, char quote, const char* close,
                   const std::vector<std::string>& codes = *pickedCodes) {
    std::string text = open;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) text += ',';
        text += quoted(codes[i], quote);
    }
    return text + close;
}

}  // namespace

void registerReportServerBenchmarks(const std::filesystem::path& report,
                                    const RYXAgencySelection& picked,
                                    const std::vector<std::string>& codes, size_t policies,
                                    std::vector<Pair>& pairs) {
    testing::PostgresCluster& server = benchServer();
    server.createDatabase(kDatabase);
    server.sql(kDatabase,
               "CREATE TABLE AgMast (AgencyCd text, Name text);"
               "CREATE TABLE Policies (PolicyNo integer PRIMARY KEY, StatusCd text NOT NULL, "
               "AgencyCd text, Commenced date NOT NULL, Premium numeric(12,2) NOT NULL);");
    sqlite3* db = nullptr;
    sqlite3_open_v2(report.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    copyTable(db, "AgMast", 2);
    copyTable(db, "Policies", 5);
    sqlite3_close(db);
    server.sql(kDatabase,
               "CREATE INDEX AgMastCode ON AgMast (AgencyCd);"
               "CREATE INDEX PoliciesStatus ON Policies (StatusCd);"
               "CREATE INDEX PoliciesAgency ON Policies (AgencyCd);"
               "CREATE INDEX PoliciesCommenced ON Policies (Commenced);"
               "ANALYZE;");
    connection = std::make_unique<Connection>(server.connectionString(kDatabase));
    pickedAgencies = &picked;
    pickedCodes = &codes;
    expectedPolicies = policies;

    const std::string name = "Report/PostgreSQL";
    const std::string select = kReportColumns;
    const std::vector<std::pair<std::string, std::function<size_t()>>> runs = {
        {"subject",
         [select] {
             const Condition where = sqlCondition(criteria::criterionOf(*pickedAgencies),
                                                  "AgencyCd", Dialect::PostgreSQL);
             return connection->run(select + " WHERE " + where.sql, where.parameters);
         }},
        {"baseline/literals",
         [select] {
             return connection->run(select + " WHERE AgencyCd IN " + joined("(", '\'', ")"));
         }},
        {"baseline/array-literal",
         [select] {
             return connection->run(select + " WHERE AgencyCd = ANY (" +
                                    quoted(joined("{", '"', "}"), '\'') + "::text[])");
         }},
        {"baseline/temporary-table",
         [select] {
             connection->run("CREATE TEMP TABLE Picked (AgencyCd text PRIMARY KEY)");
             std::string values;
             for (size_t i = 0; i < pickedCodes->size(); ++i)
                 values += (i > 0 ? ",(" : "(") + quoted((*pickedCodes)[i], '\'') + ")";
             connection->run("INSERT INTO Picked VALUES " + values);
             connection->run("ANALYZE Picked");
             const size_t rows =
                 connection->run(select + " WHERE AgencyCd IN (SELECT AgencyCd FROM Picked)");
             connection->run("DROP TABLE Picked");
             return rows;
         }},
        {"baseline/unnest-in",
         [select] {
             return connection->run(
                 select + " WHERE AgencyCd IN (SELECT unnest(CAST(? AS text[])))",
                 {joined("{", '"', "}")});
         }},
        {"baseline/unnest-join",
         [select] {
             return connection->run(select +
                                        " JOIN unnest(CAST(? AS text[])) AS p(code) ON "
                                        "AgencyCd = p.code",
                                    {joined("{", '"', "}")});
         }},
    };
    registerRuns(name, runs, policies,
                 "Report, " + rowsText(codes.size()) + " agencies, PostgreSQL", pairs);
}

void registerOthersServerBenchmarks(const std::filesystem::path& others,
                                    const RYXAgencySelection& picked,
                                    const std::vector<std::string>& codes, size_t policies,
                                    std::vector<Pair>& pairs) {
    testing::PostgresCluster& server = benchServer();
    server.createDatabase("others");
    server.sql("others",
               "CREATE TABLE AgMast (AgencyCd text, Name text);"
               "CREATE TABLE Policies (PolicyNo integer PRIMARY KEY, StatusCd text NOT NULL, "
               "AgencyCd text, Commenced date NOT NULL, Premium numeric(12,2) NOT NULL);");
    sqlite3* db = nullptr;
    sqlite3_open_v2(others.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    copyTable(db, "AgMast", 2, "others");
    copyTable(db, "Policies", 5, "others");
    sqlite3_close(db);
    server.sql("others", "CREATE INDEX PoliciesAgency ON Policies (AgencyCd); ANALYZE;");
    othersConnection = std::make_unique<Connection>(server.connectionString("others"));

    const std::string select = kReportColumns;
    const std::string array = joined("{", '"', "}", codes);
    registerRuns(
        "Others/PostgreSQL",
        {{"subject",
          [select, &picked] {
              const Condition where =
                  sqlCondition(criteria::criterionOf(picked), "AgencyCd", Dialect::PostgreSQL);
              return othersConnection->run(select + " WHERE " + where.sql, where.parameters);
          }},
         {"baseline/left-join",
          [select, array] {
              return othersConnection->run(
                  select +
                      " LEFT JOIN (SELECT DISTINCT AgencyCd AS code FROM AgMast WHERE AgencyCd "
                      "<> '*') AS t ON t.code = Policies.AgencyCd WHERE t.code IS NULL OR "
                      "Policies.AgencyCd = ANY (CAST(? AS text[]))",
                  {array});
          }}},
        policies, "Others and " + rowsText(codes.size()) + " agencies, PostgreSQL", pairs);
}

void stopReportServerBenchmarks() {
    connection.reset();
    othersConnection.reset();
}

}  // namespace ryx::bench
