// The demo's report: the sample policies a screen's criteria select, read from an SQLite file
// with one query whose every value is a bound parameter, and the heading that says what the
// report covers. Plain C++, no toolkit: a report runner without a screen can use it as it is.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ryx/criteria/sql_condition.h"
#include "ryx/errors.h"

struct PolicyRow {
    int64_t number = 0;
    std::string status;
    std::optional<std::string> agency;  // none for a policy without an agency
    std::string commenced;              // yyyy-mm-dd
    int64_t premiumPaise = 0;
};

// What may end a report before its last row: a time limit, and a flag that another thread
// sets to cancel it. SQLite looks at both every thousand steps of the query.
struct ReportLimits {
    std::chrono::milliseconds timeLimit{0};        // 0: no limit
    const std::atomic<bool>* cancelled = nullptr;  // none: it cannot be cancelled
};

// A report that a Cancel stopped.
class ReportCancelled : public ryx::Error {
  public:
    using ryx::Error::Error;
};

struct PolicyReport {
    std::vector<std::string> heading;  // a line per control, as summary() writes it
    std::string database;              // the database the report ran on, as a message names it
    std::vector<PolicyRow> rows;       // in policy number order
    int64_t totalPaise = 0;

    // The policies of `database` that `where` selects. A DataSourceError naming the file and
    // SQLite's message for a file that cannot be opened (or is no regular file) or holds no
    // policies table, naming the limit for a report that ran past its time limit; a
    // ReportCancelled when `limits.cancelled` was set.
    static PolicyReport run(const std::string& database, const ryx::criteria::Condition& where,
                            std::vector<std::string> heading, const ReportLimits& limits = {});

    // "12,345 policies, premium total 67,890,123.45"
    std::string countAndTotal() const;
};

// The report's statement: the five columns of the Policies table that `where` selects, in
// policy number order. Every engine runs this text, its "?" bound to the condition's parameters.
std::string policiesSql(const ryx::criteria::Condition& where);

// An amount in rupees with thousands grouped: "1,234,567.89".
std::string rupees(int64_t paise);
// The same without the grouping, as a CSV or JSON file gives it: "1234567.89".
std::string decimalRupees(int64_t paise);
// "12,345".
std::string grouped(int64_t count);
// A time limit as a message names it: "30 seconds", "1 second", "0.25 seconds".
std::string secondsText(std::chrono::milliseconds limit);
