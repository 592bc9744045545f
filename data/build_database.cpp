// Builds an SQLite database file from an SQL script:
//   ryx-build-database <script.sql> <database.db> [<policies.sql>]
// With a third name, it also writes the sample policies of the agencies the script made, as an
// SQL script that SQLite and PostgreSQL both run, and runs it on the database.
// The database is written under a temporary name and renamed into place when everything has
// run, so a failed build never leaves a half-made file behind.
#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sample_policies.h"

namespace {

// The seed and size of the sample policies: changing either changes every sample report.
constexpr uint64_t kPoliciesSeed = 20010515;
constexpr size_t kPolicies = 100000;
// Where the script starts making agencies by rule.
constexpr std::string_view kAgenciesMadeByRule = "-- The agencies of the group's other offices";

// The sample reaches to the end of this year, so that the screen's default period (this month,
// year or financial year) has policies in it.
int thisYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

void run(sqlite3* db, const std::string& sql, const std::string& what) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = what + ": " + (error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

std::vector<std::string> agencyCodes(sqlite3* db) {
    std::vector<std::string> codes;
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT AgencyCd FROM AgMast WHERE AgencyCd <> '*' ORDER BY 1", -1,
                           &query, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("reading the agencies: ") + sqlite3_errmsg(db));
    while (sqlite3_step(query) == SQLITE_ROW)
        codes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    sqlite3_finalize(query);
    return codes;
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + temp.string());
    std::filesystem::rename(temp, file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: ryx-build-database <script.sql> <database.db> [<policies.sql>]\n";
        return 2;
    }
    const std::filesystem::path script = argv[1], target = argv[2];
    std::ifstream in(script);
    if (!in) {
        std::cerr << "cannot read " << script << "\n";
        return 1;
    }
    std::stringstream sql;
    sql << in.rdbuf();

    std::filesystem::path temp = target;
    temp += ".tmp";
    std::filesystem::remove(temp);
    sqlite3* db = nullptr;
    try {
        if (sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        // The agencies made by rule at the script's end are new offices with no policies yet:
        // the sample policies belong to the agencies listed before them, so that the sample
        // reports stay as they were.
        const std::string text = sql.str();
        const size_t made = text.find(kAgenciesMadeByRule);
        run(db, text.substr(0, made), script.string());
        const std::vector<std::string> codes = agencyCodes(db);
        if (made != std::string::npos) run(db, text.substr(made), script.string());
        if (argc == 4) {
            const std::string policies = ryx::data::policiesScript(
                ryx::data::samplePolicies(codes, kPolicies, kPoliciesSeed, thisYear()));
            writeFile(argv[3], policies);
            run(db, policies, argv[3]);
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        sqlite3_close(db);
        std::filesystem::remove(temp);
        return 1;
    }
    sqlite3_close(db);
    std::filesystem::rename(temp, target);
    return 0;
}
