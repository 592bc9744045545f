// The benchmark pairs: each registers "<name>/subject" (the library) and "<name>/baseline"
// (the same work done plainly), and adds a row for the ratio table.
#pragma once

#include <string>
#include <vector>

#include "agency_tables.h"
#include "ratio_table.h"
#include "ryx/agency_selection.h"

namespace ryx::bench {

struct Pair {
    std::string name;  // benchmark name without the "/subject" or "/baseline" ending
    std::string what;  // the row's caption in the ratio table
    double target;
    // Compared by real time: the work is shared with a server in another process.
    bool realTime = false;
    // A budget in milliseconds that the subject is compared with instead of a baseline.
    double budgetMs = 0;
    // The name of another pair whose subject is the baseline instead: the same work on a
    // smaller table, to show how the time grows with the rows.
    std::string against = {};
};

// The repetitions of the figures that vary most from one repetition to the next: those a server
// or the window's event loop shares, and those of one or two iterations each.
constexpr int kNoisyRepetitions = 11;

// Registers "<name>/subject" and "<name>/baseline" in milliseconds and the row comparing them.
template <class Subject, class Baseline>
void registerPair(std::vector<Pair>& pairs, const std::string& name, const std::string& what,
                  double target, Subject subject, Baseline baseline) {
    benchmark::RegisterBenchmark((name + "/subject").c_str(), subject)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/baseline").c_str(), baseline)
        ->Unit(benchmark::kMillisecond);
    pairs.push_back({name, what, target});
}

// 1000000 as "1,000,000".
std::string rowsText(size_t rows);

// Fill, criterion text and selection on the headless agency control.
void registerAgencyBenchmarks(const AgencyTables& tables, std::vector<Pair>& pairs);
// The Qt agency list against a QStringListModel; a no-op without Qt.
void registerQtBenchmarks(const AgencyTables& tables, std::vector<Pair>& pairs);
// The Qt Quick agency list against a ListView over a QStringListModel, and the first rows of
// its fill in the background; the row of the delegates it keeps after a fill, once it has run.
// No-ops without Qt Quick.
void registerQuickBenchmarks(const AgencyTables& tables, std::vector<Pair>& pairs);
void addQuickDelegateRow(std::vector<RatioRow>& rows);
// Pastes into the Qt boxes against pastes in pieces, typing, and a paste of one character; a
// no-op without Qt.
void registerQtPasteBenchmarks(std::vector<Pair>& pairs);
// Letters typed into the Qt agency list's search on the biggest table, until the view shows
// the rows, against a frame; a no-op without Qt.
void registerQtSearchBenchmarks(const AgencyTables& tables, std::vector<Pair>& pairs);
void stopQtSearchBenchmarks();

// Fills from a PostgreSQL server through ODBC and through libpq, against libpq's own row loop
// over the same query, for the tables of 100,000 rows or more: copies of them on a server of its
// own that runs until stopServer(). No-ops without ODBC and libpq.
void registerServerBenchmarks(const AgencyTables& tables, std::vector<Pair>& pairs);
// The searching list on the biggest table: a letter added, a search afresh, "Pick all shown",
// a pasted list, and the count line after a click.
void registerSearchBenchmarks(const AgencyTables& tables, std::vector<Pair>& pairs);
// The criteria of the agency control as an SQL condition, for every agency of the biggest table
// picked, against joining the same codes; and a report query over a million policies with a
// hundred thousand agencies picked, against the best hand-written query for the engine, on
// SQLite (a file made for the run) and on PostgreSQL where the server benchmarks run.
void registerCriteriaBenchmarks(const AgencyTables& tables, std::vector<Pair>& pairs);
void stopCriteriaBenchmarks();
// The report query on a copy of the report database on the run's server, through ODBC; a no-op
// without ODBC and libpq.
void registerReportServerBenchmarks(const std::filesystem::path& report,
                                    const RYXAgencySelection& picked,
                                    const std::vector<std::string>& codes, size_t policies,
                                    std::vector<Pair>& pairs);
// The others with picks on a copy of the database of the others on the run's server, through
// ODBC; a no-op without ODBC and libpq.
void registerOthersServerBenchmarks(const std::filesystem::path& others,
                                    const RYXAgencySelection& picked,
                                    const std::vector<std::string>& codes, size_t policies,
                                    std::vector<Pair>& pairs);
void stopReportServerBenchmarks();

// Fills in the background on the Qt agency widget from the biggest table with the code indexed,
// from the file and from the server where the server benchmarks run; a no-op without Qt.
void registerBackgroundFillBenchmarks(const AgencyTables& tables, std::vector<Pair>& pairs);
// The native (libpq) text of the server's copy of the table of `rows` rows, without a time
// limit; empty where there is none.
std::string nativeServerSource(size_t rows);

// The memory rows of the biggest table on the server.
void addServerMemoryRows(const std::string& self, std::vector<RatioRow>& rows);
// Stops the run's server; returns the CPU seconds its processes took (0 without one).
double stopServer();

// Peak resident memory of one fill of `source` (a file, or a connection string), in a fresh
// process: "agency" fills the headless control, "strings" copies both columns of an SQLite
// file into a vector of strings, "server" and "libpq" do the same from a server. Returns
// bytes, or 0 on failure.
size_t measureFillMemory(const std::string& self, const std::string& source, const char* how);
// The child's side: fills as told and prints the peak's growth in bytes. The exit status.
int memoryProbe(const char* how, const char* source);
int serverMemoryProbe(const char* how, const char* source);

}  // namespace ryx::bench
