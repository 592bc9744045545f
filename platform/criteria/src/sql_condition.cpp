#include "ryx/criteria/sql_condition.h"

#include <cstdio>
#include <span>

#include "char_class.h"
#include "code_lists.h"
#include "ryx/control.h"
#include "ryx/errors.h"
#include "written_number.h"

namespace ryx::criteria {
namespace {

bool isNameStart(char c) {
    return shared::isAsciiLetter(static_cast<unsigned char>(c)) || c == '_';
}

bool isNameChar(char c) {
    return isNameStart(c) || shared::isAsciiDigit(static_cast<unsigned char>(c));
}

// The length of the name part at the start of `text`: plain, or in double quotes with a quote
// inside written twice; 0 when it is neither.
size_t namePart(std::string_view text) {
    if (text.empty()) return 0;
    if (text[0] != '"') {
        if (!isNameStart(text[0])) return 0;
        size_t i = 1;
        while (i < text.size() && isNameChar(text[i]))
            ++i;
        return i;
    }
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '\0') return 0;
        if (text[i] != '"') continue;
        if (i + 1 < text.size() && text[i + 1] == '"') {
            ++i;
            continue;
        }
        return i > 1 ? i + 1 : 0;  // "" names nothing
    }
    return 0;
}

// The column goes into the SQL text as it is, so it must be a name and nothing else: parts
// joined by dots, each a plain SQL name or a name in double quotes.
std::string columnName(std::string_view column) {
    std::string_view rest = column;
    bool name = invalidUtf8At(column) == std::string_view::npos;
    while (name) {
        const size_t part = namePart(rest);
        name = part > 0;
        rest.remove_prefix(part);
        if (rest.empty() || rest[0] != '.') break;
        rest.remove_prefix(1);
    }
    if (!name || !rest.empty())
        throw CriterionError("the column name \"" + std::string(column) +
                             "\" is not an SQL name: give a plain name such as AgencyCd or "
                             "p.AgencyCd, or a name in double quotes");
    return std::string(column);
}

// The codes of the agency table as the agency list reads them, "*" left out. A null code is no
// agency's code and `AgencyCd <> '*'` is not true for it, so the list never holds a null: were
// one in it, NOT IN over it would be true for no code at all.
constexpr std::string_view kTableCodes = "SELECT AgencyCd FROM AgMast WHERE AgencyCd <> '*'";

// The name the table's codes take in the PostgreSQL form of the others below.
constexpr std::string_view kCodeAlias = "ryx_agency_code";

// The others on SQLite: a null code, or one the table's list lacks. The list is read once into
// a temporary index, so that a policy costs one look-up whether AgMast has an index or not (a
// correlated subquery would scan AgMast once per policy).
std::string sqliteOthers(const std::string& column) {
    return column + " IS NULL OR " + column + " NOT IN (" + std::string(kTableCodes) + ")";
}

// The picked codes and the others on PostgreSQL, as one NOT EXISTS that the planner turns into
// an anti join (a hash or a merge, linear in both tables): no agency of the table that was not
// picked has the policy's code. A null code equals no agency's, so such a policy is among them.
// Under an OR beside the picks, NOT EXISTS stays a subquery per policy, as NOT IN always does:
// hashed while AgMast fits in work_mem, a scan of AgMast for each policy beyond that (a million
// agencies). The table's codes show under a name of their own and no other column, so that an
// unqualified column of the host's names its own table's column, never AgMast's.
std::string serverOthers(const std::string& column, CodesView picked,
                         std::vector<Parameter>& parameters) {
    std::string unpicked;
    if (picked.size() > 0)
        unpicked = " AND NOT (" + inList("AgencyCd", picked, Dialect::PostgreSQL, parameters) + ")";
    return "NOT EXISTS (SELECT 1 FROM (SELECT AgencyCd AS " + std::string(kCodeAlias) +
           " FROM AgMast WHERE AgencyCd <> '*'" + unpicked + ") AS ryx_agency_table " +
           "WHERE ryx_agency_table." + std::string(kCodeAlias) + " = " + column + ")";
}

// Every agency of the table but the codes listed, with or without the others. The codes listed
// are the table's, never null, so a policy with no code is one of the others: with them, every
// policy whose code is not listed; without them, the table's codes not listed.
Condition allButCondition(const std::string& name, CodesView unpicked, bool others,
                          Dialect dialect) {
    Condition condition;
    if (unpicked.size() == 0) {
        if (!others) condition.sql = name + " IN (" + std::string(kTableCodes) + ")";
        return condition;
    }
    const std::string listed = inList(name, unpicked, dialect, condition.parameters);
    if (others)
        condition.sql = "(" + name + " IS NULL OR NOT (" + listed + "))";
    else
        condition.sql =
            "(" + name + " IN (" + std::string(kTableCodes) + ") AND NOT (" + listed + "))";
    return condition;
}

// A host column of the alias's name would be read as the alias inside the subquery. The name is
// refused in both dialects, so that a condition written for one works for the other.
void requireOtherThanAlias(const std::string& column) {
    std::string last = column.substr(column.rfind('.') + 1);  // npos + 1 is 0
    if (last.size() > 2 && last.front() == '"') last = last.substr(1, last.size() - 2);
    for (char& c : last)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (last == kCodeAlias)
        throw CriterionError("the column name \"" + column +
                             "\" is the name the agency table's codes take in the condition");
}

std::string join(const std::vector<std::string>& parts, std::string_view between) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += between;
        text += part;
    }
    return text;
}

std::string hexOf(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * bytes.size());
    for (const char c : bytes) {
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

// One end of a range of texts, compared byte by byte whatever the column's collation. On
// PostgreSQL a text its texts cannot hold is compared as bytes with the column's UTF-8 bytes.
std::string textBound(const std::string& column, std::string_view op, std::string_view value,
                      Dialect dialect, std::vector<Parameter>& parameters) {
    if (dialect == Dialect::SQLite) {
        parameters.emplace_back(std::string(value));
        return column + " COLLATE BINARY " + std::string(op) + " ?";
    }
    if (serverText(value)) {
        parameters.emplace_back(std::string(value));
        return column + " COLLATE \"C\" " + std::string(op) + " ?";
    }
    parameters.emplace_back(hexOf(value));
    return "convert_to(" + column + ", 'UTF8') " + std::string(op) + " decode(?, 'hex')";
}

// A PostgreSQL number holds up to 131,072 digits before the point and 16,383 after it.
constexpr int64_t kServerIntegerDigits = 131072;
constexpr int64_t kServerFractionDigits = 16383;

// 2 to the 53rd: from here on every double is a whole number.
const WrittenNumber& wholeDoubles() {
    static const WrittenNumber number = WrittenNumber::read("9007199254740992");
    return number;
}

// One end of a range of numbers, compared exactly with the number its text starts with: the
// value bound is the nearest one inward that no value of the column lies between. `start`: the
// end is the range's start (column >= value), else its end (column <= value).
std::string numberBound(const std::string& column, bool start, std::string_view text,
                        Dialect dialect, std::vector<Parameter>& parameters) {
    using Rounding = WrittenNumber::Rounding;
    const WrittenNumber number = WrittenNumber::read(text);
    const Rounding inward = start ? Rounding::Up : Rounding::Down;
    const std::string op = start ? " >= " : " <= ";
    if (dialect == Dialect::SQLite) {
        // SQLite holds 64-bit integers and doubles and compares the two exactly. A whole number
        // is bound as an integer; so is a fraction from 2^53 on, where doubles are whole too and
        // lie further apart than integers; a smaller fraction, or a number beyond the integers,
        // as the double next to it inward. The casts make a column of texts compare as numbers.
        const std::optional<int64_t> whole = number.rounded(0, inward).int64();
        if (whole && (number.isWhole() || number.compareMagnitude(wholeDoubles()) >= 0)) {
            parameters.emplace_back(std::to_string(*whole));
            return column + op + "CAST(? AS INTEGER)";
        }
        parameters.emplace_back(number.nearestDouble(inward));
        return column + op + "CAST(? AS REAL)";
    }
    // Bound as a text that the server reads as a number of its own: a bigint where that holds
    // it, so that an index on an integer column still serves; else a numeric, past whose
    // precision no column's value lies; beyond its range, an infinity, which every finite value
    // lies strictly within.
    const WrittenNumber bound = number.rounded(kServerFractionDigits, inward);
    if (bound.integerDigits() > kServerIntegerDigits) {
        parameters.emplace_back(std::string(number.negative() ? "-Infinity" : "Infinity"));
        return column + (start ? " > " : " < ") + "CAST(? AS numeric)";
    }
    if (const std::optional<int64_t> whole = bound.int64()) {
        parameters.emplace_back(std::to_string(*whole));
        return column + op + "CAST(? AS bigint)";
    }
    parameters.emplace_back(bound.decimal());
    return column + op + "CAST(? AS numeric)";
}

}  // namespace

Condition sqlCondition(const StatusCriterion& criterion, std::string_view column, Dialect dialect) {
    const std::string name = columnName(column);
    if (criterion.everything()) return {};
    CodeList codes;
    for (const StatusCriterion::Status& status : criterion.statuses)
        codes.add(status.code);
    Condition condition;
    condition.sql = inList(name, codes.view(), dialect, condition.parameters);
    return condition;
}

Condition sqlCondition(const AgencyCriterion& criterion, std::string_view column, Dialect dialect) {
    const std::string name = columnName(column);
    Condition condition;
    switch (criterion.kind) {
        case AgencyCriterion::Kind::Every:
            return condition;
        case AgencyCriterion::Kind::TableAgencies:
            condition.sql = name + " IN (" + std::string(kTableCodes) + ")";
            return condition;
        case AgencyCriterion::Kind::Picked:
            break;
    }
    const CodesView picked{criterion.codes, criterion.ends};
    if (criterion.allBut) return allButCondition(name, picked, criterion.others, dialect);
    if (!criterion.others) {
        if (picked.size() == 0) return condition;  // a pick of nothing covers everything
        condition.sql = inList(name, picked, dialect, condition.parameters);
        return condition;
    }
    requireOtherThanAlias(name);
    if (dialect == Dialect::PostgreSQL) {
        condition.sql = serverOthers(name, picked, condition.parameters);
    } else if (picked.size() > 0) {
        condition.sql = "(" + inList(name, picked, dialect, condition.parameters) + " OR " +
                        sqliteOthers(name) + ")";
    } else {
        condition.sql = "(" + sqliteOthers(name) + ")";
    }
    return condition;
}

Condition sqlCondition(const DateCriterion& criterion, std::string_view column, Dialect dialect) {
    const std::string name = columnName(column);
    const std::string value = dialect == Dialect::SQLite ? "?" : "CAST(? AS date)";
    Condition condition;
    std::vector<std::string> parts;
    if (criterion.start) {
        parts.push_back(name + " >= " + value);
        condition.parameters.emplace_back(*criterion.start);
    }
    if (criterion.end) {
        parts.push_back(name + " <= " + value);
        condition.parameters.emplace_back(*criterion.end);
    }
    condition.sql = join(parts, " AND ");
    return condition;
}

Condition sqlCondition(const RangeCriterion& criterion, std::string_view column, Dialect dialect) {
    const std::string name = columnName(column);
    Condition condition;
    std::vector<std::string> parts;
    auto bound = [&](std::string_view op, const std::string& text) {
        if (text.empty()) return;
        if (criterion.numeric) {
            parts.push_back(numberBound(name, op == ">=", text, dialect, condition.parameters));
        } else {
            parts.push_back(textBound(name, op, text, dialect, condition.parameters));
        }
    };
    bound(">=", criterion.start);
    bound("<=", criterion.end);
    condition.sql = join(parts, " AND ");
    return condition;
}

Condition allOf(std::vector<Condition> conditions) {
    Condition all;
    for (Condition& condition : conditions) {
        if (condition.empty()) continue;
        if (!all.sql.empty()) all.sql += " AND ";
        all.sql += condition.sql;
        for (Parameter& parameter : condition.parameters)
            all.parameters.push_back(std::move(parameter));
    }
    return all;
}

std::string isoDate(const CivilDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

}  // namespace ryx::criteria
