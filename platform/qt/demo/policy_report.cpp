/*
 * Runs one SQLite query over the Policies table for a criteria condition and gathers its rows and
 * exact premium total into a PolicyReport, then formats counts, amounts and time limits for
 * messages and exports. run opens the file, installs a progress handler whose Watch looks at the
 * cancel flag and the deadline, prepares the text policiesSql builds, binds the condition's
 * parameters in order and steps to the end. An interrupted step becomes a time-out or a cancel
 * according to what Watch saw; any other failure becomes a DataSourceError naming the database.
 */
#include "policy_report.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

using namespace ryx::criteria;

namespace {

// row() reads these columns by position (0 number, 1 status, 2 agency, 3 commenced, 4 premium), so
// their order here and there must agree.
const std::string kSelectPolicies =
    "SELECT PolicyNo, StatusCd, AgencyCd, Commenced, Premium FROM Policies";
// How many steps of the query SQLite takes between two looks at the limits: a fraction of a
// millisecond.
constexpr int kStepsBetweenLooks = 1000;

// These deleters let every fail() below throw without leaking the connection or the prepared
// statement.
struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

[[noreturn]] void fail(const std::string& database, const std::string& message) {
    throw ryx::DataSourceError("the report cannot read the policies of " + database + ": " +
                               message);
}

// Read-only, so that a wrong name never leaves an empty database behind; and only a regular
// file, so that a pipe or a device named as the database never holds the report up where no
// limit can reach it.
Database open(const std::string& database) {
    std::error_code error;
    // With an error_code, status never throws: a failed look is reported as a missing file, and a
    // folder, pipe or device as not a regular file.
    const auto type = std::filesystem::status(database, error).type();
    if (type != std::filesystem::file_type::regular)
        fail(database, type == std::filesystem::file_type::not_found || error
                           ? "there is no such file"
                           : "it is not a regular file");
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Owned before rc is checked, because sqlite3_open_v2 can return a handle even when it fails;
    // that handle must still be closed, and its message is the more precise one.
    Database owned(db);
    if (rc != SQLITE_OK) fail(database, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return owned;
}

// A date is bound as the yyyy-mm-dd text SQLite keeps dates as.
void bind(sqlite3_stmt* statement, int at, const Parameter& p) {
    // SQLITE_TRANSIENT makes SQLite copy each value; for a date this is needed, since the text
    // isoDate returns is gone once the call ends.
    if (const auto* text = std::get_if<std::string>(&p))
        sqlite3_bind_text64(statement, at, text->data(), text->size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    else if (const auto* number = std::get_if<double>(&p))
        sqlite3_bind_double(statement, at, *number);
    else
        sqlite3_bind_text(statement, at, isoDate(std::get<ryx::CivilDate>(p)).c_str(), -1,
                          SQLITE_TRANSIENT);
}

// nullopt only for SQL NULL; sqlite3_column_bytes is called after sqlite3_column_text, as SQLite
// requires, so the length matches the text returned.
std::optional<std::string> column(sqlite3_stmt* statement, int i) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
    if (!text) return std::nullopt;
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, i)));
}

PolicyRow row(sqlite3_stmt* statement) {
    PolicyRow r;
    r.number = sqlite3_column_int64(statement, 0);
    r.status = column(statement, 1).value_or("");
    // A policy of an agency whose code is the empty text is not one without an agency.
    if (sqlite3_column_type(statement, 2) != SQLITE_NULL)
        r.agency = column(statement, 2).value_or("");
    r.commenced = column(statement, 3).value_or("");
    // Rounded to the nearest paisa, so a stored 617.249999 gives 61725 rather than 61724; a NULL
    // premium reads as 0.
    r.premiumPaise = std::llround(sqlite3_column_double(statement, 4) * 100);
    return r;
}

// What SQLite's progress handler looks at: the cancel flag and the deadline.
struct Watch {
    const ReportLimits& limits;
    std::chrono::steady_clock::time_point deadline;
    bool timedOut = false;

    // A cancel returns true without setting timedOut, so run reports it as a cancel even past the
    // deadline; a timeLimit of 0 never times out. Returning true makes sqlite3_step stop with
    // SQLITE_INTERRUPT.
    bool stop() {
        if (limits.cancelled && limits.cancelled->load(std::memory_order_relaxed)) return true;
        timedOut = limits.timeLimit.count() > 0 && std::chrono::steady_clock::now() >= deadline;
        return timedOut;
    }
};

int stopQuery(void* watch) {
    return static_cast<Watch*>(watch)->stop() ? 1 : 0;
}

}  // namespace

PolicyReport PolicyReport::run(const std::string& database, const Condition& where,
                               std::vector<std::string> heading, const ReportLimits& limits) {
    Watch watch{limits, std::chrono::steady_clock::now() + limits.timeLimit};
    PolicyReport report;
    report.heading = std::move(heading);
    report.database = database;

    const Database db = open(database);
    // watch lives on this frame and db is declared after it, so db is closed first and the handler
    // never sees a dead Watch.
    sqlite3_progress_handler(db.get(), kStepsBetweenLooks, stopQuery, &watch);
    const std::string sql = policiesSql(where);
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), static_cast<int>(sql.size()), &prepared,
                           nullptr) != SQLITE_OK)
        fail(database, sqlite3_errmsg(db.get()));
    const Statement statement(prepared);
    // SQLite numbers parameters from 1: the first condition parameter binds to the first "?" of
    // where.sql.
    for (size_t i = 0; i < where.parameters.size(); ++i)
        bind(prepared, static_cast<int>(i + 1), where.parameters[i]);

    int rc;
    while ((rc = sqlite3_step(prepared)) == SQLITE_ROW) {
        report.rows.push_back(row(prepared));
        report.totalPaise += report.rows.back().premiumPaise;
    }
    // timedOut tells the two causes of SQLITE_INTERRUPT apart, so a user's cancel is not reported
    // as a failure.
    if (rc == SQLITE_INTERRUPT && watch.timedOut)
        throw ryx::DataSourceError("the report on " + database + " ran past its time limit of " +
                                   secondsText(limits.timeLimit) + " and was stopped");
    if (rc == SQLITE_INTERRUPT)
        throw ReportCancelled("the report on " + database + " was cancelled");
    if (rc != SQLITE_DONE) fail(database, sqlite3_errmsg(db.get()));
    return report;
}

std::string policiesSql(const Condition& where) {
    // A condition "StatusCd = ?" gives "SELECT … FROM Policies WHERE StatusCd = ? ORDER BY
    // PolicyNo"; an empty one leaves out WHERE.
    return kSelectPolicies + (where.empty() ? "" : " WHERE " + where.sql) + " ORDER BY PolicyNo";
}

std::string PolicyReport::countAndTotal() const {
    return grouped(static_cast<int64_t>(rows.size())) +
           (rows.size() == 1 ? " policy" : " policies") + ", premium total " + rupees(totalPaise);
}

std::string grouped(int64_t count) {
    // Negated as unsigned, so even the smallest int64_t, whose magnitude no int64_t holds, prints
    // correctly.
    const uint64_t magnitude =
        count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
    const std::string digits = std::to_string(magnitude);
    std::string out = count < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it: 1234567
        // gets commas before i = 1 and i = 4, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string rupees(int64_t paise) {
    // Division truncates toward zero, so -5 paise gives whole 0 and loses its sign; the explicit
    // minus makes it -0.05, while -12345 gets its minus from grouped(-123): -123.45.
    const int64_t whole = paise / 100;
    const int64_t cents = std::abs(paise % 100);
    const std::string sign = paise < 0 && whole == 0 ? "-" : "";
    return sign + grouped(whole) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
}

std::string decimalRupees(int64_t paise) {
    std::string text = rupees(paise);
    std::erase(text, ',');
    return text;
}

std::string secondsText(std::chrono::milliseconds limit) {
    const auto ms = limit.count();
    // Whole seconds print as integers (30000 ms: "30 seconds"), others with %g (250 ms: "0.25
    // seconds").
    if (ms == 1000) return "1 second";
    char text[32];
    if (ms % 1000 == 0)
        std::snprintf(text, sizeof text, "%lld seconds", static_cast<long long>(ms / 1000));
    else
        std::snprintf(text, sizeof text, "%g seconds", static_cast<double>(ms) / 1000);
    return text;
}
