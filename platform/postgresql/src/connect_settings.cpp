#include "connect_settings.h"

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>

#include "ryx/errors.h"
#include "ryx/records/connection_string.h"

namespace ryx::postgresql {
namespace {

using records::ConnectionString;

// As the ODBC source waits: long enough for a server across a slow network, short enough that
// a form whose server does not answer comes back to the clerk with a reason.
constexpr const char* kDefaultConnectSeconds = "5";
// libpq waits at least this long for a limit of one second: a second rounded down could end the
// wait at once.
constexpr std::chrono::seconds kShortestConnectLimit{2};
constexpr std::chrono::milliseconds kDefaultStatementTimeout{5000};

std::string withoutTrailingBlanks(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// The value of statement_timeout in libpq's options ("-c statement_timeout=5s", the same
// without the blank, or "--statement-timeout=5s"), or nothing when the options do not set it.
std::optional<std::string> statementTimeoutIn(std::string_view options) {
    for (std::string_view name : {"statement_timeout", "statement-timeout"}) {
        const size_t at = options.rfind(name);
        if (at == std::string_view::npos) continue;
        size_t value = options.find_first_not_of(' ', at + name.size());
        if (value == std::string_view::npos || options[value] != '=') continue;
        value = options.find_first_not_of(' ', value + 1);
        if (value == std::string_view::npos) return std::string();
        return std::string(options.substr(value, options.find(' ', value) - value));
    }
    return std::nullopt;
}

// A time as the server reads statement_timeout: a whole number of milliseconds, or with one of
// the server's units.
std::chrono::milliseconds parseTime(const std::string& text) {
    struct Unit {
        std::string_view name;
        double milliseconds;
    };
    static constexpr Unit kUnits[] = {{"", 1},
                                      {"ms", 1},
                                      {"s", 1000},
                                      {"min", 60 * 1000},
                                      {"h", 3600 * 1000},
                                      {"d", 86400.0 * 1000}};
    long long number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view unit(end, text.data() + text.size() - end);
    const auto found = std::find_if(std::begin(kUnits), std::end(kUnits),
                                    [unit](const Unit& u) { return u.name == unit; });
    const double ms = found == std::end(kUnits) ? -1 : number * found->milliseconds;
    if (error != std::errc() || number < 0 || ms < 0 || ms > INT_MAX)
        throw DataSourceError("statement_timeout \"" + text +
                              "\" is no time (milliseconds, or a whole number with a unit: "
                              "500ms, 5s, 1min)");
    return std::chrono::milliseconds(static_cast<long long>(ms));
}

// connect_timeout as libpq reads it: a whole number of seconds, blanks around it allowed; none
// or below one waits as long as it takes.
std::chrono::seconds parseSeconds(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\n\v\f\r");
    const size_t last = text.find_last_not_of(" \t\n\v\f\r");
    long long seconds = 0;
    const char* begin = text.data() + (first == std::string::npos ? text.size() : first);
    const char* end = text.data() + (last == std::string::npos ? text.size() : last + 1);
    if (begin < end && *begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, seconds);
    if (begin == end || error != std::errc() || stop != end || seconds > INT_MAX)
        throw DataSourceError("connect_timeout \"" + text + "\" is no number of seconds");
    if (seconds <= 0) return std::chrono::seconds(0);
    return std::max(std::chrono::seconds(seconds), kShortestConnectLimit);
}

// libpq's reason for text it cannot read quotes the part it stumbled on, which may be part of
// a password ("invalid percent-encoded token: "s3cr%zz""): a quoted part that the name as
// shown does not hold is hidden.
std::string hideUnshownParts(std::string reason, std::string_view databaseName) {
    const std::string shown = ConnectionString::describe(databaseName);
    for (size_t open = reason.find('"'); open != std::string::npos;) {
        const size_t close = reason.find('"', open + 1);
        if (close == std::string::npos) break;
        const std::string part = reason.substr(open + 1, close - open - 1);
        if (shown.find(part) == std::string::npos) {
            reason.replace(open + 1, part.size(), "***");
            open = reason.find('"', open + 5);
        } else {
            open = reason.find('"', close + 1);
        }
    }
    return reason;
}

}  // namespace

ConnectSettings::ConnectSettings(std::string_view databaseName, std::string_view designConnect) {
    char* error = nullptr;
    PQconninfoOption* parsed = PQconninfoParse(std::string(databaseName).c_str(), &error);
    if (!parsed) {
        const std::string reason = withoutTrailingBlanks(error ? error : "libpq cannot read it");
        PQfreemem(error);
        throw DataSourceError("the connection text is malformed: " +
                              hideUnshownParts(reason, databaseName));
    }
    for (const PQconninfoOption* o = parsed; o->keyword; ++o)
        if (o->val) set(o->keyword, o->val);
    PQconninfoFree(parsed);

    // The design's connect text (";pwd=...") gives the password when the host's text has none.
    if (!value("password")) {
        try {
            if (auto password = ConnectionString(designConnect).password())
                set("password", *password);
        } catch (const DataSourceError&) {
            // A design whose connect text is no connection string gives no password.
        }
    }
    // libpq itself keeps no connect_timeout for a connection made without blocking: the source
    // keeps it, for the whole connection, every host of a list together.
    const char* connectEnvironment = std::getenv("PGCONNECT_TIMEOUT");
    if (value("connect_timeout").value_or("").empty())
        set("connect_timeout", connectEnvironment && *connectEnvironment ? connectEnvironment
                                                                         : kDefaultConnectSeconds);
    connectTimeout_ = parseSeconds(*value("connect_timeout"));
    // Every value arrives as UTF-8, whatever the host's environment asks of libpq.
    set("client_encoding", "UTF8");
    if (!value("application_name")) set("fallback_application_name", "RYXReport");

    const char* environment = std::getenv("PGOPTIONS");
    std::string options = value("options").value_or(environment ? environment : "");
    if (const std::optional<std::string> given = statementTimeoutIn(options)) {
        statementTimeout_ = parseTime(*given);
    } else {
        statementTimeout_ = kDefaultStatementTimeout;
        options += (options.empty() ? "" : " ") + std::string("-c statement_timeout=") +
                   std::to_string(statementTimeout_.count());
    }
    set("options", options);
    point();
}

ConnectSettings::ConnectSettings(const ConnectSettings& other)
    : keywords_(other.keywords_),
      values_(other.values_),
      connectTimeout_(other.connectTimeout_),
      statementTimeout_(other.statementTimeout_) {
    point();
}

ConnectSettings& ConnectSettings::operator=(const ConnectSettings& other) {
    if (this != &other) *this = ConnectSettings(other);
    return *this;
}

ConnectSettings ConnectSettings::with(std::string_view keyword, std::string value) const {
    ConnectSettings changed(*this);
    changed.set(keyword, std::move(value));
    changed.point();
    return changed;
}

void ConnectSettings::point() {
    keywordPointers_.clear();
    valuePointers_.clear();
    for (size_t i = 0; i < keywords_.size(); ++i) {
        keywordPointers_.push_back(keywords_[i].c_str());
        valuePointers_.push_back(values_[i].c_str());
    }
    keywordPointers_.push_back(nullptr);
    valuePointers_.push_back(nullptr);
}

void ConnectSettings::set(std::string_view keyword, std::string value) {
    const auto at = std::find(keywords_.begin(), keywords_.end(), keyword);
    if (at != keywords_.end()) {
        values_[static_cast<size_t>(at - keywords_.begin())] = std::move(value);
        return;
    }
    keywords_.emplace_back(keyword);
    values_.push_back(std::move(value));
}

std::optional<std::string> ConnectSettings::value(std::string_view keyword) const {
    const auto at = std::find(keywords_.begin(), keywords_.end(), keyword);
    if (at == keywords_.end()) return std::nullopt;
    return values_[static_cast<size_t>(at - keywords_.begin())];
}

std::string ConnectSettings::statementTimeoutText() const {
    const long long ms = statementTimeout_.count();
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

// A password of a few characters would mask ordinary words of the message; the longer ones
// a server could repeat are the ones worth hiding.
std::string ConnectSettings::scrubbed(std::string message) const {
    const std::optional<std::string> password = value("password");
    if (!password || password->size() < 4) return message;
    for (size_t at = message.find(*password); at != std::string::npos;
         at = message.find(*password, at + 3))
        message.replace(at, password->size(), "***");
    return message;
}

}  // namespace ryx::postgresql
