#include "ryx/sqlite/sqlite_record_source.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <new>

#include "ryx/errors.h"
#include "ryx/records/connection_string.h"
#include "ryx/records/missing_record_source.h"
#include "ryx/records/snapshot_record_set.h"
#include "wal_file.h"

namespace ryx::sqlite {
namespace {

// How long a refresh waits for another program's write to end before it reports the file
// as locked. Long enough for an ordinary commit, short enough not to freeze the form.
constexpr int kBusyWaitMs = 250;
// How many steps of SQLite's virtual machine run between two looks at the clock: a few
// microseconds' work, so that a query past its time limit stops at once.
constexpr int kStepsBetweenClockChecks = 1000;
// How often a WAL database is read as an immutable file before a writer that changes it at every
// read has it read with its locks.
constexpr int kImmutableReads = 3;

using Deadline = std::chrono::steady_clock::time_point;

int pastDeadline(void* deadline) {
    return std::chrono::steady_clock::now() >= *static_cast<const Deadline*>(deadline) ? 1 : 0;
}

std::string describeLimit(std::chrono::milliseconds limit) {
    if (limit.count() % 1000 == 0) return std::to_string(limit.count() / 1000) + " s";
    return std::to_string(limit.count()) + " ms";
}

// A pipe with no writer would block the open for ever, and a device is no database: only a
// regular file is opened. A name that does not exist is left to SQLite, whose message says so.
void requireRegularFile(const std::string& file, const std::string& shown) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return;
    const char* kind = S_ISDIR(st.st_mode)    ? "a folder"
                       : S_ISFIFO(st.st_mode) ? "a pipe"
                       : S_ISSOCK(st.st_mode) ? "a socket"
                                              : "a device";
    throw DataSourceError("cannot open the agency database \"" + shown + "\": it is " + kind +
                          ", not a regular file");
}

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// The file name as an SQLite URI that means that file and nothing else. Passed as it stands,
// a name beginning with "file:" could carry parameters when URIs are enabled in the process
// ("immutable=1" reads without taking any lock, "vfs=" changes the file layer); encoded, every
// character is part of the path. A relative name starts with "./", so that no name is taken for
// SQLite's in-memory database: ":memory:" is a file name like any other.
std::string fileUri(std::string_view path, bool immutable) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = path.starts_with('/') ? "file://" : "file:./";
    for (unsigned char c : path) {
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            std::string_view("-._~/").find(static_cast<char>(c)) != std::string_view::npos;
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

// Why the file cannot be opened or read, as SQLite gives it; a query that the time limit
// stopped says so rather than SQLite's "interrupted".
[[noreturn]] void fail(const std::string& file, std::string_view doing, sqlite3* db,
                       std::chrono::milliseconds limit = {}) {
    if (db && sqlite3_errcode(db) == SQLITE_INTERRUPT)
        throw DataSourceError("cannot read the agency database \"" + file +
                              "\": the query ran past the fill time limit of " +
                              describeLimit(limit) + " and was stopped");
    std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
    if (db) {
        if (int err = sqlite3_system_errno(db); err != 0 && sqlite3_errcode(db) == SQLITE_CANTOPEN)
            reason += std::string(" (") + std::strerror(err) + ")";
    }
    throw DataSourceError("cannot " + std::string(doing) + " the agency database \"" + file +
                          "\": " + reason);
}

// The rows of the query, each value as SQLite gives it as text.
std::unique_ptr<records::SnapshotRecordSet> readRecords(sqlite3_stmt* statement, sqlite3* db,
                                                        const std::string& file,
                                                        std::chrono::milliseconds limit) {
    const int columns = sqlite3_column_count(statement);
    std::vector<std::string> names;
    for (int c = 0; c < columns; ++c)
        names.emplace_back(sqlite3_column_name(statement, c));
    auto records = std::make_unique<records::SnapshotRecordSet>(std::move(names), file);

    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
                records->appendNull();
                continue;
            }
            // Numbers come in SQLite's own text form; text and blobs as their bytes.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            if (!text) fail(file, "read", db);
            records->append({text, static_cast<size_t>(sqlite3_column_bytes(statement, c))});
        }
    }
    if (step != SQLITE_DONE) fail(file, "read", db, limit);
    return records;
}

// Opens the file read-only; `immutable`: as a file that no one changes, without locks and
// without the -wal and -shm files of WAL mode.
Database open(const std::string& path, bool immutable, const std::string& shown,
              Deadline& deadline) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(
        fileUri(path, immutable).c_str(), &raw,
        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,  // used by this call alone
        nullptr);
    Database db(raw);
    if (opened != SQLITE_OK) fail(shown, "open", db.get());
    sqlite3_busy_timeout(db.get(), kBusyWaitMs);
    sqlite3_progress_handler(db.get(), kStepsBetweenClockChecks, pastDeadline, &deadline);
    return db;
}

std::unique_ptr<records::SnapshotRecordSet> runQuery(sqlite3* db, const std::string& query,
                                                     const std::string& shown,
                                                     std::chrono::milliseconds limit) {
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(db, query.c_str(), static_cast<int>(query.size()), &rawStatement,
                           nullptr) != SQLITE_OK)
        fail(shown, "read", db, limit);
    Statement statement(rawStatement);
    if (!statement) fail(shown, "read", db);  // a query of blanks or comments only
    try {
        return readRecords(statement.get(), db, shown, limit);
    } catch (const std::bad_alloc&) {
        throw DataSourceError("cannot read the agency database \"" + shown +
                              "\": its records do not fit in memory");
    }
}

}  // namespace

SqliteRecordSource::SqliteRecordSource(const DataSourceDesign& design)
    : name_(design.name), connect_(design.connect), query_(design.recordSource) {}

SqliteRecordSource::~SqliteRecordSource() = default;

// Every message names the file as describe() shows it: a name that carries a password, such
// as a connection string with its driver key misspelt, shows it as "***".
//
// A database in WAL mode with no -wal and no -shm file beside it holds every commit in its own
// file. A read-only connection would create both files, leave them behind, and fail where the
// folder cannot be written; it is read as an immutable file instead, which creates nothing. An
// immutable read takes no lock, so a writer that comes meanwhile could change the file under it
// (a checkpoint, when it closes): the read counts only when the file is the same version after
// it as before, and is made again otherwise. A database whose -wal or -shm is there (another
// connection has it open, or left commits in the -wal) is read with its locks, as any other.
void SqliteRecordSource::refresh() {
    records_.reset();
    if (database_.empty())
        throw DataSourceError("cannot open the agency database: no database name is set");
    const std::string shown = records::ConnectionString::describe(database_);
    if (database_.find('\0') != std::string::npos)
        throw DataSourceError("cannot open the agency database \"" + shown +
                              "\": the name holds a NUL character");

    requireRegularFile(database_, shown);

    Deadline deadline = std::chrono::steady_clock::now() + fillTimeLimit_;
    for (int read = 0; read < kImmutableReads; ++read) {
        const std::optional<FileVersion> before = fileVersion(database_);
        Database db = open(database_, false, shown, deadline);
        if (!inWalMode(db.get()) || walFilesBeside(database_)) {
            records_ = runQuery(db.get(), query_, shown, fillTimeLimit_);
            return;
        }
        db = open(database_, true, shown, deadline);
        auto records = runQuery(db.get(), query_, shown, fillTimeLimit_);
        if (before && fileVersion(database_) == before) {
            records_ = std::move(records);
            return;
        }
    }
    // A file written to at every read: read with its locks, as a database being written.
    records_ =
        runQuery(open(database_, false, shown, deadline).get(), query_, shown, fillTimeLimit_);
}

RecordSet& SqliteRecordSource::recordset() {
    if (!records_) throw records::noRecordsOpen(records::ConnectionString::describe(database_));
    return *records_;
}

std::unique_ptr<RecordSource> makeRecordSource(const DataSourceDesign& design) {
    return std::make_unique<SqliteRecordSource>(design);
}

}  // namespace ryx::sqlite
