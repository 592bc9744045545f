// What the criteria tests share: a report screen of the four controls on a headless form over
// the sample database, set at random as a clerk would set them; the sample policies, and which
// of them the screen's criterion texts cover by what the texts say; codes and range texts that
// would break SQL were they spliced into it.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "ryx/criteria/sql_condition.h"
#include "ryx/headless/form.h"
#include "ryx/sqlite/sqlite_record_source.h"

namespace ryx::testing {

using namespace std::string_literals;
using headless::HCheckBox;
using headless::HListBox;

// Codes that would end a literal, a statement or a list, or start a comment, were they spliced
// into SQL; a zero byte; bytes that are not UTF-8; the empty code.
inline const std::vector<std::string> kHostileCodes = {
    "A'B",         "x\"y",     "a;b",   "--c", "';DROP TABLE Policies;--",
    "' OR '1'='1", "[d]",      "(e)",   "{f}", "g\\h",
    "%_",          "\"]",      "a\0b"s, "\0"s, "\xff\xfe",
    "\xc3(",       "\xc3\xa9", ""};
// Codes of policies whose agencies are not in the table.
inline const std::vector<std::string> kOutsideCodes = {"Z'1", "Z\0"s, "\xfe"};
// Ranges of texts with the same bytes at either end.
inline const std::vector<std::pair<std::string, std::string>> kHostileRanges = {
    {"'", "A'B"},     {"\0"s, "a\0c"s}, {"[", "{"},   {"--", ";"},
    {"\xc3\xa9", ""}, {"", "\"]"},      {"\xff", ""}, {"A", "\xc3("}};

struct Policy {
    int64_t number;
    std::string status;
    std::optional<std::string> agency;
    std::string commenced;  // yyyy-mm-dd
    bool inTable = false;   // of an agency of the table
};

// The agency table of the hostile tests: 150 plain codes, then the hostile ones; and the agency
// of each policy, numbered from 1: each code of the table, each outside code, then none. Only
// the policies whose agency the database `holds` can be selected.
struct HostileData {
    HostileData() {
        for (int i = 0; i < 150; ++i)
            table.push_back("N" + std::to_string(1000 + i));
        table.insert(table.end(), kHostileCodes.begin(), kHostileCodes.end());
        agencies.assign(table.begin(), table.end());
        agencies.insert(agencies.end(), kOutsideCodes.begin(), kOutsideCodes.end());
        agencies.emplace_back();
    }
    using Agency = std::optional<std::string>;
    std::vector<int64_t> policies(const std::function<bool(const Agency&)>& keep) const {
        std::vector<int64_t> numbers;
        for (size_t i = 0; i < agencies.size(); ++i)
            if ((!agencies[i] || holds(*agencies[i])) && keep(agencies[i]))
                numbers.push_back(static_cast<int64_t>(i + 1));
        return numbers;
    }
    // The policies an agency criterion covers: the picked codes (the table's but those listed,
    // for all but), or, with the others, an agency not in the table or none.
    std::vector<int64_t> picked(const criteria::AgencyCriterion& c) const {
        std::set<std::string> codes;
        for (size_t i = 0; i < c.size(); ++i)
            codes.emplace(c.code(i));
        const std::set<std::string> inTable(table.begin(), table.end());
        if (c.allBut) {
            std::set<std::string> kept;
            for (const std::string& code : inTable)
                if (!codes.count(code)) kept.insert(code);
            codes = std::move(kept);
        }
        return policies([&](const Agency& a) {
            return a ? codes.count(*a) || (c.others && !inTable.count(*a)) : c.others;
        });
    }
    // The policies whose agency lies in the range, byte by byte.
    std::vector<int64_t> inRange(const std::string& from, const std::string& to) const {
        return policies([&](const Agency& a) {
            return a && (from.empty() || *a >= from) && (to.empty() || *a <= to);
        });
    }

    std::vector<std::string> table;
    std::vector<Agency> agencies;
    std::function<bool(std::string_view)> holds = [](std::string_view) { return true; };
};

// A pick of these codes in this order, with or without the others.
inline criteria::AgencyCriterion pickOf(const std::vector<std::string>& codes, bool others) {
    criteria::AgencyCriterion c;
    c.kind = criteria::AgencyCriterion::Kind::Picked;
    c.others = others;
    for (const std::string& code : codes) {
        c.codes += code;
        c.ends.push_back(static_cast<uint32_t>(c.codes.size()));
    }
    return c;
}

// Agency tables, and the codes of their policies (numbered from 1), that the agencies not in the
// table must be read right over: null codes in either table (one null in a NOT IN list would
// select nothing), the code "*", empty codes, duplicates, codes that differ only in case or a
// blank, an empty table.
struct AgencyCodes {
    using Code = std::optional<std::string>;
    const char* what;
    std::vector<Code> table, policies;
};
inline const std::vector<AgencyCodes> kAwkwardAgencyCodes = {
    {"a null code in the table", {"A1", std::nullopt}, {"A1", "B2", std::nullopt}},
    {"null codes only", {std::nullopt, std::nullopt}, {std::nullopt, "A1"}},
    {"the code *", {"*", "A1"}, {"*", "A1", "B2"}},
    {"only *", {"*"}, {"*", "A1", std::nullopt}},
    {"empty codes", {"", "A1"}, {"", "A1", " ", std::nullopt}},
    {"an empty code outside", {"A1"}, {"", "A1"}},
    {"duplicates", {"A1", "A1", "B2", "B2"}, {"A1", "A1", "B2", "C3", "C3"}},
    {"case and blanks", {"ab", "C1 "}, {"AB", "ab", "C1", "C1 "}},
    {"an empty table", {}, {"A1", std::nullopt, ""}},
};

// The condition of the agencies not in the table as it used to be written, a subquery per
// policy: the rewritten conditions select the same sets.
inline std::string correlatedOthers(const std::string& column) {
    return "NOT EXISTS (SELECT 1 FROM (SELECT AgencyCd AS ryx_agency_code FROM AgMast WHERE "
           "AgencyCd <> '*') AS ryx_agency_table WHERE ryx_agency_table.ryx_agency_code = " +
           column + ")";
}

// The picks tried on each table: codes in it and outside it, and as many again as fill a list
// of one parameter.
inline std::vector<std::vector<std::string>> awkwardPicks(const AgencyCodes& data) {
    std::vector<std::string> few = {"B2", ""};
    for (const AgencyCodes::Code& code : data.table)
        if (code && *code != "*") few.push_back(*code);
    std::vector<std::string> many = few;
    for (size_t i = many.size(); i <= criteria::kMostListedCodes; ++i)
        many.push_back("Q" + std::to_string(i));
    return {{}, few, many};
}

// The policies a pick covers, with the others or without them; the table's agencies where
// `table`.
inline std::vector<int64_t> awkwardCovered(const AgencyCodes& data,
                                           const std::vector<std::string>& picked, bool others,
                                           bool table = false) {
    const std::set<std::string> codes(picked.begin(), picked.end());
    std::set<std::string> inTable;
    for (const AgencyCodes::Code& code : data.table)
        if (code && *code != "*") inTable.insert(*code);
    std::vector<int64_t> numbers;
    for (size_t i = 0; i < data.policies.size(); ++i) {
        const AgencyCodes::Code& code = data.policies[i];
        const bool outside = !code || !inTable.count(*code);
        if (table ? !outside : (code && codes.count(*code)) || (others && outside))
            numbers.push_back(static_cast<int64_t>(i + 1));
    }
    return numbers;
}

// Range ends a numeric range compares exactly, over values of each size: whole numbers beyond
// 32 bits, 2^53 and its neighbours, the ends of 64 bits, fractions, numbers only a numeric holds.
// A value is held by the columns that hold it exactly: 64-bit integers (`whole`), doubles
// (`real`), 32-bit integers (`small`); numerics hold them all.
struct ExactValue {
    const char* value;
    bool whole, real, small;
};
inline const std::vector<ExactValue> kExactValues = {
    {"-9223372036854775808", true, true, false},    // 1
    {"-9007199254740993", true, false, false},      // 2
    {"-1.5", false, true, false},                   // 3
    {"0", true, true, true},                        // 4
    {"0.1", false, false, false},                   // 5
    {"1000", true, true, true},                     // 6
    {"1000.5", false, true, false},                 // 7
    {"2147483647", true, true, true},               // 8
    {"9999999999", true, true, false},              // 9
    {"9007199254740992", true, true, false},        // 10
    {"9007199254740993", true, false, false},       // 11
    {"9223372036854775807", true, false, false},    // 12
    {"99999999999999999999", false, false, false},  // 13
    {"1e400", false, false, false},                 // 14
};
// Ranges, typed or set by the host, and the values (numbered from 1) that lie in each.
struct ExactRange {
    std::string start, end;
    std::vector<int64_t> values;
};
inline const std::vector<ExactRange> kExactRanges = {
    {"", "9999999999", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"9007199254740993", "9007199254740993", {11}},
    {"9007199254740992", "9007199254740992", {10}},
    {"-1.5", "1000.25", {3, 4, 5, 6}},
    {"0.1", "0.1", {5}},
    {"1 000.5", "1000.5,9", {7}},  // blanks skipped; a comma ends the number
    {"&H20000000000001", "", {11, 12, 13, 14}},
    {"9223372036854775807.5", "", {13, 14}},
    {"-9223372036854775808.5", "-9223372036854775808", {1}},
    {"9007199254740992.5", "", {11, 12, 13, 14}},
    {"99999999999999999999", "9.9999999999999999999E19", {13}},
    {"1E400", "", {14}},
    {"", "-1D400", {}},
    {"1" + std::string(200000, '0'), "", {}},
    {"", "1" + std::string(200000, '0'), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {"0." + std::string(20000, '0') + "1", "1000", {5, 6}},
    {"abc", "-0", {4}},
};
// The values of a range held by a column.
inline std::vector<int64_t> heldIn(const ExactRange& range, bool ExactValue::*held) {
    std::vector<int64_t> values;
    for (const int64_t v : range.values)
        if (!held || kExactValues[static_cast<size_t>(v - 1)].*held) values.push_back(v);
    return values;
}

// A million codes, C0000000 and every second one on, and which of 3,000 policies, numbered
// from 0 and of agency C(977 times their number), they pick.
inline std::pair<criteria::AgencyCriterion, std::vector<int64_t>> aMillionCodes() {
    std::vector<std::string> codes;
    char code[16];
    for (int i = 0; i < 1000000; ++i) {
        std::snprintf(code, sizeof code, "C%07d", 2 * i);
        codes.push_back(code);
    }
    std::vector<int64_t> picked;
    for (int64_t i = 0; i < 3000; ++i)
        if (i * 977 % 2 == 0 && i * 977 < 2000000) picked.push_back(i);
    return {pickOf(codes, false), picked};
}

inline std::string policiesWhere(const criteria::Condition& where) {
    return "SELECT PolicyNo FROM Policies" + (where.empty() ? "" : " WHERE " + where.sql) +
           " ORDER BY PolicyNo";
}

// The rows of a query's first column, as numbers, after binding the parameters in order.
inline std::vector<int64_t> sqliteRows(sqlite3* db, const std::string& sql,
                                       const std::vector<criteria::Parameter>& parameters) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db) + (": " + sql.substr(0, 500)));
    for (size_t i = 0; i < parameters.size(); ++i) {
        const int at = static_cast<int>(i + 1);
        if (const auto* text = std::get_if<std::string>(&parameters[i]))
            sqlite3_bind_text64(statement, at, text->data(), text->size(), SQLITE_STATIC,
                                SQLITE_UTF8);
        else if (const auto* number = std::get_if<double>(&parameters[i]))
            sqlite3_bind_double(statement, at, *number);
        else
            sqlite3_bind_text(statement, at,
                              criteria::isoDate(std::get<CivilDate>(parameters[i])).c_str(), -1,
                              SQLITE_TRANSIENT);
    }
    std::vector<int64_t> rows;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(sqlite3_column_int64(statement, 0));
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
    return rows;
}

// The sample policies, read once.
inline const std::vector<Policy>& samplePolicies() {
    static const std::vector<Policy> policies = [] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(RYX_SAMPLE_DATABASE, &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT PolicyNo, StatusCd, AgencyCd, Commenced, AgencyCd IN (SELECT "
                           "AgencyCd FROM AgMast WHERE AgencyCd <> '*') FROM Policies "
                           "ORDER BY PolicyNo",
                           -1, &q, nullptr);
        auto text = [&](int column) {
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(q, column)));
        };
        std::vector<Policy> read;
        while (sqlite3_step(q) == SQLITE_ROW) {
            Policy p{sqlite3_column_int64(q, 0), text(1), std::nullopt, text(3),
                     sqlite3_column_int(q, 4) == 1};
            if (sqlite3_column_type(q, 2) != SQLITE_NULL) p.agency = text(2);
            read.push_back(std::move(p));
        }
        sqlite3_finalize(q);
        sqlite3_close(db);
        return read;
    }();
    return policies;
}

// What the host reads from a screen, in the syntaxes the controls are set to.
struct CriterionTexts {
    std::string statuses;
    std::string agencies;
    Variant start, end;
    std::string from, to;
    bool numeric;  // the range is of policy numbers, else of agency codes (as branches)
};

// The items of a formula list, ["A","B""C"]: A and B"C.
inline std::vector<std::string> formulaItems(std::string_view text) {
    std::vector<std::string> items;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] != '"') continue;
        std::string item;
        for (++i; i < text.size(); ++i) {
            if (text[i] == '"' && (i + 1 >= text.size() || text[i + 1] != '"')) break;
            if (text[i] == '"') ++i;
            item += text[i];
        }
        items.push_back(item);
    }
    return items;
}

// "Date( 2001,05,15)" or "15/05/2001" as "2001-05-15"; nothing for a blank date.
inline std::optional<std::string> isoOf(const Variant& date) {
    if (date.isEmpty()) return std::nullopt;
    const std::string t = date.toString();
    if (t.starts_with("Date( "))
        return t.substr(6, 4) + "-" + t.substr(11, 2) + "-" + t.substr(14, 2);
    return t.substr(6, 4) + "-" + t.substr(3, 2) + "-" + t.substr(0, 2);
}

// The four controls over the sample database (or the database `agencyDatabase` that `sources`
// reads), today being 15 August 2001.
class ReportScreen {
  public:
    explicit ReportScreen(headless::RecordSourceFactory sources = sqlite::makeRecordSource,
                          const std::string& agencyDatabase = RYX_SAMPLE_DATABASE) {
        form.setToday({2001, 8, 15});
        form.setRecordSourceFactory(std::move(sources));
        statuses = &form.add<RYXPolicyStatus>("PolicyStatus1");
        agencies = &form.add<RYXAgencySelection>("AgencySelection1", 2820, 1740);
        dates = &form.add<RYXDateRange>("DateRange1");
        range = &form.add<RYXRangeSelector>("RangeSelector1");
        agencies->setDatabaseName(agencyDatabase);
    }

    // Picks, modes, dates and ranges as a clerk might leave them, in either syntax.
    void shuffle(std::mt19937& random) {
        auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
        auto below = [&](size_t n) { return static_cast<int32_t>(random() % n); };

        auto& statusList = form.site("PolicyStatus1").child<HListBox>("LstPolicyStatus");
        if (chance(20)) form.click(form.site("PolicyStatus1").child<HCheckBox>("ChkAll"));
        for (int clicks = below(5); clicks > 0; --clicks)
            form.clickRow(statusList, below(8));
        statuses->setCrystalStyle(chance(50));

        auto& agencyList = form.site("AgencySelection1").child<HListBox>("LstAgMast");
        const int mode = below(10);
        if (mode < 2)  // All Agencies or Your Agencies
            form.click(form.site("AgencySelection1").child<HCheckBox>("chkAgmast", mode));
        const size_t counts[] = {0, 1, 2, 3, 5, 40, 150, 300};
        for (size_t clicks = counts[below(std::size(counts))]; clicks > 0; --clicks)
            form.clickRow(agencyList, below(static_cast<size_t>(agencyList.listCount())));
        agencies->setCrystalStyle(chance(50));

        dates->setDateStyle(below(4));
        dates->setAllowBlank(below(4));
        for (uint8_t box = 0; box < 2; ++box) {
            const int how = below(4);
            char date[40];  // room for any three numbers
            std::snprintf(date, sizeof date, "%02d/%02d/%04d", 1 + below(28), 1 + below(12),
                          1994 + below(27));
            if (how == 1) (box == 0 ? dates->setStartDate(date) : dates->setEndDate(date));
            if (how == 2) {  // typed, maybe half, and not left
                form.setFocus(form.site("DateRange1").child<headless::HMaskedEdit>("MskDate", box));
                form.type(std::string_view(date).substr(0, 1 + below(10)));
            }
        }
        dates->ImageClick = chance(10);
        dates->setCrystalStyle(chance(50));

        range->setControlType(chance(50) ? "policyno" : "branchno");
        const bool numeric = range->comparesAsNumbers();
        auto rangeText = [&] {
            if (chance(30)) return std::string();
            if (numeric) return std::to_string(1000001 + below(100000));
            static const char* const kBranches[] = {"AH", "BG5", "HY", "KC8440", "M", "PN9", "Z"};
            return std::string(kBranches[below(std::size(kBranches))]);
        };
        range->setStartText(rangeText());
        if (numeric && chance(70) && !range->StartText().empty())
            range->setEndText(std::to_string(std::stoll(range->StartText()) + below(5000)));
        else
            range->setEndText(rangeText());
    }

    // The structured criteria, read first, as one condition on the sample's columns.
    criteria::Condition condition(criteria::Dialect dialect) const {
        using criteria::criterionOf;
        using criteria::sqlCondition;
        return criteria::allOf(
            {sqlCondition(criterionOf(*statuses), "StatusCd", dialect),
             sqlCondition(criterionOf(*agencies), "AgencyCd", dialect),
             sqlCondition(criterionOf(*dates), "Commenced", dialect),
             sqlCondition(criterionOf(*range), range->comparesAsNumbers() ? "PolicyNo" : "AgencyCd",
                          dialect)});
    }

    CriterionTexts texts() {
        return {statuses->ReturnedText(),  agencies->ReturnedText(), dates->StartDate(),
                dates->EndDate(),          range->StartText(),       range->EndText(),
                range->comparesAsNumbers()};
    }

    headless::Form form;
    RYXPolicyStatus* statuses;
    RYXAgencySelection* agencies;
    RYXDateRange* dates;
    RYXRangeSelector* range;
};

// The sample policies the texts cover, in number order, by what the texts say.
inline std::vector<int64_t> coveredPolicies(const CriterionTexts& t) {
    std::vector<std::string> statuses, codes;
    if (t.statuses.starts_with("[")) {
        statuses = formulaItems(t.statuses);
    } else if (t.statuses != "+") {
        for (size_t i = 0; i < t.statuses.size(); i += 2)
            statuses.push_back(t.statuses.substr(i, 1));  // I,F
    }
    if (t.agencies.starts_with("[")) {
        codes = formulaItems(t.agencies);
    } else if (t.agencies != "+" && t.agencies != "-") {
        size_t i = 0;
        if (t.agencies.starts_with("*")) codes.push_back("*"), i = 1;
        for (; i < t.agencies.size(); i += 6)  // the sample's codes have six characters
            codes.push_back(t.agencies.substr(i, 6));
    }
    const std::unordered_set<std::string> agencies(codes.begin(), codes.end());
    const auto from = isoOf(t.start), to = isoOf(t.end);
    auto covers = [&](const Policy& p) {
        if (!statuses.empty() &&
            std::find(statuses.begin(), statuses.end(), p.status) == statuses.end())
            return false;
        if (t.agencies == "-" && !p.inTable) return false;
        if (!agencies.empty() && !(p.agency && agencies.count(*p.agency)) &&
            !(!p.inTable && agencies.count("*")))
            return false;
        if ((from && p.commenced < *from) || (to && p.commenced > *to)) return false;
        if (t.numeric) {
            const auto n = static_cast<double>(p.number);
            return (t.from.empty() || n >= leadingNumber(t.from)) &&
                   (t.to.empty() || n <= leadingNumber(t.to));
        }
        if (t.from.empty() && t.to.empty()) return true;
        return p.agency && (t.from.empty() || *p.agency >= t.from) &&
               (t.to.empty() || *p.agency <= t.to);
    };
    std::vector<int64_t> numbers;
    for (const Policy& p : samplePolicies())
        if (covers(p)) numbers.push_back(p.number);
    return numbers;
}

// Three hundred random screens: the policies that `select` gives for each screen's condition
// are those its criterion texts cover. Returns how many conditions hold `longList`, the mark
// of a list of codes in one parameter, and how many select nothing.
template <class Select>
std::pair<int, int> checkRandomScreens(unsigned seed, criteria::Dialect dialect,
                                       std::string_view longList, Select select) {
    std::mt19937 random(seed);
    int longLists = 0, empty = 0;
    for (int i = 0; i < 300; ++i) {
        ReportScreen screen;
        screen.shuffle(random);
        const criteria::Condition where = screen.condition(dialect);
        const CriterionTexts t = screen.texts();
        SCOPED_TRACE("screen " + std::to_string(i) + ": " + t.statuses + " " + t.agencies + " " +
                     t.start.describe() + " " + t.end.describe() + " [" + t.from + "," + t.to +
                     "] " + where.sql.substr(0, 300));
        const std::vector<int64_t> rows = select(policiesWhere(where), where.parameters);
        EXPECT_EQ(rows, coveredPolicies(t));
        if (::testing::Test::HasFailure()) break;
        longLists += where.sql.find(longList) != std::string::npos;
        empty += rows.empty();
    }
    return {longLists, empty};
}

}  // namespace ryx::testing
