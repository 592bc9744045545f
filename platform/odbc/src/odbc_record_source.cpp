#include "ryx/odbc/odbc_record_source.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <new>
#include <optional>
#include <stdexcept>

#include "connect_options.h"
#include "driver_room.h"
#include "odbc_handle.h"
#include "result_reader.h"
#include "ryx/errors.h"
#include "ryx/property_bag.h"
#include "ryx/records/connection_string.h"
#include "ryx/records/missing_record_source.h"
#include "ryx/records/snapshot_record_set.h"
#include "watchdog.h"

namespace ryx::odbc {
namespace {

// The driver that a data source of the ODBC configuration names, or "" when it has none.
std::string driverOfDataSource(const OdbcHandle& environment, std::string_view dataSource) {
    SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR driver[256];
    SQLSMALLINT nameLength = 0, driverLength = 0;
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;
         SQL_SUCCEEDED(SQLDataSources(environment.get(), direction, name, sizeof name, &nameLength,
                                      driver, sizeof driver, &driverLength));
         direction = SQL_FETCH_NEXT) {
        if (keysEqual(reinterpret_cast<const char*>(name), dataSource))
            return reinterpret_cast<const char*>(driver);
    }
    return {};
}

// The reason a connection failed, in the words of the driver manager or the driver, with what
// it means where their words do not say it.
std::string connectFailure(const OdbcHandle& connection, const ConnectOptions& options) {
    const std::string reason = options.scrubbed(connection.reason());
    bool driverMissing = false, dataSourceMissing = false;
    for (const Diagnostic& d : connection.diagnostics()) {
        driverMissing |=
            d.state == "IM003" || d.message.find("Can't open lib") != std::string::npos;
        dataSourceMissing |= d.state == "IM002";
    }
    const std::optional<std::string> driver = options.driver(), source = options.dataSource();
    if ((driverMissing || dataSourceMissing) && driver)
        return "no ODBC driver \"" + *driver + "\" is installed (" + reason + ")";
    if (driverMissing && source)
        return "the ODBC driver of the data source \"" + *source + "\" is not installed (" +
               reason + ")";
    if (dataSourceMissing && source)
        return "no ODBC data source \"" + *source + "\" is defined (" + reason + ")";
    // The SQLite driver says no more than "connect failed" when the file is missing.
    const std::optional<std::string> file = options.database();
    std::error_code ignored;
    if (options.family() == DriverFamily::Sqlite && file &&
        !std::filesystem::exists(*file, ignored))
        return reason + " (there is no file \"" + *file + "\")";
    return reason;
}

// A connection for one refresh: ended and closed when it goes, whatever happened on it.
class Connection {
  public:
    Connection(const OdbcHandle& environment, ConnectOptions& options)
        : handle_(SQL_HANDLE_DBC, environment.get()) {
        // The source's own cursor lives in a transaction.
        if (options.cursorRows() > 0)
            SQLSetConnectAttr(handle_.get(), SQL_ATTR_AUTOCOMMIT,
                              reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
        const SQLRETURN connected =
            connectReadOnly(handle_, options.connectionText(), options.loginTimeout());
        if (!SQL_SUCCEEDED(connected)) throw OdbcFailure(connectFailure(handle_, options));
        connected_ = true;
    }
    ~Connection() {
        if (!connected_) return;
        // A driver that reads through a cursor keeps a transaction open; a connection in a
        // transaction does not close.
        SQLEndTran(SQL_HANDLE_DBC, handle_.get(), SQL_ROLLBACK);
        SQLDisconnect(handle_.get());
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const OdbcHandle& handle() const { return handle_; }

  private:
    OdbcHandle handle_;
    bool connected_ = false;
};

void execute(const OdbcHandle& statement, Watchdog& watchdog, const std::string& sql) {
    check(watchdog.run([&] {
        return SQLExecDirect(statement.get(),
                             reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.data())),
                             static_cast<SQLINTEGER>(sql.size()));
    }),
          statement);
}

// The rows of a block the cursor is asked for: what the options give, but fewer where the rows
// read so far are long, so that the driver, which holds a whole block, is never asked for more
// than a bounded amount of memory at once; and few at first, while the rows' length is not
// known.
constexpr size_t kFirstBlockRows = 100;
constexpr size_t kBlockBytes = size_t{64} << 20;

size_t blockRows(size_t most, size_t longestRow, bool first) {
    if (first) return std::min(most, kFirstBlockRows);
    return std::clamp<size_t>(kBlockBytes / std::max<size_t>(longestRow, 1), 1, most);
}

// The rows of the query: read as it is, or, where the options give the rows of a cursor block,
// through a cursor of the source's own in a read-only transaction, a block a statement. Each
// block is then a whole result of its own to the driver, which holds no more than a block beside
// the snapshot. OdbcFailure when a call fails, the watchdog's limit passes or the driver would
// have no room for the next block.
std::unique_ptr<records::SnapshotRecordSet> readRows(
    const OdbcHandle& statement, Watchdog& watchdog, SQLUINTEGER getDataExtensions,
    const ConnectOptions& options, const std::string& query, const std::string& shown) {
    const size_t most = static_cast<size_t>(options.cursorRows());
    if (most > 0) {
        for (const std::string& step : {std::string("SET TRANSACTION READ ONLY"),
                                        "DECLARE ryx_agencies NO SCROLL CURSOR FOR " + query}) {
            execute(statement, watchdog, step);
            SQLFreeStmt(statement.get(), SQL_CLOSE);
        }
    }
    size_t block = blockRows(most, 0, true);
    const auto fetch = [&block] {
        return "FETCH FORWARD " + std::to_string(block) + " FROM ryx_agencies";
    };
    requireRoomForDriver(0);
    execute(statement, watchdog, most > 0 ? fetch() : query);
    ResultReader reader(statement, watchdog, getDataExtensions);
    auto records = std::make_unique<records::SnapshotRecordSet>(reader.columnNames(), shown);
    const auto inTime = [&watchdog] {
        if (watchdog.expired()) throw OdbcFailure("the time is up");
    };
    for (;;) {
        const size_t rows = reader.readInto(*records, inTime);
        if (most == 0 || rows < block) return records;
        SQLFreeStmt(statement.get(), SQL_CLOSE);
        block = blockRows(most, reader.longestRow(), false);
        requireRoomForDriver(block * reader.longestRow());
        execute(statement, watchdog, fetch());
    }
}

// The SQLite driver reads its file at the connection already, and a read from a pipe with no
// writer waits for ever, past any cancel: only a regular file (or a name that does not exist,
// which the driver reports) reaches the driver.
void requireRegularFile(const ConnectOptions& options) {
    const std::optional<std::string> file = options.database();
    struct stat st {};
    if (options.family() != DriverFamily::Sqlite || !file || ::stat(file->c_str(), &st) != 0 ||
        S_ISREG(st.st_mode))
        return;
    throw OdbcFailure("\"" + *file + "\" is no regular file (a folder, a pipe or a device)");
}

}  // namespace

OdbcRecordSource::OdbcRecordSource(const DataSourceDesign& design)
    : connect_(design.connect), query_(design.recordSource) {}

OdbcRecordSource::~OdbcRecordSource() = default;

void OdbcRecordSource::refresh() {
    records_.reset();
    if (database_.empty())
        throw DataSourceError("cannot connect to the agency database: no database name is set");
    const std::string shown = records::ConnectionString::describe(database_);
    // The reason may repeat parts of the string (a driver's name, a value the source refused),
    // their braces decoded: it ends where a password would begin.
    auto failure = [&shown](std::string_view doing, std::string_view reason) {
        return DataSourceError("cannot " + std::string(doing) + " the agency database \"" + shown +
                               "\": " + records::ConnectionString::cutAtPassword(reason));
    };
    if (database_.find('\0') != std::string::npos)
        throw failure("connect to", "the connection string holds a NUL character");

    std::optional<ConnectOptions> options;
    try {
        options.emplace(database_, connect_);
    } catch (const DataSourceError& e) {
        throw failure("connect to", e.what());
    }

    const char* doing = "connect to";
    try {
        OdbcHandle environment(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
        check(SQLSetEnvAttr(environment.get(), SQL_ATTR_ODBC_VERSION,
                            reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
              environment);
        const std::optional<std::string> driver = options->driver();
        const std::optional<std::string> source = options->dataSource();
        try {
            options->applyDriverSettings(driver   ? *driver
                                         : source ? driverOfDataSource(environment, *source)
                                                  : std::string());
        } catch (const DataSourceError& e) {
            throw OdbcFailure(e.what());
        }
        requireRegularFile(*options);
        const Connection connection(environment, *options);

        doing = "read";
        SQLUINTEGER extensions = 0;
        SQLGetInfo(connection.handle().get(), SQL_GETDATA_EXTENSIONS, &extensions, 0, nullptr);
        OdbcHandle statement(SQL_HANDLE_STMT, connection.handle().get());
        // The driver's own timeout bounds each call where the driver keeps it; the watchdog
        // bounds the query and the reading of its rows as a whole, whatever the driver does.
        const int seconds = options->queryTimeout();
        SQLSetStmtAttr(statement.get(), SQL_ATTR_QUERY_TIMEOUT,
                       reinterpret_cast<SQLPOINTER>(static_cast<intptr_t>(seconds)), 0);
        Watchdog watchdog(statement.get(),
                          seconds > 0 ? Watchdog::Clock::now() + std::chrono::seconds(seconds)
                                      : Watchdog::Clock::time_point::max());
        try {
            records_ = readRows(statement, watchdog, extensions, *options, query_, shown);
        } catch (const OdbcFailure&) {
            if (!watchdog.expired()) throw;
            throw OdbcFailure("the query and the reading of its rows took longer than " +
                              std::to_string(seconds) + " s (QueryTimeout) and were stopped");
        }
    } catch (const OdbcFailure& e) {
        throw failure(doing, options->scrubbed(e.what()));
    } catch (const std::bad_alloc&) {
        // What was read has gone with the unwinding, and the connection with it.
        throw failure("read", "its records do not fit in memory");
    } catch (const std::length_error&) {
        throw failure("read", "its records do not fit in memory");
    }
}

RecordSet& OdbcRecordSource::recordset() {
    if (!records_) throw records::noRecordsOpen(records::ConnectionString::describe(database_));
    return *records_;
}

std::unique_ptr<RecordSource> makeRecordSource(const DataSourceDesign& design) {
    return std::make_unique<OdbcRecordSource>(design);
}

}  // namespace ryx::odbc
