// Where ryx-report reads the policies: the database a name stands for, as the agency list reads
// the same kinds of name. An SQLite file, a PostgreSQL URI or libpq text (through libpq), or an
// ODBC connection string; the report's statement runs there in the engine's own dialect, its
// values bound as parameters, within the name's time limits. No message shows a password.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "policy_report.h"
#include "ryx/criteria/sql_condition.h"

class PolicyDatabase {
  public:
    virtual ~PolicyDatabase() = default;

    // The dialect the condition must be written in.
    virtual ryx::criteria::Dialect dialect() const = 0;
    // The statement as the engine is sent it, its parameters those of `where` in order:
    // policiesSql(where), its "?" numbered "$1", "$2", ... for libpq.
    virtual std::string statement(const ryx::criteria::Condition& where) const {
        return policiesSql(where);
    }
    // The rows statement(where) selects, in policy number order; a DataSourceError naming the
    // database (passwords masked) and the engine's reason.
    virtual std::vector<PolicyRow> rows(const ryx::criteria::Condition& where) = 0;
};

// The database `name` stands for, connected where it is a server (so that an ODBC source can
// say which engine it is); a DataSourceError naming it when it cannot be reached, or when this
// program is built without the engine.
std::unique_ptr<PolicyDatabase> openPolicyDatabase(const std::string& name);

// The file a name reads, which no output may replace: the name itself for an SQLite file, the
// Database= of an ODBC connection string (a file for the SQLite driver), none for PostgreSQL.
std::optional<std::string> fileOfDatabase(const std::string& name);

// A row from the texts an engine gives: the number, status, agency (none for NULL), commenced
// day as yyyy-mm-dd, and the premium as a decimal; a DataSourceError naming `database` for a
// value that is no number or day.
PolicyRow policyRowOf(const std::optional<std::string> (&texts)[5], const std::string& database);

// `sql` with each "?" outside quotes numbered as libpq takes it: "$1", "$2", ...
std::string numberedParameters(std::string_view sql);

// A parameter as the text it is bound as: a date as yyyy-mm-dd, a number in the shortest form
// that reads back as the same double.
std::string parameterText(const ryx::criteria::Parameter& p);

// The report's statement on a PostgreSQL server and through ODBC; defined only where this
// program is built with libpq and with ODBC.
std::unique_ptr<PolicyDatabase> openPostgresPolicies(const std::string& name);
std::unique_ptr<PolicyDatabase> openOdbcPolicies(const std::string& name);
