#include "sqlite_fill.h"

#include <sys/stat.h>

#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "char_class.h"
#include "ryx/errors.h"
#include "ryx/records/connection_string.h"
#include "ryx/records/snapshot_record_set.h"
#include "wal_file.h"

namespace ryx::sqlite {
namespace {

// The first block is small, so that the list shows its first rows at once; the others are
// large enough that handing them over hardly counts, small enough that taking one into the
// list is no pause a user sees.
constexpr size_t kFirstBlockRows = 1000;
constexpr size_t kBlockRows = 16384;

// How long a refresh waits for another program's write to end before it reports the file
// as locked. Long enough for an ordinary commit, short enough not to freeze the form.
constexpr int kBusyWaitMs = 250;
// How many steps of SQLite's virtual machine run between two looks at the clock: a few
// microseconds' work, so that a query past its time limit stops at once.
constexpr int kStepsBetweenClockChecks = 1000;
// How often a WAL database is read as an immutable file before a writer that changes it at every
// read has it read with its locks.
constexpr int kImmutableReads = 3;

// Stops a query past its deadline, or one its fill was told to cancel.
int stopQuery(void* watch) {
    const auto& w = *static_cast<const Watch*>(watch);
    return w.cancelled.load(std::memory_order_relaxed) ||
                   std::chrono::steady_clock::now() >= w.deadline
               ? 1
               : 0;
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
            shared::isAsciiAlnum(c) ||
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

std::vector<std::string> columnNames(sqlite3_stmt* statement) {
    std::vector<std::string> names;
    for (int c = 0; c < sqlite3_column_count(statement); ++c)
        names.emplace_back(sqlite3_column_name(statement, c));
    return names;
}

// The next rows of the query, at most `most` of them, each value as SQLite gives it as text;
// `done` is set once the query has no more rows.
std::unique_ptr<records::SnapshotRecordSet> readRecords(sqlite3_stmt* statement, sqlite3* db,
                                                        const std::string& file,
                                                        std::chrono::milliseconds limit,
                                                        size_t most, bool& done) {
    const int columns = sqlite3_column_count(statement);
    auto records = std::make_unique<records::SnapshotRecordSet>(columnNames(statement), file);
    int step = SQLITE_ROW;
    for (size_t read = 0; read < most && (step = sqlite3_step(statement)) == SQLITE_ROW; ++read) {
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
    if (step != SQLITE_DONE && step != SQLITE_ROW) fail(file, "read", db, limit);
    done = step == SQLITE_DONE;
    return records;
}

// Opens the file read-only; `immutable`: as a file that no one changes, without locks and
// without the -wal and -shm files of WAL mode.
Database open(const std::string& path, bool immutable, const std::string& shown, Watch& watch) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(
        fileUri(path, immutable).c_str(), &raw,
        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,  // used by this call alone
        nullptr);
    Database db(raw);
    if (opened != SQLITE_OK) fail(shown, "open", db.get());
    sqlite3_busy_timeout(db.get(), kBusyWaitMs);
    sqlite3_progress_handler(db.get(), kStepsBetweenClockChecks, stopQuery, &watch);
    return db;
}

Statement prepare(sqlite3* db, const std::string& query, const std::string& shown,
                  std::chrono::milliseconds limit) {
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(db, query.c_str(), static_cast<int>(query.size()), &rawStatement,
                           nullptr) != SQLITE_OK)
        fail(shown, "read", db, limit);
    Statement statement(rawStatement);
    if (!statement) fail(shown, "read", db);  // a query of blanks or comments only
    return statement;
}

}  // namespace

SqliteFill::SqliteFill(std::string database, std::string query, std::chrono::milliseconds limit)
    : database_(std::move(database)),
      query_(std::move(query)),
      shown_(records::ConnectionString::describe(database_)),
      limit_(limit) {}

SqliteFill::~SqliteFill() {
    close();
}

void SqliteFill::close() {
    statement_.reset();
    db_.reset();
}

std::unique_ptr<RecordBlock> SqliteFill::next() {
    if (done_) return nullptr;
    try {
        if (!started_) {
            started_ = true;
            return begin();
        }
        return readBlock(kBlockRows);
    } catch (...) {
        done_ = true;
        close();
        try {
            throw;
        } catch (const std::bad_alloc&) {
            throw DataSourceError("cannot read the agency database \"" + shown_ +
                                  "\": its records do not fit in memory");
        }
    }
}

void SqliteFill::openFile(bool immutable) {
    statement_.reset();
    db_ = open(database_, immutable, shown_, watch_);
}

// Every message names the file as describe() shows it: a name that carries a password, such
// as a connection string with its driver key misspelt, shows it as "***".
//
// A database in WAL mode with no -wal and no -shm file beside it holds every commit in its own
// file. A read-only connection would create both files, leave them behind, and fail where the
// folder cannot be written; it is read as an immutable file instead, which creates nothing. An
// immutable read takes no lock, so a writer that comes meanwhile could change the file under it
// (a checkpoint, when it closes): the read counts only when the file is the same version after
// it as before, and is made again otherwise; it is read whole, as one block, since only its
// end tells whether it counts. A database whose -wal or -shm is there (another connection has it
// open, or left commits in the -wal) is read with its locks, as any other, a block at a time.
std::unique_ptr<RecordBlock> SqliteFill::begin() {
    if (database_.empty())
        throw DataSourceError("cannot open the agency database: no database name is set");
    if (database_.find('\0') != std::string::npos)
        throw DataSourceError("cannot open the agency database \"" + shown_ +
                              "\": the name holds a NUL character");
    requireRegularFile(database_, shown_);

    watch_.deadline = std::chrono::steady_clock::now() + limit_;
    for (int read = 0; read < kImmutableReads; ++read) {
        const std::optional<FileVersion> before = fileVersion(database_);
        openFile(false);
        if (!inWalMode(db_.get()) || walFilesBeside(database_)) break;
        openFile(true);
        statement_ = prepare(db_.get(), query_, shown_, limit_);
        auto whole = readBlock(std::numeric_limits<size_t>::max());
        if (before && fileVersion(database_) == before) return whole;
        done_ = false;
    }
    // Not in WAL mode, open elsewhere, or written to at every read: read with its locks.
    if (!db_) openFile(false);
    statement_ = prepare(db_.get(), query_, shown_, limit_);
    return readBlock(kFirstBlockRows);
}

std::unique_ptr<RecordBlock> SqliteFill::readBlock(size_t most) {
    auto records = readRecords(statement_.get(), db_.get(), shown_, limit_, most, done_);
    if (done_) close();
    return std::make_unique<records::SnapshotBlock>(std::move(records));
}

}  // namespace ryx::sqlite
