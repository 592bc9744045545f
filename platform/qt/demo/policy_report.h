// The demo's report: the sample policies a screen's criteria select, read from an SQLite file
// with one query whose every value is a bound parameter, and the heading that says what the
// report covers.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "ryx/criteria/sql_condition.h"

struct PolicyRow {
    int64_t number = 0;
    QString status;
    QString agency;     // a null QString for a policy without an agency
    QString commenced;  // yyyy-mm-dd
    int64_t premiumPaise = 0;
};

struct PolicyReport {
    QStringList heading;          // a line per control, as summary() writes it
    QString database;             // the SQLite file the report ran on
    std::vector<PolicyRow> rows;  // in policy number order
    int64_t totalPaise = 0;

    // The policies of `database` that `where` selects. A DataSourceError, naming the file and
    // with SQLite's message, for a file that cannot be opened or holds no policies table.
    static PolicyReport run(const QString& database, const ryx::criteria::Condition& where,
                            const QStringList& heading);

    // "12,345 policies, premium total 67,890,123.45"
    QString countAndTotal() const;
};

// An amount in rupees with thousands grouped: "1,234,567.89".
QString rupees(int64_t paise);
// "12,345".
QString grouped(int64_t count);
