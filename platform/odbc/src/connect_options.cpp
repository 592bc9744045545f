#include "connect_options.h"

#include <algorithm>
#include <cctype>

#include "ryx/errors.h"

namespace ryx::odbc {
namespace {

// Long enough for a server across a slow network, short enough that a form whose server does
// not answer comes back to the clerk with a reason.
constexpr int kDefaultLoginSeconds = 5;
constexpr int kDefaultQuerySeconds = 5;
constexpr int kLongestTimeout = 24 * 60 * 60;

// The family of a driver from its registered name ("PostgreSQL Unicode", "SQLite3") or the
// file name of its library ("psqlodbcw.so").
DriverFamily familyOf(std::string_view driverName) {
    std::string name(driverName);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.find("postgres") != std::string::npos || name.find("psqlodbc") != std::string::npos)
        return DriverFamily::PostgreSql;
    if (name.find("sqlite") != std::string::npos) return DriverFamily::Sqlite;
    return DriverFamily::Other;
}

// What a driver of a family is given. `always` settings replace what the host wrote: the
// agency list never makes a database that does not exist, and reads from PostgreSQL through a
// cursor of the source's own (the driver's own cursor, UseDeclareFetch=1, dereferences a null
// pointer inside SQLFetch when the connection drops in the middle of a block, whatever its
// size; and the driver's read-only flag, ReadOnly=1, refuses the DECLARE of the source's
// cursor, whose transaction is read-only on the server instead). The others are defaults the
// host may change.
struct DriverSetting {
    DriverFamily family;
    std::string_view key, value;
    bool always;
};
constexpr DriverSetting kDriverSettings[] = {
    {DriverFamily::PostgreSql, "ReadOnly", "0", true},
    {DriverFamily::PostgreSql, "UseDeclareFetch", "0", true},
    {DriverFamily::Sqlite, "NoCreat", "1", true},
    // Milliseconds the SQLite driver waits for another program's write, as the SQLite source
    // does, before it reports the file as locked.
    {DriverFamily::Sqlite, "Timeout", "250", false},
};

// The rows of a block of the PostgreSQL cursor: enough that the round trips hardly count, few
// enough that the driver's copy of a block stays small beside the snapshot.
constexpr int kDefaultCursorRows = 10000;
constexpr int kMostCursorRows = 1000000;

// The value of `key` taken out of the string as a whole number from `least` to `most`, or
// `fallback` when there is none; DataSourceError naming the key and the value otherwise.
int takeNumber(records::ConnectionString& connection, std::string_view key, int fallback, int least,
               int most, std::string_view unit) {
    const std::optional<std::string> text = connection.take(key);
    if (!text) return fallback;
    const bool digits =
        !text->empty() && text->size() <= 7 &&
        std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isdigit(c); });
    if (!digits || std::stoi(*text) < least || std::stoi(*text) > most)
        throw DataSourceError(std::string(key) + " \"" + *text + "\" is no number of " +
                              std::string(unit) + " from " + std::to_string(least) + " to " +
                              std::to_string(most));
    return std::stoi(*text);
}

int takeSeconds(records::ConnectionString& connection, std::string_view key, int fallback) {
    return takeNumber(connection, key, fallback, 0, kLongestTimeout, "seconds");
}

// The driver manager and this source must read the same driver from the string: unixODBC takes
// the last DRIVER= and the first DSN=, this source the first of each. A string that could be
// read either way is refused, so that no driver receives a string meant for another one (the SQLite
// driver without NoCreat=1 would make the file it names).
void requireOneDriver(const records::ConnectionString& connection) {
    const size_t drivers = connection.count("DRIVER");
    if (drivers > 1)
        throw DataSourceError("the connection string names " + std::to_string(drivers) +
                              " drivers (DRIVER=); give one");
    if (drivers == 1 && connection.count("DSN") > 0)
        throw DataSourceError(
            "the connection string names both a driver (DRIVER=) and a data source (DSN=); give "
            "one of them");
}

}  // namespace

ConnectOptions::ConnectOptions(std::string_view databaseName, std::string_view designConnect)
    : connection_(databaseName),
      loginTimeout_(takeSeconds(connection_, "LoginTimeout", kDefaultLoginSeconds)),
      queryTimeout_(takeSeconds(connection_, "QueryTimeout", kDefaultQuerySeconds)) {
    requireOneDriver(connection_);
    // The design's connect text (";pwd=...") gives the password when the host's string has
    // none of its own; an empty PWD= is the host's own too.
    if (!connection_.password()) {
        std::optional<std::string> designPassword;
        try {
            designPassword = records::ConnectionString(designConnect).password();
        } catch (const DataSourceError&) {
            // A design whose connect text is no connection string gives no password.
        }
        if (designPassword) connection_.set("PWD", *designPassword);
    }
}

void ConnectOptions::applyDriverSettings(std::string_view driverName) {
    family_ = familyOf(driverName);
    for (const DriverSetting& s : kDriverSettings)
        if (s.family == family_ && (s.always || !connection_.get(s.key)))
            connection_.set(s.key, s.value);
    // The driver's block size (Fetch=) is the block of the source's cursor.
    if (family_ == DriverFamily::PostgreSql)
        cursorRows_ =
            takeNumber(connection_, "Fetch", kDefaultCursorRows, 1, kMostCursorRows, "rows");
}

// A password of a few characters would mask ordinary words of the message; the longer ones
// a driver could repeat are the ones worth hiding.
std::string ConnectOptions::scrubbed(std::string message) const {
    const std::optional<std::string> password = connection_.password();
    if (!password || password->size() < 4) return message;
    for (size_t at = message.find(*password); at != std::string::npos;
         at = message.find(*password, at + 3))
        message.replace(at, password->size(), "***");
    return message;
}

}  // namespace ryx::odbc
