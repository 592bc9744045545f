/// \file
/// Criteria sets: what each control of a report screen states, saved by control name as one
/// JSON document and applied to the controls of another screen on another day.
///
/// ```
///   {"format": "ryx-criteria/1",
///    "controls": {
///      "PolicyStatus1":    {"type": "RYXPolicyStatus", "statuses": ["I", "F"]},
///      "AgencySelection1": {"type": "RYXAgencySelection", "agencies": "picked",
///                           "codes": ["AH2944", "AH3605"], "others": true},
///      "DateRange1":       {"type": "RYXDateRange", "preset": "lastMonth",
///                           "financialYearStart": 4},
///      "RangeSelector1":   {"type": "RYXRangeSelector", "kind": "policyno",
///                           "start": "1000100", "end": "1050000"}}}
/// ```
///
/// A set states the choice, never a criterion text: the same set gives both syntaxes and the
/// SQL of any dialect. A preset period is kept by its name, so "last month" saved in May means
/// April when applied in May and May when applied in June.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ryx/agency_selection.h"
#include "ryx/criteria_export.h"
#include "ryx/date_range.h"
#include "ryx/policy_status.h"
#include "ryx/range_selector.h"

namespace ryx::criteria {

/// The value of a criteria set's "format" key.
inline constexpr std::string_view kCriteriaSetFormat = "ryx-criteria/1";
/// The largest criteria set that is read: a million agency codes take about 12 MB.
inline constexpr size_t kMaxCriteriaSetBytes = size_t{32} << 20;
/// The deepest nesting of arrays and objects that is read; a set needs four levels.
inline constexpr int kMaxCriteriaSetDepth = 16;

/// The policy statuses: the codes picked, in list order, or every status when none is.
struct StatusChoice {
    std::vector<std::string> codes;  ///< "I", "F", ...; empty for every status
    bool operator==(const StatusChoice&) const = default;  ///< the same statuses
};

/// The agencies.
struct AgencyChoice {
    /// Which choice it is.
    enum class Kind : uint8_t {
        Every,   ///< every agency, the others included ("all")
        Table,   ///< the agencies of the table ("table")
        Picked,  ///< the codes below, and the others when `others` ("picked", "others")
        AllBut,  ///< every agency, the others included, but the codes below ("allBut")
        /// the agencies of the table but the codes below, the others left out ("tableBut")
        TableBut,
    };
    Kind kind = Kind::Every;         ///< the choice
    bool others = false;             ///< Picked: the agencies not in the table too
    std::vector<std::string> codes;  ///< Picked: the codes picked; AllBut, TableBut: those left out
    bool operator==(const AgencyChoice&) const = default;  ///< the same agencies
};

/// The dates: two dates, either of them blank, or a preset period resolved on the day the set
/// is applied, with the month its financial year starts in.
struct DateChoice {
    std::optional<CivilDate> start;       ///< the first day; nothing for a blank date
    std::optional<CivilDate> end;         ///< the last day; nothing for a blank date
    std::optional<RYXDtRgPeriod> preset;  ///< when given, the dates above are not used
    int financialYearStart = 4;           ///< of the preset, 1 to 12
};

/// The range selector: the kind of item (its ControlType) and the two ends.
struct RangeChoice {
    std::string kind;                                     ///< "policyno", "branchno", ...
    std::string start;                                    ///< empty for an open start
    std::string end;                                      ///< empty for an open end
    bool operator==(const RangeChoice&) const = default;  ///< the same range
};

/// What one control states.
using ControlChoice = std::variant<StatusChoice, AgencyChoice, DateChoice, RangeChoice>;

/// A criteria set: the choice of each control, by the control's name on the screen.
struct CriteriaSet {
    std::map<std::string, ControlChoice> controls;  ///< by control name
};

/// A control of a screen by its name: one of the four controls.
struct NamedControl {
    std::string name;                  ///< the name the set uses
    HostedControl* control = nullptr;  ///< one of the four controls
    /// The agency control's list of rows (its child LstAgMast): picks are made through it.
    ListBox* agencyList = nullptr;
};

/// The choices of the controls as they stand: the dates as a preset while they still come
/// from one (RYXDateRange::selectedPeriod), else as StartDate and EndDate would give them; the
/// agencies as the criterion names them (criterionOf): while more than half of the agencies
/// are picked, as every agency but those not picked (AllBut, or TableBut when "*   Others" is
/// not picked), so that agencies added to the table later are in the set's choice as they are
/// in the screen's criterion. A control that is none of the four is an InvalidValueError
/// naming it.
RYX_CRITERIA_EXPORT CriteriaSet captureCriteria(const std::vector<NamedControl>& controls);

/// What applying a set left for the host to hear about.
struct ApplyReport {
    /// Agency codes of the set that the control's table no longer has, as "<control>: <code>".
    /// They stay in the set; the control cannot pick them.
    std::vector<std::string> missingCodes;
};

/// Applies a set to controls, all or nothing: every choice is checked against its control
/// first, and a set that cannot be applied (a control the set names that is missing or of
/// another type, a status code or preset the control refuses, a range end below its start)
/// changes no control and is a ryx::InvalidValueError naming the place in the document
/// ("controls.PolicyStatus1.statuses[2]"). Controls the set does not name are left alone.
/// A preset is resolved on the control's clock with the set's financial-year start, which
/// becomes the control's FinancialYearStart.
RYX_CRITERIA_EXPORT ApplyReport applyCriteria(const CriteriaSet& set,
                                              const std::vector<NamedControl>& controls);

/// The agency controls of `set` left with none of the codes the set picks for them: a Picked
/// choice that lists codes, every one of which `report` (of applying `set`) gives as missing.
/// Such a control picks none of them, so its criterion is "*   Others" alone when the set picks
/// the others too, and otherwise every agency (a pick of nothing means all): a screen says so
/// before it runs a report, and an unattended run stops. Control names, in the set's order.
RYX_CRITERIA_EXPORT std::vector<std::string> allPicksMissing(const CriteriaSet& set,
                                                             const ApplyReport& report);

/// The JSON document of a set; a text that is not UTF-8 is an InvalidValueError naming where.
RYX_CRITERIA_EXPORT std::string toJson(const CriteriaSet& set);

/// The set a document states. A document that is no criteria set (not JSON, another format,
/// a key of the wrong type, an unknown preset, a date that does not exist, larger than
/// kMaxCriteriaSetBytes or nested deeper than kMaxCriteriaSetDepth) is an InvalidValueError
/// naming `source` and the place in the document.
RYX_CRITERIA_EXPORT CriteriaSet readCriteriaSet(std::string_view document,
                                                std::string_view source = "the criteria set");

/// The set of a file: an InvalidValueError naming the file when it cannot be read, is no
/// regular file or is no criteria set.
RYX_CRITERIA_EXPORT CriteriaSet readCriteriaSetFile(const std::filesystem::path& file);

/// The name a set keeps a preset by ("lastMonth"), and the preset of a name.
///@{
RYX_CRITERIA_EXPORT std::string_view presetKey(RYXDtRgPeriod period);
RYX_CRITERIA_EXPORT std::optional<RYXDtRgPeriod> presetOfKey(std::string_view key);
///@}

}  // namespace ryx::criteria
