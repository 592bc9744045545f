/*
 * Builds a headless form from a criteria set, applies the set's choices to it, and answers a
 * report's questions about the result. The constructor runs first: it creates one control per
 * named choice and applies the set in one pass. It records the agency codes the table no longer
 * has, so that requireAgencies can warn or stop later. When no database is given, agency choices
 * are kept as plain data, and agencyCriterion turns them into a criterion instead. A criteria-set
 * InvalidValueError becomes a SetFault.
 */
#include "criteria_screen.h"

#include <iostream>

#include "ryx/date_text.h"
#include "ryx/errors.h"
#include "ryx/headless/widgets.h"
#include "ryx/sources/database_record_source.h"

using namespace ryx;

namespace {

std::string_view typeOf(const criteria::ControlChoice& choice) {
    // choice.index() is the position of the variant's alternative, so these names must follow the
    // order of ControlChoice's alternatives.
    constexpr std::string_view kTypes[] = {"RYXPolicyStatus", "RYXAgencySelection", "RYXDateRange",
                                           "RYXRangeSelector"};
    return kTypes[choice.index()];
}

}  // namespace

criteria::CriteriaSet readSet(const std::string& file) {
    try {
        return criteria::readCriteriaSetFile(file);
    } catch (const InvalidValueError& e) {
        throw SetFault(e.what());
    }
}

CriteriaScreen::CriteriaScreen(const criteria::CriteriaSet& set, const std::string& database,
                               std::optional<CivilDate> today)
    : set_(set) {
    if (today) form_.setToday(*today);
    form_.setRecordSourceFactory(sources::makeRecordSource);
    criteria::CriteriaSet applied;
    for (const auto& [name, choice] : set.controls) {
        const auto* agencies = std::get_if<criteria::AgencyChoice>(&choice);
        // Without a table, an agency choice gets no control: it is held in agencyChoices_ with a
        // null entry in controls_, and it stays out of the applied set.
        if (agencies && database.empty()) {
            agencyChoices_.emplace(name, *agencies);
            controls_.push_back({name, nullptr});
            continue;
        }
        applied.controls.emplace(name, choice);
        HostedControl* control = form_.create(typeOf(choice), name, 3000, 1800);
        // Properties are initialised before applyCriteria, so the set's values overwrite the
        // defaults rather than the reverse.
        control->InitProperties();
        criteria::NamedControl named{name, control};
        if (auto* agencies = dynamic_cast<RYXAgencySelection*>(control)) {
            if (!database.empty()) agencies->setDatabaseName(database);
            named.agencyList = &form_.site(name).child<headless::HListBox>("LstAgMast");
        }
        controls_.push_back(named);
    }
    std::vector<criteria::NamedControl> targets;
    // Kept agency choices have no control, so they are left out of the targets.
    for (const criteria::NamedControl& c : controls_)
        if (c.control) targets.push_back(c);
    try {
        const criteria::ApplyReport report = criteria::applyCriteria(applied, targets);
        missing_ = report.missingCodes;
        // This is computed from the applied set only, so agency choices kept without a control
        // never count as missing.
        allMissing_ = criteria::allPicksMissing(applied, report);
    } catch (const InvalidValueError& e) {
        throw SetFault(e.what());
    }
}

void CriteriaScreen::requireAgencies(bool strict) const {
    // Every missing code is warned of before any throw, so the message below can name just the
    // first ten.
    for (const std::string& code : missing_)
        std::cerr << "ryx-report: warning: agency code no longer in the table, left out: " << code
                  << "\n";
    if (!allMissing_.empty()) {
        const std::string& name = allMissing_.front();
        const auto& picked = std::get<criteria::AgencyChoice>(set_.controls.at(name)).codes;
        constexpr size_t kNamed = 10;  // the warnings above name every one
        std::string codes;
        // For example, 13 picked codes give the first ten, then " and 3 more".
        for (size_t i = 0; i < std::min(picked.size(), kNamed); ++i)
            codes += (i == 0 ? "" : ", ") + picked[i];
        if (picked.size() > kNamed)
            codes += " and " + std::to_string(picked.size() - kNamed) + " more";
        throw MissingAgencies("none of the agencies that " + name + " picks (" + codes +
                              ") is in the table any more, and a pick of none covers every "
                              "agency (or the others alone): nothing is written");
    }
    if (strict && !missing_.empty())
        throw MissingAgencies(std::to_string(missing_.size()) +
                              (missing_.size() == 1 ? " agency code is" : " agency codes are") +
                              " no longer in the table (--strict): nothing is written");
}

HostedControl& CriteriaScreen::onlyOf(std::string_view type) const {
    HostedControl* found = nullptr;
    for (const criteria::NamedControl& c : controls_) {
        if (!c.control || c.control->typeName() != type) continue;
        // Null entries are skipped, so a kept agency choice never counts toward the type.
        if (found)
            throw SetFault("the report takes one " + std::string(type) +
                           ", and the criteria set has several");
        found = c.control;
    }
    if (!found)
        throw SetFault("the report needs a " + std::string(type) +
                       ", and the criteria set has none");
    return *found;
}

criteria::AgencyCriterion CriteriaScreen::agencyCriterion(const std::string& name) const {
    // at() throws std::out_of_range for a name that was not kept without a control.
    const criteria::AgencyChoice& choice = agencyChoices_.at(name);
    using Kind = criteria::AgencyChoice::Kind;
    criteria::AgencyCriterion c;
    if (choice.kind == Kind::AllBut || choice.kind == Kind::TableBut)
        throw SetFault("controls." + name +
                       " lists the agencies left out, which needs the agency table: "
                       "give --database");
    if (choice.kind == Kind::Table) c.kind = criteria::AgencyCriterion::Kind::TableAgencies;
    // A pick of nothing, with no others, keeps the default kind.
    if (choice.kind != Kind::Picked || (choice.codes.empty() && !choice.others)) return c;
    c.kind = criteria::AgencyCriterion::Kind::Picked;
    c.others = choice.others;
    for (const std::string& code : choice.codes) {
        c.codes += code;
        // ends holds the end offset of each code in the joined text: "AB" and "CDE" give "ABCDE"
        // and {2, 5}.
        c.ends.push_back(static_cast<uint32_t>(c.codes.size()));
    }
    return c;
}

CivilDate dayOf(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char rest = 0;
    // A result of 3 means %c found nothing after the day. For example, "2002-1-150" is ten
    // characters long, but %c reads the trailing "0", giving 4, so it is refused. The check y <
    // 1000 keeps the year to four digits.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &rest) != 3 ||
        y < 1000 || m < 1 || m > 12 || d < 1 || d > d_DaysInMonth(m, y))
        throw InvalidValueError("\"" + text + "\" is no day written yyyy-mm-dd");
    return {y, m, d};
}
