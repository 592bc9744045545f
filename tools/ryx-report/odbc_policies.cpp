// The report's statement through ODBC, connected and bounded as the agency list's ODBC source
// is (the same options and watchdog): LoginTimeout and QueryTimeout of 5 seconds unless the
// string gives its own, a read-only connection. The driver says which engine it reaches, and the
// condition is written in that engine's dialect: SQLite or PostgreSQL.
#include <sys/stat.h>

#include <chrono>
#include <cstdint>

#include "connect_options.h"
#include "odbc_handle.h"
#include "policy_database.h"
#include "ryx/errors.h"
#include "ryx/records/connection_string.h"
#include "watchdog.h"

using namespace ryx;
using namespace ryx::odbc;
using ryx::records::ConnectionString;

namespace {

// Owns one ODBC environment and connection for its whole life. The constructor connects and learns
// the engine's dialect. Each rows() call runs the statement on a new statement handle. The
// destructor disconnects only when the connection was made.
class OdbcPolicies : public PolicyDatabase {
  public:
    // Members are built in their declared order: shown_, options_, environment_, connection_. So a
    // bad name fails before any handle exists, and the comma expression sets the environment's
    // version before the connection handle is allocated from it.
    explicit OdbcPolicies(const std::string& name)
        : shown_(ConnectionString::describe(name)),
          options_(optionsOf(name)),
          environment_(SQL_HANDLE_ENV, SQL_NULL_HANDLE),
          // The environment is ODBC 3's before a connection is made in it.
          connection_(SQL_HANDLE_DBC, (setVersion(environment_), environment_.get())) {
        try {
            connect();
        } catch (const OdbcFailure& e) {
            // connect() can fail after the connection succeeded, for example when the engine name
            // is unknown, and then connected_ is already true. A constructor that throws runs no
            // destructor, so the disconnect has to happen here, before the members' handles are
            // freed.
            if (connected_) SQLDisconnect(connection_.get());
            // The driver's message may repeat the connection text, so it is scrubbed by the
            // options and then cut at any password by failure().
            throw failure("connect to", options_.scrubbed(e.what()));
        }
    }
    ~OdbcPolicies() override {
        if (connected_) SQLDisconnect(connection_.get());
    }

    criteria::Dialect dialect() const override { return dialect_; }

    std::vector<PolicyRow> rows(const criteria::Condition& where) override {
        // A new handle per call means bound parameters and the open cursor are freed when the call
        // returns, whatever way it ends.
        OdbcHandle statement(SQL_HANDLE_STMT, connection_.get());
        const int seconds = options_.queryTimeout();
        // The driver's own timeout is set, and its return is not checked. One watchdog deadline,
        // counted from here, covers the execute and every fetch and read. A QueryTimeout of 0
        // gives a deadline at the end of time.
        SQLSetStmtAttr(statement.get(), SQL_ATTR_QUERY_TIMEOUT,
                       reinterpret_cast<SQLPOINTER>(static_cast<intptr_t>(seconds)), 0);
        Watchdog watchdog(statement.get(),
                          seconds > 0 ? Watchdog::Clock::now() + std::chrono::seconds(seconds)
                                      : Watchdog::Clock::time_point::max());
        try {
            return read(statement, watchdog, where);
        } catch (const OdbcFailure& e) {
            // A failure once the deadline has passed is reported as the time limit, not as the
            // driver's message. With QueryTimeout 5, the text reads "longer than 5 s".
            if (watchdog.expired())
                throw failure("read", "the query and the reading of its rows took longer than " +
                                          std::to_string(seconds) +
                                          " s (QueryTimeout) and were stopped");
            throw failure("read", options_.scrubbed(e.what()));
        }
    }

  private:
    // The NUL test comes before parsing. Settings for the named Driver= (empty when there is none)
    // are then applied. A malformed string becomes a DataSourceError naming the database.
    ConnectOptions optionsOf(const std::string& name) const {
        if (name.find('\0') != std::string::npos)
            throw failure("connect to", "the connection string holds a NUL character");
        try {
            ConnectOptions options(name, "");
            options.applyDriverSettings(options.driver().value_or(""));
            return options;
        } catch (const DataSourceError& e) {
            throw failure("connect to", e.what());
        }
    }

    // Static because it runs inside the constructor's initializer list, before connection_ is
    // built.
    static void setVersion(const OdbcHandle& environment) {
        check(SQLSetEnvAttr(environment.get(), SQL_ATTR_ODBC_VERSION,
                            reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
              environment);
    }

    void connect() {
        // The SQLite driver reads its file at the connection, and waits for ever on a pipe.
        struct stat st {};
        const std::optional<std::string> file = options_.database();
        // Only an existing path that is not a regular file is refused here. A missing file, or any
        // failing stat, leaves the decision to the driver.
        if (options_.family() == DriverFamily::Sqlite && file && ::stat(file->c_str(), &st) == 0 &&
            !S_ISREG(st.st_mode))
            throw OdbcFailure("\"" + *file +
                              "\" is no regular file (a folder, a pipe or a device)");
        if (!SQL_SUCCEEDED(
                connectReadOnly(connection_, options_.connectionText(), options_.loginTimeout())))
            throw OdbcFailure(connection_.reason());
        // Set as soon as the connect succeeds, so a later throw in this method leads the
        // constructor's catch to disconnect.
        connected_ = true;
        SQLHDBC dbc = connection_.get();
        // Zeroed, so a driver that writes nothing gives an empty name and reaches the
        // unknown-engine error. Per ODBC, a longer name comes back cut to 127 bytes plus the NUL.
        SQLCHAR engine[128] = {};
        SQLSMALLINT length = 0;
        check(SQLGetInfo(dbc, SQL_DBMS_NAME, engine, sizeof engine, &length), connection_);
        const std::string name(reinterpret_cast<const char*>(engine));
        // Compared exactly: any other spelling of the engine name is refused.
        if (name == "SQLite") {
            dialect_ = criteria::Dialect::SQLite;
        } else if (name == "PostgreSQL") {
            dialect_ = criteria::Dialect::PostgreSQL;
        } else {
            throw OdbcFailure(
                "the report's SQL is written for SQLite and PostgreSQL, and the "
                "driver reaches " +
                name);
        }
    }

    // Texts and days are bound as texts (SQLite keeps days as yyyy-mm-dd, and the PostgreSQL
    // condition casts them), numbers as doubles.
    std::vector<PolicyRow> read(const OdbcHandle& statement, Watchdog& watchdog,
                                const criteria::Condition& where) {
        // The driver reads bound buffers at the execute, so texts and lengths must live, unmoved,
        // until then. texts is reserved to the parameter count so emplace_back never reallocates
        // and earlier data() pointers stay valid. lengths is sized once for the same reason.
        std::vector<std::string> texts;
        std::vector<SQLLEN> lengths(where.parameters.size());
        texts.reserve(where.parameters.size());
        for (size_t i = 0; i < where.parameters.size(); ++i) {
            const auto at = static_cast<SQLUSMALLINT>(i + 1);
            const auto* number = std::get_if<double>(&where.parameters[i]);
            // A double is bound in place from where.parameters, which outlives the execute.
            if (number) {
                check(SQLBindParameter(statement.get(), at, SQL_PARAM_INPUT, SQL_C_DOUBLE,
                                       SQL_DOUBLE, 0, 0, const_cast<double*>(number), 0, nullptr),
                      statement);
                continue;
            }
            const std::string& text = texts.emplace_back(parameterText(where.parameters[i]));
            lengths[i] = static_cast<SQLLEN>(text.size());
            // The column size is at least 1, so an empty text still has a size the driver accepts.
            // Its indicator gives the real length, 0.
            check(SQLBindParameter(statement.get(), at, SQL_PARAM_INPUT, SQL_C_CHAR,
                                   SQL_LONGVARCHAR, std::max<SQLULEN>(text.size(), 1), 0,
                                   const_cast<char*>(text.data()), lengths[i], &lengths[i]),
                  statement);
        }
        const std::string sql = this->statement(where);  // `statement` is the handle here
        // The text comes from the virtual statement(), the same text the run's manifest records.
        check(watchdog.run([&] {
            return SQLExecDirect(statement.get(),
                                 reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.data())),
                                 static_cast<SQLINTEGER>(sql.size()));
        }),
              statement);
        std::vector<PolicyRow> rows;
        for (;;) {
            const SQLRETURN fetched = watchdog.run([&] { return SQLFetch(statement.get()); });
            // SQL_NO_DATA ends the result with the rows read so far. Otherwise columns 1 to 5 are
            // read in order, and policyRowOf throws on the first value it cannot take.
            if (fetched == SQL_NO_DATA) return rows;
            check(fetched, statement);
            std::optional<std::string> values[5];
            for (SQLUSMALLINT c = 0; c < 5; ++c)
                values[c] = value(statement, watchdog, c + 1);
            rows.push_back(policyRowOf(values, shown_));
        }
    }

    // One value of the row as text, in parts while the driver has more of it.
    static std::optional<std::string> value(const OdbcHandle& statement, Watchdog& watchdog,
                                            SQLUSMALLINT column) {
        // Reads in 256-byte parts. A part whose size is known and under 256 ends the value.
        // Otherwise the buffer holds 255 bytes plus the driver's NUL, so 255 are kept and the call
        // repeats. A 600-byte value gives 255, 255, then a whole 90.
        std::string text;
        char part[256];
        for (;;) {
            SQLLEN size = 0;
            const SQLRETURN got = watchdog.run([&] {
                return SQLGetData(statement.get(), column, SQL_C_CHAR, part, sizeof part, &size);
            });
            if (got == SQL_NO_DATA) return text;
            check(got, statement);
            // NULL is told apart from an empty text, which comes back as "".
            if (size == SQL_NULL_DATA) return std::nullopt;
            const bool whole = size != SQL_NO_TOTAL && size < static_cast<SQLLEN>(sizeof part);
            text.append(part, whole ? static_cast<size_t>(size) : sizeof part - 1);
            if (whole) return text;
        }
    }

    // The reason is cut where a password would begin; shown_ is the name as describe gives it.
    DataSourceError failure(const std::string& doing, const std::string& reason) const {
        return DataSourceError("the report cannot " + doing + " the policies of " + shown_ + ": " +
                               ConnectionString::cutAtPassword(reason));
    }

    std::string shown_;
    ConnectOptions options_;
    OdbcHandle environment_;
    OdbcHandle connection_;
    // Tells the constructor's catch and the destructor whether SQLDisconnect is due.
    bool connected_ = false;
    // Always replaced by connect(), which otherwise throws.
    criteria::Dialect dialect_ = criteria::Dialect::SQLite;
};

}  // namespace

// Connects at once: a failure reaches the caller as a DataSourceError from the constructor.
std::unique_ptr<PolicyDatabase> openOdbcPolicies(const std::string& name) {
    return std::make_unique<OdbcPolicies>(name);
}
