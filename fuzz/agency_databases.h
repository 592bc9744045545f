// The agency database files the form-actions fuzzer names: of every kind a host may name (two
// tables, an empty one, tables of other columns, a text file, a folder, a pipe, a missing
// file), and what a fill of the list reads from each, read on SQLite's own terms.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"

namespace ryx::fuzzing {

inline constexpr const char* kQuery =
    "select AgencyCd,Name from AgMast Where AgencyCd<>'*' order by AgencyCd";

// What a fill of the list reads: the code and the row text of each agency, in list order.
struct AgencyTable {
    std::vector<std::string> codes;
    std::vector<std::string> rows;
};

inline void runSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        finding("cannot make " + file.string());
    sqlite3_close(db);
}

// Database files of every kind a host may name, made once for the whole run. "live.db" is
// replaced or deleted by the fuzzer between fills.
class Databases {
  public:
    Databases() {
        runSql(folder_ / "a.db",
               "CREATE TABLE AgMast (AgencyCd TEXT, Name TEXT);"
               "INSERT INTO AgMast VALUES ('B2','Beta'),('A1','Alpha'),('*','Star'),('C3',NULL),"
               "('Q\"1','Quote'),('[,]','Brackets'),('','No code'),('\xc3\x89"
               "9','Accent'),"
               "('X  Y','Blanks'),(NULL,'Null code'),(12,2.5),('\"','Lone quote');");
        runSql(folder_ / "b.db",
               "CREATE TABLE AgMast (AgencyCd TEXT, Name TEXT);"
               "INSERT INTO AgMast VALUES ('Z9','Zed'),('A1','Another');");
        runSql(folder_ / "empty.db",
               "CREATE TABLE AgMast (AgencyCd TEXT, Name TEXT);"
               "INSERT INTO AgMast VALUES ('*','Star');");
        runSql(folder_ / "branches.db", "CREATE TABLE Branches (Code TEXT);");
        runSql(folder_ / "codes.db", "CREATE TABLE AgMast (AgencyCd TEXT);");
        std::ofstream(folder_ / "notes.db") << "Agencies, to be typed in later.\n"
                                            << std::string(300, 'x');
        std::filesystem::create_directory(folder_ / "folder.db");
        replaceLive(0);
        for (const char* name : {"a.db", "b.db", "empty.db", "branches.db", "codes.db", "notes.db",
                                 "folder.db", "missing.db", "live.db", "pipe.db"})
            names_.push_back((folder_ / name).string());
        names_.push_back("");
        names_.push_back(":memory:");  // a file name like any other, missing here
    }

    const std::vector<std::string>& names() const { return names_; }

    // Replaces live.db whole (table a, table b, a text file) or deletes it.
    void replaceLive(size_t which) {
        static const char* kSources[] = {"a.db", "b.db", "notes.db"};
        const std::filesystem::path live = folder_ / "live.db", next = folder_ / "live.db.next";
        if (which >= std::size(kSources)) {
            std::filesystem::remove(live);
            return;
        }
        std::filesystem::copy_file(folder_ / kSources[which], next,
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(next, live);
    }

    // What a fill of the list from `name` reads now, read here on SQLite's own terms; nothing
    // when the file cannot be read as an agency table or is no regular file.
    static std::optional<AgencyTable> contents(const std::string& name) {
        std::error_code ec;
        if (name.empty() || !std::filesystem::is_regular_file(name, ec)) return std::nullopt;
        sqlite3* db = nullptr;
        const int opened = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        std::optional<AgencyTable> table;
        sqlite3_stmt* st = nullptr;
        if (opened == SQLITE_OK && sqlite3_prepare_v2(db, kQuery, -1, &st, nullptr) == SQLITE_OK) {
            table.emplace();
            int step;
            auto text = [&](int c) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(st, c)))
                         : std::string();
            };
            while ((step = sqlite3_step(st)) == SQLITE_ROW) {
                table->codes.push_back(text(0));
                table->rows.push_back(text(0) + "  " + text(1));
            }
            if (step != SQLITE_DONE) table.reset();
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return table;
    }

  private:
    RunFolder run_{"ryx-fuzz-agencies", "pipe.db"};
    const std::filesystem::path& folder_ = run_.path;
    std::vector<std::string> names_;
};

inline Databases& databases() {
    static Databases d;
    return d;
}

}  // namespace ryx::fuzzing
