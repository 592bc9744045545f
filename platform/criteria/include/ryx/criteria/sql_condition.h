/// \file
/// The criteria as SQL conditions with bound parameters. No value of the user, the database or
/// the host is ever written into the SQL text: every value is a parameter bound to a "?", which
/// SQLite and ODBC both take. The host names the column each condition tests; the name must be
/// an SQL name, plain (AgencyCd, p.AgencyCd) or in double quotes ("Agency Code").
///
/// ```
///   Condition where = allOf({sqlCondition(status, "StatusCd", Dialect::SQLite),
///                            sqlCondition(agencies, "AgencyCd", Dialect::SQLite)});
///   "SELECT ... FROM Policies" + (where.sql.empty() ? "" : " WHERE " + where.sql)
///   then bind where.parameters[i] to "?" number i + 1.
/// ```
///
/// A condition can stand after WHERE or between ANDs. The agencies of the table, and the others,
/// are read with subqueries on the agency table AgMast (AgencyCd) in the same database.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ryx/criteria/criterion.h"
#include "ryx/criteria_export.h"

namespace ryx::criteria {

/// The engine a condition is written for, where engines differ: a list of more codes than one
/// parameter each would allow, the byte order of texts, and texts a server cannot hold.
enum class Dialect : uint8_t {
    SQLite,
    PostgreSQL,  ///< through ODBC
};

/// A value for one "?": a text, a number, or a date. A date is bound as the engine's date, or as
/// the text isoDate gives (SQLite keeps dates as such texts). A text is bound as a text even where
/// the SQL casts it to a number.
using Parameter = std::variant<std::string, double, CivilDate>;

/// An SQL condition and the values of its parameters.
struct Condition {
    std::string sql;                    ///< empty when the criterion covers everything
    std::vector<Parameter> parameters;  ///< one per "?" of sql, in order

    bool empty() const { return sql.empty(); }  ///< covers everything: no condition
};

/// Lists of up to this many codes give one parameter per code; a longer one is one parameter, a
/// JSON array (SQLite) or an array (PostgreSQL), so that a million codes need no more.
inline constexpr size_t kMostListedCodes = 100;

/// \name The condition of each criterion on a column
/// Each is a CriterionError for a column name that is not an SQL name.
///@{

/// StatusCd IN (?,?)
RYX_CRITERIA_EXPORT Condition sqlCondition(const StatusCriterion& criterion,
                                           std::string_view column, Dialect dialect);
/// AgencyCd IN (?,?), the table's agencies and the others by subqueries on AgMast. The agencies
/// of the table are the non-null codes of AgMast other than "*"; the others are exactly the
/// policies those leave out: a code no row of AgMast has, the code "*", and a policy without an
/// agency (a null code). Every form is planned in time linear in the two tables whether AgMast
/// has an index on AgencyCd or not: on SQLite the table's codes are read once (NOT IN, never with
/// a null in the list), on PostgreSQL the picked codes and the others are one NOT EXISTS, which
/// it plans as an anti join; the condition is best put between the query's ANDs, as written,
/// since under an OR of the host's own PostgreSQL plans a subquery per row.
RYX_CRITERIA_EXPORT Condition sqlCondition(const AgencyCriterion& criterion,
                                           std::string_view column, Dialect dialect);
/// Commenced >= ? AND Commenced <= ?, with date parameters; an open end is left out.
RYX_CRITERIA_EXPORT Condition sqlCondition(const DateCriterion& criterion, std::string_view column,
                                           Dialect dialect);
/// PolicyNo >= ? AND PolicyNo <= ?, an open end left out. A range of texts is compared byte by
/// byte. A numeric range (the column holds numbers) compares each end exactly as the number its
/// text starts with, whatever its size, sign or fraction, and whatever the column's numeric type
/// (an integer, a bigint, a numeric; a double precision column compares with the double nearest
/// to the end): on SQLite an end is bound as an integer text cast to INTEGER, or as the nearest
/// double inward cast to REAL, so that no integer and no double lies between it and the written
/// number; on PostgreSQL as a text cast to bigint where one holds it (an index on an integer
/// column still serves), else to numeric, with ±Infinity beyond numeric's range.
RYX_CRITERIA_EXPORT Condition sqlCondition(const RangeCriterion& criterion, std::string_view column,
                                           Dialect dialect);
///@}

/// The conditions joined with AND, the empty ones left out.
RYX_CRITERIA_EXPORT Condition allOf(std::vector<Condition> conditions);

/// The ISO form of a date: "2001-05-15".
RYX_CRITERIA_EXPORT std::string isoDate(const CivilDate& date);

}  // namespace ryx::criteria
