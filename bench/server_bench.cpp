// The agency control filled from a PostgreSQL server through ODBC and through libpq
// (ryx::postgresql), each against libpq's own row loop over the same query: connect, run the query,
// copy both columns into a vector of strings, disconnect. The tables are copies of the SQLite ones
// on a private server started for the run (tests/support/postgres_cluster.h); they are compared by
// real time, as the server does half of the work in a process of its own.
#include <libpq-fe.h>
#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

#include "bench_server.h"
#include "benchmarks.h"
#include "other_work.h"
#include "ryx/agency_selection.h"
#include "ryx/headless/form.h"
#include "ryx/sources/database_record_source.h"

namespace ryx::bench {
namespace {
std::unique_ptr<testing::PostgresCluster> server;
}  // namespace

// A dedicated server is given about a quarter of the machine's memory for its buffers, as
// PostgreSQL's documentation advises; with the default 128 MB a table of ten million agencies
// (676 MB) is copied again from the system's cache at every fill. Up to 4 GB, more than the
// biggest table needs.
std::string bufferSize() {
    const long long quarter =
        static_cast<long long>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / 4 / (1024 * 1024);
    return std::to_string(std::clamp(quarter, 128LL, 4096LL)) + "MB";
}

testing::PostgresCluster& benchServer() {
    if (!server) {
        server = std::make_unique<testing::PostgresCluster>();
        server->sql("postgres", "ALTER SYSTEM SET shared_buffers = '" + bufferSize() + "';");
        server->stop();
        server->start();
    }
    return *server;
}

std::string libpqConnection(const std::string& database) {
    return "host=" + benchServer().folder().string() +
           " port=" + std::to_string(benchServer().port()) + " dbname=" + database +
           " user=postgres";
}

namespace {

constexpr size_t kSmallestServerTable = 100000;

struct ServerTable {
    std::string database;
    size_t rawBytes;
};
std::map<size_t, ServerTable> serverTables;  // by rows

// Copies an SQLite agency table into a new database on the server, with an index on the code
// as the sample table has its key, and the table laid in code order, as an office is told to
// keep a table of millions: read by the code in random order, every row would read another page.
void copyTable(const AgencyTable& table, const std::string& database) {
    server->createDatabase(database);
    server->sql(database, "CREATE TABLE AgMast (AgencyCd text, Name text);");
    PGconn* pg = PQconnectdb(libpqConnection(database).c_str());
    PQclear(PQexec(pg, "COPY AgMast FROM STDIN"));
    sqlite3* db = nullptr;
    sqlite3_open_v2(table.file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, "select AgencyCd, Name from AgMast", -1, &rows, nullptr);
    std::string line;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        line.assign(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
        line += '\t';
        line += reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
        line += '\n';
        PQputCopyData(pg, line.data(), static_cast<int>(line.size()));
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    PQputCopyEnd(pg, nullptr);
    PGresult* copied = PQgetResult(pg);
    const bool ok = PQresultStatus(copied) == PGRES_COMMAND_OK;
    PQclear(copied);
    PQfinish(pg);
    if (!ok) throw std::runtime_error("cannot copy the agency table to the server");
    server->sql(database,
                "CREATE INDEX AgMastCode ON AgMast (AgencyCd);"
                "CLUSTER AgMast USING AgMastCode; ANALYZE AgMast;");
}

void fillAgency(benchmark::State& state, const std::string& connection, size_t rows) {
    headless::Form form;
    form.setRecordSourceFactory(sources::makeRecordSource);
    auto& control = form.add<RYXAgencySelection>("ag", 2820, 1740);
    auto& list = form.site("ag").child<headless::HListBox>("LstAgMast");
    for (auto _ : state)
        control.setDatabaseName(connection);
    if (list.listCount() != static_cast<int32_t>(rows) + 1)
        state.SkipWithError("the list does not hold every agency");
}

std::vector<std::string> libpqStrings(const std::string& conninfo) {
    std::vector<std::string> values;
    PGconn* pg = PQconnectdb(conninfo.c_str());
    PGresult* result = PQexec(pg, kAgencyQuery);
    const int rows = PQntuples(result);
    values.reserve(2 * static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 2; ++column)
            values.emplace_back(PQgetvalue(result, row, column),
                                static_cast<size_t>(PQgetlength(result, row, column)));
    PQclear(result);
    PQfinish(pg);
    return values;
}

void fillLibpq(benchmark::State& state, const std::string& conninfo, size_t rows) {
    std::vector<std::string> values;
    for (auto _ : state) {
        values = libpqStrings(conninfo);
        benchmark::DoNotOptimize(values.data());
    }
    if (values.size() != 2 * rows) state.SkipWithError("the query missed rows");
}

size_t peakGrowth(size_t before) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:")) return std::stoull(line.substr(6)) * 1024 - before;
    return 0;
}

size_t residentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) return std::stoull(line.substr(6)) * 1024;
    return 0;
}

// The driver and its libraries load at the first connection; they are no part of a fill, so
// a connection of the driver's own comes before the measured one.
void loadDriver(const char* connection) {
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC link = SQL_NULL_HDBC;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment);
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3),
                  0);
    SQLAllocHandle(SQL_HANDLE_DBC, environment, &link);
    if (SQL_SUCCEEDED(SQLDriverConnect(link, nullptr,
                                       reinterpret_cast<SQLCHAR*>(const_cast<char*>(connection)),
                                       SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
        SQLDisconnect(link);
    SQLFreeHandle(SQL_HANDLE_DBC, link);
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
}

}  // namespace

void registerServerBenchmarks(const AgencyTables& tables, std::vector<Pair>& pairs) {
    std::vector<const AgencyTable*> big;
    for (const AgencyTable& t : tables.all())
        if (!t.covering && t.rows >= kSmallestServerTable) big.push_back(&t);
    // RYX_BENCH_NO_SERVER: a run of the file's and the list's figures alone.
    if (big.empty() || std::getenv("RYX_BENCH_NO_SERVER")) return;
    benchServer();
    for (const AgencyTable* t : big) {
        const std::string database = "agencies_" + std::to_string(t->rows);
        copyTable(*t, database);
        serverTables[t->rows] = {database, t->rawBytes};
        const std::string name = "ServerFill/" + std::to_string(t->rows);
        // No time limit: a loaded machine may take longer than a fill is given by default.
        const std::string odbc = server->connectionString(database) + ";QueryTimeout=0";
        const std::string libpq = libpqConnection(database) + " options='-c statement_timeout=0'";
        const size_t rows = t->rows;
        benchmark::RegisterBenchmark((name + "/subject").c_str(),
                                     [=](benchmark::State& s) { fillAgency(s, odbc, rows); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((name + "/baseline").c_str(),
                                     [=](benchmark::State& s) { fillLibpq(s, libpq, rows); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        pairs.push_back({name, "Fill " + rowsText(rows) + " from PostgreSQL via ODBC", 1.5, true});
        // The same table read by the library through libpq (the key=value text routes there),
        // against the same row loop; more repetitions, as the verdict is a tenth from the target.
        const std::string native = "NativeFill/" + std::to_string(t->rows);
        benchmark::RegisterBenchmark((native + "/subject").c_str(),
                                     [=](benchmark::State& s) { fillAgency(s, libpq, rows); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(kNoisyRepetitions);
        benchmark::RegisterBenchmark((native + "/baseline").c_str(),
                                     [=](benchmark::State& s) { fillLibpq(s, libpq, rows); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(kNoisyRepetitions);
        pairs.push_back(
            {native, "PostgreSQL native fill, " + rowsText(rows) + " agencies", 1.1, true});
    }
    // Linear in the rows: a table ten times as big within 11 times the time.
    for (const AgencyTable* t : big)
        if (serverTables.contains(t->rows / 10) && t->rows % 10 == 0)
            pairs.push_back({"NativeFill/" + std::to_string(t->rows),
                             "  " + rowsText(t->rows) + " / " + rowsText(t->rows / 10) + " rows",
                             11, true, 0, "NativeFill/" + std::to_string(t->rows / 10)});
}

std::string nativeServerSource(size_t rows) {
    const auto table = serverTables.find(rows);
    if (table == serverTables.end()) return {};
    return libpqConnection(table->second.database) + " options='-c statement_timeout=0'";
}

void addServerMemoryRows(const std::string& self, std::vector<RatioRow>& rows) {
    if (serverTables.empty()) return;
    const auto& [count, table] = *serverTables.rbegin();
    const std::string& database = table.database;
    const double raw = static_cast<double>(table.rawBytes);
    const double odbc = static_cast<double>(
        measureFillMemory(self, server->connectionString(database) + ";QueryTimeout=0", "server"));
    const double libpq =
        static_cast<double>(measureFillMemory(self, libpqConnection(database), "libpq"));
    rows.push_back({"Memory " + rowsText(count) + " from PostgreSQL / raw bytes", odbc / 1e6,
                    raw / 1e6, 2.0, "MB"});
    rows.push_back({"  libpq into a vector of strings", libpq / 1e6, raw / 1e6, 0, "MB"});
}

double stopServer() {
    if (!server) return 0;
    // The server's first process (the first line of postmaster.pid) reaps every other.
    pid_t postmaster = 0;
    std::ifstream(server->folder() / "data" / "postmaster.pid") >> postmaster;
    const double seconds = postmaster > 0 ? processTreeSeconds(postmaster) : 0;
    server.reset();
    return seconds;
}

int serverMemoryProbe(const char* how, const char* source) {
    if (std::strcmp(how, "server") == 0) {
        loadDriver(source);
        headless::Form form;
        form.setRecordSourceFactory(sources::makeRecordSource);
        auto& control = form.add<RYXAgencySelection>("ag", 2820, 1740);
        const size_t before = residentBytes();
        std::ofstream("/proc/self/clear_refs") << "5";
        control.setDatabaseName(source);
        std::printf("%zu\n", peakGrowth(before));
        return 0;
    }
    if (std::strcmp(how, "libpq") == 0) {
        const size_t before = residentBytes();
        std::ofstream("/proc/self/clear_refs") << "5";
        const std::vector<std::string> values = libpqStrings(source);
        std::printf("%zu\n", peakGrowth(before));
        return values.empty() ? 1 : 0;
    }
    return 2;
}

}  // namespace ryx::bench
