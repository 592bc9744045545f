/*
 * Builds the JSON that `ryx-report sql` prints. Each control of a criteria screen becomes a
 * Condition on a column, taken from `columns` or from a default for its type, together with a
 * summary used as its heading. allOf joins the conditions, and the joined SQL, its parameters and
 * the headings are dumped as indented JSON. columnMap parses the option text that conditionJson
 * then takes as `columns`.
 */
#include "sql_command.h"

#include <nlohmann/json.hpp>

#include "ryx/criteria/summary.h"
#include "ryx/errors.h"

using namespace ryx;
using namespace ryx::criteria;
using nlohmann::json;

namespace {

// Any type not listed here, RYXRangeSelector among them, defaults to "PolicyNo".
std::string defaultColumn(std::string_view type) {
    if (type == "RYXPolicyStatus") return "StatusCd";
    if (type == "RYXAgencySelection") return "AgencyCd";
    if (type == "RYXDateRange") return "Commenced";
    return "PolicyNo";
}

struct Criterion {
    Condition condition;
    std::string heading;
};

// The condition and the heading both come from the one criterionOf value, so the SQL and its
// summary describe the same criterion.
template <class C>
Criterion criterion(const C& control, const std::string& column, Dialect dialect) {
    const auto value = criterionOf(control);
    return {sqlCondition(value, column, dialect), summary(value)};
}

// Each known type is tried in turn, and anything left must be an RYXRangeSelector. Otherwise the
// reference dynamic_cast throws std::bad_cast.
Criterion criterionOfControl(HostedControl& control, const std::string& column, Dialect dialect) {
    if (auto* c = dynamic_cast<RYXPolicyStatus*>(&control)) return criterion(*c, column, dialect);
    if (auto* c = dynamic_cast<RYXAgencySelection*>(&control))
        return criterion(*c, column, dialect);
    if (auto* c = dynamic_cast<RYXDateRange*>(&control)) {
        c->StartDate();  // read as a host reads them before a report
        c->EndDate();
        return criterion(*c, column, dialect);
    }
    return criterion(dynamic_cast<RYXRangeSelector&>(control), column, dialect);
}

}  // namespace

json parameterJson(const Parameter& p) {
    if (const auto* text = std::get_if<std::string>(&p))
        return {{"type", "text"}, {"value", *text}};
    if (const auto* number = std::get_if<double>(&p))
        return {{"type", "number"}, {"value", *number}};
    return {{"type", "date"}, {"value", isoDate(std::get<CivilDate>(p))}};
}

std::string conditionJson(const CriteriaScreen& screen, Dialect dialect,
                          const std::map<std::string, std::string>& columns) {
    std::vector<Condition> conditions;
    json heading = json::array();
    for (const NamedControl& named : screen.controls()) {
        // An unmapped entry without a control takes the agency selection's default column,
        // matching how such an entry is turned into a condition below.
        const auto mapped = columns.find(named.name);
        const std::string column =
            mapped != columns.end()
                ? mapped->second
                : defaultColumn(named.control ? named.control->typeName() : "RYXAgencySelection");
        Criterion c;
        if (named.control) {
            c = criterionOfControl(*named.control, column, dialect);
        } else {
            // An entry without a control gets its criterion from the screen's agency criterion
            // under that entry's name.
            const AgencyCriterion agencies = screen.agencyCriterion(named.name);
            c = {sqlCondition(agencies, column, dialect), summary(agencies)};
        }
        conditions.push_back(std::move(c.condition));
        // The heading keeps one summary per control, in screen order, beside the single joined
        // condition.
        heading.push_back(c.heading);
    }
    // A map entry naming no control is an error rather than being ignored, so a misspelled name
    // such as PolicyStatus 1 fails the command.
    for (const auto& mapped : columns)
        if (std::none_of(screen.controls().begin(), screen.controls().end(),
                         [&](const NamedControl& c) { return c.name == mapped.first; }))
            throw InvalidValueError("--column-map names \"" + mapped.first +
                                    "\", which is no control of the criteria set");
    const Condition where = allOf(std::move(conditions));
    json parameters = json::array();
    for (const Parameter& p : where.parameters)
        parameters.push_back(parameterJson(p));
    const json out = {{"dialect", dialect == Dialect::SQLite ? "sqlite" : "postgresql"},
                      {"sql", where.sql},
                      {"parameters", parameters},
                      {"heading", heading}};
    // dump throws json::exception, for instance on text that is not valid UTF-8, and this is
    // reported as an InvalidValueError.
    try {
        return out.dump(2) + "\n";
    } catch (const json::exception& e) {
        throw InvalidValueError(std::string("the condition cannot be written as JSON: ") +
                                e.what());
    }
}

std::map<std::string, std::string> columnMap(const std::string& text) {
    std::map<std::string, std::string> columns;
    size_t at = 0;
    // Using `<=` lets an empty last pair be seen. "a=b," yields an empty pair after the comma and
    // throws, and an empty text throws the same way.
    while (at <= text.size()) {
        const size_t end = std::min(text.find(',', at), text.size());
        const std::string pair = text.substr(at, end - at);
        const size_t equals = pair.find('=');
        // The first '=' splits the pair, so "A=x=y" maps A to "x=y". An empty control name or an
        // empty column is refused.
        if (equals == std::string::npos || equals == 0 || equals + 1 == pair.size())
            throw InvalidValueError("--column-map: \"" + pair +
                                    "\" is not CONTROL=COLUMN (PolicyStatus1=p.StatusCd)");
        // A repeated control name keeps its last column.
        columns[pair.substr(0, equals)] = pair.substr(equals + 1);
        // After the last pair, end is text.size(), so `at` exceeds it and the loop stops.
        at = end + 1;
    }
    return columns;
}
