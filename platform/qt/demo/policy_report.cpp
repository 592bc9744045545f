#include "policy_report.h"

#include <sqlite3.h>

#include <QLocale>
#include <cmath>
#include <memory>

#include "ryx/errors.h"

using namespace ryx::criteria;

namespace {

constexpr const char* kSelectPolicies =
    "SELECT PolicyNo, StatusCd, AgencyCd, Commenced, Premium FROM Policies";

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

[[noreturn]] void fail(const QString& database, const char* message) {
    throw ryx::DataSourceError("the report cannot read the policies of " + database.toStdString() +
                               ": " + message);
}

// Read-only, so that a wrong name never leaves an empty database behind.
Database open(const QString& database) {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    Database owned(db);
    if (rc != SQLITE_OK) fail(database, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return owned;
}

// A date is bound as the yyyy-mm-dd text SQLite keeps dates as.
void bind(sqlite3_stmt* statement, int at, const Parameter& p) {
    if (const auto* text = std::get_if<std::string>(&p))
        sqlite3_bind_text64(statement, at, text->data(), text->size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    else if (const auto* number = std::get_if<double>(&p))
        sqlite3_bind_double(statement, at, *number);
    else
        sqlite3_bind_text(statement, at, isoDate(std::get<ryx::CivilDate>(p)).c_str(), -1,
                          SQLITE_TRANSIENT);
}

QString column(sqlite3_stmt* statement, int i) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
    if (!text) return {};
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, i));
}

PolicyRow row(sqlite3_stmt* statement) {
    PolicyRow r;
    r.number = sqlite3_column_int64(statement, 0);
    r.status = column(statement, 1);
    r.agency = column(statement, 2);
    // A policy of an agency whose code is the empty text is not one without an agency.
    if (r.agency.isNull() && sqlite3_column_type(statement, 2) != SQLITE_NULL) r.agency = "";
    r.commenced = column(statement, 3);
    r.premiumPaise = std::llround(sqlite3_column_double(statement, 4) * 100);
    return r;
}

}  // namespace

PolicyReport PolicyReport::run(const QString& database, const Condition& where,
                               const QStringList& heading) {
    PolicyReport report;
    report.heading = heading;
    report.database = database;

    const Database db = open(database);
    std::string sql = kSelectPolicies;
    if (!where.empty()) sql += " WHERE " + where.sql;
    sql += " ORDER BY PolicyNo";
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), static_cast<int>(sql.size()), &prepared,
                           nullptr) != SQLITE_OK)
        fail(database, sqlite3_errmsg(db.get()));
    const Statement statement(prepared);
    for (size_t i = 0; i < where.parameters.size(); ++i)
        bind(prepared, static_cast<int>(i + 1), where.parameters[i]);

    int rc;
    while ((rc = sqlite3_step(prepared)) == SQLITE_ROW) {
        report.rows.push_back(row(prepared));
        report.totalPaise += report.rows.back().premiumPaise;
    }
    if (rc != SQLITE_DONE) fail(database, sqlite3_errmsg(db.get()));
    return report;
}

QString PolicyReport::countAndTotal() const {
    return QString("%1 %2, premium total %3")
        .arg(grouped(static_cast<int64_t>(rows.size())), rows.size() == 1 ? "policy" : "policies",
             rupees(totalPaise));
}

QString grouped(int64_t count) {
    return QLocale(QLocale::English, QLocale::UnitedKingdom).toString(qlonglong(count));
}

QString rupees(int64_t paise) {
    const int64_t whole = paise / 100;
    const int64_t cents = std::abs(paise % 100);
    const QString sign = paise < 0 && whole == 0 ? "-" : "";
    return sign + grouped(whole) + "." + QString::number(cents).rightJustified(2, '0');
}
