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
// agency list only reads, and never makes a database that does not exist. The others are
// defaults the host may change: the PostgreSQL driver holds a whole result in memory unless it
// reads through a cursor, which would double the memory of a fill beside the snapshot.
struct DriverSetting {
    DriverFamily family;
    std::string_view key, value;
    bool always;
};
constexpr DriverSetting kDriverSettings[] = {
    {DriverFamily::PostgreSql, "ReadOnly", "1", true},
    {DriverFamily::PostgreSql, "UseDeclareFetch", "1", false},
    {DriverFamily::PostgreSql, "Fetch", "10000", false},
    {DriverFamily::Sqlite, "NoCreat", "1", true},
};

int takeSeconds(common::ConnectionString& connection, std::string_view key, int fallback) {
    const std::optional<std::string> text = connection.take(key);
    if (!text) return fallback;
    const bool digits =
        !text->empty() && text->size() <= 6 &&
        std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isdigit(c); });
    if (!digits || std::stoi(*text) > kLongestTimeout)
        throw DataSourceError(std::string(key) + " \"" + *text +
                              "\" is no number of seconds from 0 to " +
                              std::to_string(kLongestTimeout));
    return std::stoi(*text);
}

// The driver manager and this source must read the same driver from the string: unixODBC takes
// the last DRIVER= and the first DSN=, this source the first of each. A string that could be
// read either way is refused, so that no driver receives a string meant for another one (the SQLite
// driver without NoCreat=1 would make the file it names).
void requireOneDriver(const common::ConnectionString& connection) {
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
            designPassword = common::ConnectionString(designConnect).password();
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
