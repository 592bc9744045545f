// Criteria sets taken from controls and given to them. Applying checks every choice against its
// control before it changes any, so that a set that cannot be applied leaves the screen as it
// was.
#include <algorithm>
#include <functional>
#include <unordered_map>

#include "ryx/criteria/criteria_set.h"
#include "ryx/date_text.h"
#include "ryx/errors.h"

namespace ryx::criteria {
namespace {

// "*   Others" is row 0 of the agency list; each agency row starts with its code and two
// blanks.
constexpr std::string_view kCodeEnd = "  ";

// Keeps only the codes of the picked statuses, in the control's order; statusChange later checks
// each against RYXPolicyStatus::statuses() before setting them back.
StatusChoice captured(const RYXPolicyStatus& control) {
    StatusChoice c;
    for (const RYXPolicyStatus::Status& status : control.pickedStatuses())
        c.codes.emplace_back(status.code);
    return c;
}

// As the criterion names the agencies: while more than half are picked, by those left out, so
// that the set, like the screen's criterion, takes in agencies added to the table later.
AgencyChoice captured(const RYXAgencySelection& control) {
    const RYXAgencySelection::Choice choice = control.choiceAllBut();
    AgencyChoice c;
    using Kind = RYXAgencySelection::Choice::Kind;
    // Every and TableAgencies carry over directly. Otherwise allBut chooses between a list of
    // picked codes and a list of left-out ones, and others decides whether the left-out list is
    // read against all agencies (AllBut) or against the table's alone (TableBut). For example,
    // allBut true with others false gives TableBut.
    c.kind = choice.kind == Kind::Every           ? AgencyChoice::Kind::Every
             : choice.kind == Kind::TableAgencies ? AgencyChoice::Kind::Table
             : !choice.allBut                     ? AgencyChoice::Kind::Picked
             : choice.others                      ? AgencyChoice::Kind::AllBut
                                                  : AgencyChoice::Kind::TableBut;
    // For AllBut and TableBut the others row is part of the kind, so the flag is kept only for
    // Picked, where it says whether "*   Others" is picked besides the codes.
    c.others = choice.others && !choice.allBut;
    // The codes are the ones choiceAllBut names: the picked ones for Picked, the left-out ones for
    // AllBut and TableBut.
    for (size_t i = 0; i < choice.size(); ++i)
        c.codes.emplace_back(choice.code(i));
    return c;
}

DateChoice captured(const RYXDateRange& control) {
    DateChoice c;
    // The month is kept even without a preset; dateChange sets it back only together with a
    // preset.
    c.financialYearStart = control.FinancialYearStart();
    c.preset = control.selectedPeriod();
    // With a preset, only the preset is kept, not the dates it gave at capture time.
    if (c.preset) return c;
    // Without a preset, the dates of the preview are kept as they stand.
    const RYXDateRange::Period period = control.previewPeriod();
    c.start = period.start;
    c.end = period.end;
    return c;
}

RangeChoice captured(const RYXRangeSelector& control) {
    // The range is kept as the control's type and its two texts; their order is checked only when
    // the set is applied.
    return {control.ControlType(), control.StartText(), control.EndText()};
}

// Every refusal comes through here before any Change runs, so a refused set changes no control.
[[noreturn]] void refuse(const std::string& where, const std::string& why) {
    throw InvalidValueError("the criteria set cannot be applied: " + where + " " + why);
}

// A change checked against its control, to be made once every control has been checked.
using Change = std::function<void()>;

// Every code is looked up before the change is returned. An empty list passes unchecked and is
// handed to setPickedStatuses as it is. A bad code is named by its place, such as
// "controls.status.statuses[1]".
Change statusChange(const StatusChoice& c, RYXPolicyStatus& control, const std::string& where) {
    const auto statuses = RYXPolicyStatus::statuses();
    for (size_t i = 0; i < c.codes.size(); ++i)
        if (std::none_of(statuses.begin(), statuses.end(),
                         [&](const RYXPolicyStatus::Status& s) { return s.code == c.codes[i]; }))
            refuse(where + ".statuses[" + std::to_string(i) + "]",
                   "\"" + c.codes[i] + "\" is no policy status code");
    // The change holds references to the choice and the control, so it must run while both still
    // exist, as it does inside applyCriteria.
    return [&c, &control] { control.setPickedStatuses(c.codes); };
}

// The code of each agency row of the list, from 1, as the row's text begins with it.
std::unordered_map<std::string, std::vector<int32_t>> rowsByCode(const ListBox& list) {
    // A code can stand on several rows, so each code maps to all of them; row 0, the others row,
    // is skipped.
    std::unordered_map<std::string, std::vector<int32_t>> rows;
    for (int32_t row = 1; row < list.listCount(); ++row) {
        const std::string text = list.list(row);
        // The code ends at the first two blanks, and a row without them is a code alone: "AH1300
        // Main office" gives "AH1300".
        const size_t end =
            text.rfind(kCodeEnd) == std::string::npos ? text.size() : text.find(kCodeEnd);
        rows[text.substr(0, end)].push_back(row);
    }
    return rows;
}

Change agencyChange(const AgencyChoice& c, const NamedControl& target, const std::string& where,
                    ApplyReport& report) {
    // The cast relies on applyCriteria having matched the control's type name first.
    auto& control = static_cast<RYXAgencySelection&>(*target.control);
    // The codes are looked up in the whole table: a fill in the background ends first.
    control.finishFill();
    using Kind = AgencyChoice::Kind;
    // Every and Table are set through the default setting alone, so they need neither the agency
    // list nor any code.
    if (c.kind == Kind::Every) return [&control] { control.setDefaultSetting(Variant("+")); };
    if (c.kind == Kind::Table) return [&control] { control.setDefaultSetting(Variant("-")); };
    // The row-by-row kinds need the list box; a control without one is refused before anything
    // changes.
    if (!target.agencyList)
        refuse(where + ".codes", "needs the agency list of control " + target.name);
    ListBox& list = *target.agencyList;
    const auto byCode = rowsByCode(list);
    const bool allBut = c.kind == Kind::AllBut || c.kind == Kind::TableBut;
    // One flag per row: all set for AllBut and TableBut, where the codes name rows to clear, and
    // none set for Picked, where the codes name rows to set.
    std::vector<uint8_t> pick(static_cast<size_t>(list.listCount()), allBut);
    // Row 0 is "*   Others": picked for AllBut, never for TableBut, and for Picked only when
    // others is set.
    if (!pick.empty()) pick[0] = c.kind == Kind::AllBut || (c.kind == Kind::Picked && c.others);
    for (const std::string& code : c.codes) {
        const auto found = byCode.find(code);
        // A code not found in the list is reported rather than refused, so the rest of the set
        // still applies.
        if (found == byCode.end()) {
            report.missingCodes.push_back(target.name + ": " + code);
            continue;
        }
        for (int32_t row : found->second)
            pick[static_cast<size_t>(row)] = c.kind == Kind::Picked;
    }
    // pick is moved into the change, while list and control are held by reference and must still
    // exist when it runs.
    return [&control, &list, pick = std::move(pick)] {
        // "*" picks the others alone; the rows are then set as the set states them.
        control.setDefaultSetting(Variant("*"));
        // Only rows whose selection differs from the flag are touched.
        for (size_t row = 0; row < pick.size(); ++row)
            if (list.selected(static_cast<int32_t>(row)) != (pick[row] != 0))
                list.setSelected(static_cast<int32_t>(row), pick[row] != 0);
    };
}

Change dateChange(const DateChoice& c, RYXDateRange& control, const std::string& where) {
    // Without a preset, the captured dates are set as they are: calendar 0 takes the start,
    // calendar 1 the end.
    if (!c.preset)
        return [&c, &control] {
            control.setCalendarDate(0, c.start);
            control.setCalendarDate(1, c.end);
        };
    // A set need not come from JSON, so the month is checked again here.
    if (c.financialYearStart < 1 || c.financialYearStart > 12)
        refuse(where + ".financialYearStart", "is not a month from 1 to 12");
    // where is "controls." followed by the name, so substr(9) drops those nine characters:
    // "controls.period" gives "period".
    if (const std::string why = control.periodRefusal(*c.preset, c.financialYearStart);
        !why.empty())
        refuse(where + ".preset", "is refused by control " + where.substr(9) + ": " + why);
    return [&c, &control] {
        // The month is set before the period is selected, the same pair periodRefusal accepted.
        control.setFinancialYearStart(c.financialYearStart);
        control.SelectPeriod(*c.preset);
    };
}

Change rangeChange(const RangeChoice& c, RYXRangeSelector& control, const std::string& where) {
    // The end is checked against the start under the choice's own kind, not the control's current
    // type.
    if (!RYXRangeSelector::takesEnd(c.kind, c.start, c.end))
        refuse(where + ".end", "\"" + c.end + "\" lies below the start \"" + c.start + "\"");
    return [&c, &control] {
        // The type is set first, so the texts land under the kind they were checked against.
        control.setControlType(c.kind);
        control.setStartText(c.start);
        control.setEndText(c.end);
    };
}

}  // namespace

// The four types are tried in turn; any other control makes the whole capture fail rather than be
// left out.
CriteriaSet captureCriteria(const std::vector<NamedControl>& controls) {
    CriteriaSet set;
    for (const NamedControl& named : controls) {
        const HostedControl* control = named.control;
        if (const auto* c = dynamic_cast<const RYXPolicyStatus*>(control))
            set.controls.emplace(named.name, captured(*c));
        else if (const auto* c = dynamic_cast<const RYXAgencySelection*>(control))
            set.controls.emplace(named.name, captured(*c));
        else if (const auto* c = dynamic_cast<const RYXDateRange*>(control))
            set.controls.emplace(named.name, captured(*c));
        else if (const auto* c = dynamic_cast<const RYXRangeSelector*>(control))
            set.controls.emplace(named.name, captured(*c));
        else
            throw InvalidValueError("control " + named.name + " is none of the four controls");
    }
    return set;
}

// Works in two passes. The first checks every entry and builds one Change for each; the second
// runs them. So a single refusal anywhere leaves every control as it was, while missing agency
// codes are only collected in the report.
ApplyReport applyCriteria(const CriteriaSet& set, const std::vector<NamedControl>& controls) {
    ApplyReport report;
    std::vector<Change> changes;
    for (const auto& entry : set.controls) {
        const std::string& name = entry.first;
        const ControlChoice& choice = entry.second;
        const std::string where = "controls." + name;
        // The first control of that name is taken; a name with no control, or with a null one, is
        // refused.
        const auto target = std::find_if(controls.begin(), controls.end(),
                                         [&](const NamedControl& c) { return c.name == name; });
        if (target == controls.end() || !target->control)
            refuse(where, "names no control of this screen");
        HostedControl* control = target->control;
        // The type name each kind of choice belongs to, compared with the control's own so that
        // the casts below meet the right type.
        const std::string_view wanted = std::visit(
            [](const auto& c) -> std::string_view {
                using C = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<C, StatusChoice>) return "RYXPolicyStatus";
                if constexpr (std::is_same_v<C, AgencyChoice>) return "RYXAgencySelection";
                if constexpr (std::is_same_v<C, DateChoice>) return "RYXDateRange";
                return "RYXRangeSelector";
            },
            choice);
        // A date choice named for a range selector, for example, fails as "controls.x.type is
        // RYXDateRange, but control x is a RYXRangeSelector".
        if (control->typeName() != wanted)
            refuse(where + ".type", "is " + std::string(wanted) + ", but control " + name +
                                        " is a " + std::string(control->typeName()));
        if (const auto* c = std::get_if<StatusChoice>(&choice))
            changes.push_back(statusChange(*c, static_cast<RYXPolicyStatus&>(*control), where));
        else if (const auto* c = std::get_if<AgencyChoice>(&choice))
            changes.push_back(agencyChange(*c, *target, where, report));
        else if (const auto* c = std::get_if<DateChoice>(&choice))
            changes.push_back(dateChange(*c, static_cast<RYXDateRange&>(*control), where));
        else
            changes.push_back(rangeChange(std::get<RangeChoice>(choice),
                                          static_cast<RYXRangeSelector&>(*control), where));
    }
    // Reached only when every entry has passed its checks.
    for (const Change& change : changes)
        change();
    return report;
}

}  // namespace ryx::criteria
