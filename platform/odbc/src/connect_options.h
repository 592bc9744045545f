// What a refresh connects with: the host's connection string with the source's own keys
// taken out, the password of the control's design merged in, and the settings that keep a
// driver of a known family read-only and lean.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ryx/records/connection_string.h"

namespace ryx::odbc {

// The drivers whose own settings the source knows.
enum class DriverFamily { Other, PostgreSql, Sqlite };

class ConnectOptions {
  public:
    // DataSourceError when the connection string is malformed, names its driver twice (two
    // DRIVER=, or DRIVER= with DSN=) or a timeout is no number of seconds; the message names the
    // key, never a password.
    ConnectOptions(std::string_view databaseName, std::string_view designConnect);

    int loginTimeout() const { return loginTimeout_; }  // seconds; 0 waits as long as it takes
    int queryTimeout() const { return queryTimeout_; }
    std::optional<std::string> driver() const { return connection_.get("DRIVER"); }
    std::optional<std::string> dataSource() const { return connection_.get("DSN"); }

    std::optional<std::string> database() const { return connection_.get("DATABASE"); }

    // Adds the settings of the driver's family: `driverName` is the DRIVER value, or the
    // driver that a data source names. DataSourceError when the string's Fetch= is no number
    // of rows for the PostgreSQL cursor.
    void applyDriverSettings(std::string_view driverName);
    DriverFamily family() const { return family_; }
    // The rows of each block of the source's own cursor, or 0 when the query is read as it is.
    int cursorRows() const { return cursorRows_; }
    std::string connectionText() const { return connection_.text(); }
    // A driver's message with the password, should the driver repeat it, shown as "***".
    std::string scrubbed(std::string message) const;

  private:
    records::ConnectionString connection_;
    int loginTimeout_, queryTimeout_;
    DriverFamily family_ = DriverFamily::Other;
    int cursorRows_ = 0;
};

}  // namespace ryx::odbc
