/*
 * Picks where the report reads its policies from a name, and holds the helpers every engine
 * shares. openPolicyDatabase tests the name for ODBC first, then PostgreSQL, and takes anything
 * else as an SQLite file read through PolicyReport::run. An engine not built in gives a
 * DataSourceError instead. Engines turn each row's five texts into a PolicyRow with policyRowOf,
 * bind parameters as parameterText writes them, and the PostgreSQL one numbers placeholders with
 * numberedParameters.
 */
#include "policy_database.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "ryx/errors.h"
#include "ryx/records/connection_string.h"

using namespace ryx;
using ryx::records::ConnectionString;

namespace {

// The policies of an SQLite file, read as the demo's screen reads them.
class SqlitePolicies : public PolicyDatabase {
  public:
    explicit SqlitePolicies(std::string file) : file_(std::move(file)) {}
    criteria::Dialect dialect() const override { return criteria::Dialect::SQLite; }
    std::vector<PolicyRow> rows(const criteria::Condition& where) override {
        return PolicyReport::run(file_, where, {}).rows;
    }

  private:
    std::string file_;
};

// Called only in builds lacking an engine, hence maybe_unused.
[[noreturn, maybe_unused]] void builtWithout(const std::string& name, const char* what) {
    throw DataSourceError("the report cannot read the policies of " +
                          ConnectionString::describe(name) + ": this program is built without " +
                          what);
}

[[noreturn]] void badValue(const std::string& database, const char* column,
                           const std::optional<std::string>& text) {
    throw DataSourceError("the report cannot read the policies of " + database + ": " + column +
                          " \"" + text.value_or("NULL") + "\" is not what the report reads");
}

bool isDay(const std::string& text) {
    // Checks shape only: ten characters, dashes at 4 and 7, digits elsewhere. "2024-13-45" passes,
    // since no calendar check is made.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

}  // namespace

std::unique_ptr<PolicyDatabase> openPolicyDatabase(const std::string& name) {
    if (ConnectionString::namesOdbcSource(name)) {
#ifdef RYX_HAVE_ODBC
        return openOdbcPolicies(name);
#else
        builtWithout(name, "ODBC");
#endif
    }
    if (ConnectionString::namesPostgresSource(name)) {
#ifdef RYX_HAVE_POSTGRESQL
        return openPostgresPolicies(name);
#else
        builtWithout(name, "PostgreSQL (libpq)");
#endif
    }
    return std::make_unique<SqlitePolicies>(name);
}

std::optional<std::string> fileOfDatabase(const std::string& name) {
    if (ConnectionString::namesPostgresSource(name)) return std::nullopt;
    // Any other name is an SQLite file itself. An ODBC string names a file only through DATABASE=.
    if (!ConnectionString::namesOdbcSource(name)) return name;
    try {
        return ConnectionString(name).get("DATABASE");
    } catch (const DataSourceError&) {
        return std::nullopt;  // malformed: the connection fails with the reason later
    }
}

PolicyRow policyRowOf(const std::optional<std::string> (&texts)[5], const std::string& database) {
    PolicyRow row;
    const std::optional<std::string>& number = texts[0];
    const char* end = number ? number->data() + number->size() : nullptr;
    // from_chars must stop exactly at the end, so "12a" and " 12" fail. The empty test catches "",
    // whose start already equals its end.
    if (!number || std::from_chars(number->data(), end, row.number).ptr != end || number->empty())
        badValue(database, "PolicyNo", number);
    if (!texts[1]) badValue(database, "StatusCd", texts[1]);
    row.status = *texts[1];
    // The agency alone may be NULL; the other columns must be present.
    row.agency = texts[2];
    if (!texts[3] || !isDay(*texts[3])) badValue(database, "Commenced", texts[3]);
    row.commenced = *texts[3];
    // As SQLite gives a premium: the double nearest the decimal, in paise to the nearest.
    const std::optional<std::string>& premium = texts[4];
    char* stop = nullptr;
    const double value = premium ? std::strtod(premium->c_str(), &stop) : 0;
    // strtod must consume the whole text, and "inf" or "nan", which it reads, are refused by
    // isfinite. "12.5" gives 1250 paise, with llround rounding halves away from zero.
    if (!premium || premium->empty() || *stop != '\0' || !std::isfinite(value))
        badValue(database, "Premium", premium);
    row.premiumPaise = std::llround(value * 100);
    return row;
}

std::string numberedParameters(std::string_view sql) {
    std::string out;
    char quote = 0;
    int n = 0;
    for (char c : sql) {
        // Inside quotes every character is copied unchanged. "a = ? AND b = 'x?'' ?' AND c = ?"
        // gives $1 and $2 and leaves the quoted ? alone.
        if (quote) {
            quote = c == quote ? 0 : quote;  // a doubled quote closes and opens again
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '?') {
            out += "$" + std::to_string(++n);
            continue;
        }
        out += c;
    }
    return out;
}

std::string parameterText(const criteria::Parameter& p) {
    if (const auto* text = std::get_if<std::string>(&p)) return *text;
    if (const auto* day = std::get_if<CivilDate>(&p)) return criteria::isoDate(*day);
    // 64 bytes hold any double in its shortest form, so the text is never cut.
    char number[64];
    const auto end = std::to_chars(number, number + sizeof number, std::get<double>(p)).ptr;
    return std::string(number, end);
}
