// Agency databases for the tests: real SQLite files in a test's temporary folder, made with
// SQLite itself or with the sqlite3 command-line program.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ryx::testing {

using AgencyRow = std::pair<std::string, std::optional<std::string>>;  // code, name (or null)

// SQL that creates the agency table with the given rows, in the given order.
inline std::string agencyTable(const std::vector<AgencyRow>& rows) {
    auto quoted = [](const std::string& s) {
        std::string q = "'";
        for (char c : s)
            q += c == '\'' ? std::string("''") : std::string(1, c);
        return q + "'";
    };
    std::string sql = "CREATE TABLE AgMast (AgencyCd TEXT, Name TEXT);\n";
    for (const auto& [code, name] : rows)
        sql += "INSERT INTO AgMast VALUES (" + quoted(code) + ", " +
               (name ? quoted(*name) : "NULL") + ");\n";
    return sql;
}

// Runs SQL on a database file, creating the file when it is missing.
inline void runSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

// A table of `count` agencies coded `letter`000001 on, named "Agency 1" on, its code indexed as
// an agency table's key is, so that the rows come in code order without a sort.
inline std::filesystem::path numberedAgencies(const std::filesystem::path& file, int count,
                                              char letter) {
    runSql(file,
           "CREATE TABLE AgMast (AgencyCd TEXT, Name TEXT);"
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
               std::to_string(count) + ") INSERT INTO AgMast SELECT printf('" +
               std::string(1, letter) +
               "%06d', i), 'Agency ' || i FROM n;"
               "CREATE INDEX AgencyCode ON AgMast (AgencyCd);");
    return file;
}

// Overwrites the last `bytes` of a file with junk: in a table built and then indexed, the
// index's last pages, which hold the highest codes.
inline void damageTail(const std::filesystem::path& file, size_t bytes) {
    const auto size = std::filesystem::file_size(file);
    FILE* f = std::fopen(file.c_str(), "r+b");
    std::fseek(f, static_cast<long>(size - bytes), SEEK_SET);
    const std::string junk(bytes, '\xA5');
    std::fwrite(junk.data(), 1, junk.size(), f);
    std::fclose(f);
}

// Runs SQL through the sqlite3 command-line program; false when the program is not installed.
inline bool runSqliteProgram(const std::filesystem::path& file, const std::string& sql) {
    if (std::system("command -v sqlite3 >/dev/null 2>&1") != 0) return false;
    FILE* pipe = popen(("sqlite3 -bail '" + file.string() + "'").c_str(), "w");
    std::fputs(sql.c_str(), pipe);
    EXPECT_EQ(pclose(pipe), 0) << "sqlite3 failed on " << file;
    return true;
}

// Another program in the middle of a write: it holds the exclusive lock, so no one can read.
struct WriterLock {
    explicit WriterLock(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db);
        EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~WriterLock() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};

}  // namespace ryx::testing
