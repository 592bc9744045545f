/*
 * Builds the database for the report benchmarks from an agency table, and can say how many of its
 * policies a set of agency codes has. The constructor copies the table's AgMast through ATTACH and
 * makes kPolicies random policies in one transaction. While doing so it counts each agency's
 * policies in policiesByAgency_, which policiesOf later sums. It builds the indexes and runs
 * ANALYZE after the load, and the destructor removes the whole folder.
 */
#include "report_database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace ryx::bench {
namespace {

// sqlite3_exec stops at the first statement that fails, and the exception carries that
// connection's message.
void exec(sqlite3* db, const std::string& sql) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error("making the report database: " + std::string(sqlite3_errmsg(db)));
}

// One of its 14 positions is picked at random, so a letter written several times is picked that
// many times more often.
constexpr char kStatuses[] = "IIIIIILLPFSMDR";

}  // namespace

ReportDatabase::ReportDatabase(const AgencyTable& agencies) {
    // The folder is named by the process id, and anything left there is removed before the file is
    // made.
    folder_ =
        std::filesystem::temp_directory_path() / ("ryx-bench-report-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    file_ = folder_ / "report.db";

    const std::vector<std::string> codes = readCodes(agencies.file);
    sqlite3* db = nullptr;
    sqlite3_open(file_.c_str(), &db);
    // Without a journal or syncs, and in one transaction, the million inserts are not each written
    // to disk.
    exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN");
    exec(db, "ATTACH '" + agencies.file.string() + "' AS agencies");
    exec(db,
         "CREATE TABLE AgMast AS SELECT AgencyCd, Name FROM agencies.AgMast;"
         "CREATE TABLE Policies (PolicyNo INTEGER PRIMARY KEY, StatusCd TEXT NOT NULL, "
         "AgencyCd TEXT, Commenced TEXT NOT NULL, Premium REAL NOT NULL)");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Policies VALUES (?, ?, ?, ?, ?)", -1, &insert, nullptr);
    // The fixed seed makes the same policies on every run, so the counts in policiesByAgency_
    // repeat.
    std::mt19937_64 random(kPolicies);
    for (size_t i = 0; i < kPolicies; ++i) {
        std::string agency;
        // 6–99 gives an agency of the table (94%), 1–5 gives a code it lacks (5%), and 0 gives a
        // null (1%).
        const uint64_t share = random() % 100;
        if (share >= 6) {
            agency = codes[random() % codes.size()];
            ++policiesByAgency_[agency];
        } else if (share >= 1) {
            agency = "OUT" + std::to_string(1000 + random() % 9000);  // longer than the table's
        }
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", static_cast<int>(1995 + random() % 25),
                      static_cast<int>(1 + random() % 12), static_cast<int>(1 + random() % 28));
        sqlite3_bind_int64(insert, 1, static_cast<sqlite3_int64>(1000001 + i));
        // The length of 1 binds a single letter, and SQLITE_STATIC holds because the array lives
        // for the whole program.
        sqlite3_bind_text(insert, 2, kStatuses + random() % (sizeof kStatuses - 1), 1,
                          SQLITE_STATIC);
        if (agency.empty())
            sqlite3_bind_null(insert, 3);
        else
            sqlite3_bind_text(insert, 3, agency.data(), static_cast<int>(agency.size()),
                              SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, date, -1, SQLITE_TRANSIENT);
        // The premium runs from 100000/100 = 1000.00 to 5999999/100 = 59999.99.
        sqlite3_bind_double(insert, 5, static_cast<double>(100000 + random() % 5900000) / 100);
        if (sqlite3_step(insert) != SQLITE_DONE)
            throw std::runtime_error("making the report database: " +
                                     std::string(sqlite3_errmsg(db)));
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    // The indexes are made after the inserts so that no insert has to update them. ANALYZE runs
    // after the commit and gives the planner its figures.
    exec(db,
         "CREATE INDEX AgMastCode ON AgMast (AgencyCd);"
         "CREATE INDEX PoliciesStatus ON Policies (StatusCd);"
         "CREATE INDEX PoliciesAgency ON Policies (AgencyCd);"
         "CREATE INDEX PoliciesCommenced ON Policies (Commenced);"
         "COMMIT; DETACH agencies; ANALYZE");
    sqlite3_close(db);
}

ReportDatabase::~ReportDatabase() {
    std::error_code ignored;
    // The error_code form keeps the destructor from throwing.
    std::filesystem::remove_all(folder_, ignored);
}

size_t ReportDatabase::policiesOf(const std::vector<std::string>& codes) const {
    size_t policies = 0;
    for (const std::string& code : codes) {
        const auto found = policiesByAgency_.find(code);
        // A code with no policies adds 0, and a code given twice is counted twice.
        policies += found == policiesByAgency_.end() ? 0 : found->second;
    }
    return policies;
}

}  // namespace ryx::bench
