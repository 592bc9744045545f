// A database in WAL mode is read without writing anything beside it: in a folder that cannot be
// written, in one that can (no -wal or -shm is left behind), and while another connection
// writes to it. Each read runs in a child process that cannot write to the folder where the
// folder is read-only, as another user (root can write to any folder).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "child_process.h"
#include "form_fixture.h"
#include "ryx/errors.h"
#include "ryx/sqlite/sqlite_record_source.h"
#include "test_database.h"

using namespace ryx;
namespace fs = std::filesystem;
namespace rt = ryx::testing;

namespace {

constexpr uid_t kNobody = 65534;

std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A connection in the middle of its work: one row committed to its WAL and not yet copied into
// the database file, and one more written in a transaction it has not committed.
struct WalWriter {
    explicit WalWriter(const fs::path& file) {
        sqlite3_open(file.c_str(), &db);
        EXPECT_EQ(sqlite3_exec(db,
                               "PRAGMA wal_autocheckpoint = 0; INSERT INTO AgMast VALUES "
                               "('B2', 'Committed'); BEGIN; INSERT INTO AgMast VALUES ('C3', "
                               "'Uncommitted');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    ~WalWriter() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};

// The codes of the table, read by the SQLite source in a child process: as another user where
// the folder must not be writable by the reader. What went wrong, or an empty text.
void readCodesInChild(const fs::path& file, bool folderWritable,
                      const std::vector<std::string>& expected) {
    rt::runInChild([&]() -> std::string {
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            return "cannot become another user";
        if (!folderWritable && ::access(file.parent_path().c_str(), W_OK) == 0)
            return "the folder can be written";
        sqlite::SqliteRecordSource source({"Dat", "", "select AgencyCd from AgMast order by 1"});
        source.setDatabaseName(file.string());
        try {
            source.refresh();
        } catch (const DataSourceError& e) {
            return e.what();
        }
        std::vector<std::string> codes;
        RecordSet& records = source.recordset();
        for (records.moveFirst(); !records.eof(); records.moveNext())
            codes.push_back(*records.field(0));
        return codes == expected ? "" : "other codes than expected";
    });
}

TEST(WalReading, AWalDatabaseIsReadWithoutWritingBesideItWhereverItLies) {
    struct Case {
        const char* what;
        bool folderWritable, writer;
        std::vector<std::string> codes;
    } cases[] = {
        {"read-only folder", false, false, {"A1"}},
        {"writable folder", true, false, {"A1"}},
        {"read-only folder, another connection writing", false, true, {"A1", "B2"}},
        {"writable folder, another connection writing", true, true, {"A1", "B2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::TempFolder tmp;
        const fs::path folder = tmp / "office", file = folder / "agencies.db";
        fs::create_directory(folder);
        rt::runSql(file, "PRAGMA journal_mode = WAL;" + rt::agencyTable({{"A1", "Alpha"}}));
        std::unique_ptr<WalWriter> writer;
        if (c.writer) writer = std::make_unique<WalWriter>(file);
        const std::set<std::string> before = filesIn(folder);
        fs::permissions(folder, c.folderWritable ? fs::perms::all : fs::perms(0555));
        fs::permissions(tmp.path(), fs::perms(0755));
        if (writer) {
            fs::permissions(file.string() + "-wal", fs::perms(0644));
            fs::permissions(file.string() + "-shm", fs::perms(0644));
        }

        readCodesInChild(file, c.folderWritable, c.codes);
        EXPECT_EQ(filesIn(folder), before);
        fs::permissions(folder, fs::perms::owner_all);
    }
}

}  // namespace
