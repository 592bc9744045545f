/// \file
/// The criteria of the four controls as values: what a report covers, in no syntax. Each is
/// read when and as the control's criterion texts are read, through the control's public API,
/// and reading it changes nothing in the control.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ryx/agency_selection.h"
#include "ryx/criteria_export.h"
#include "ryx/date_range.h"
#include "ryx/policy_status.h"
#include "ryx/range_selector.h"

/// The controls' criteria as values, SQL conditions and report headings.
namespace ryx::criteria {

/// Policy statuses: the statuses listed, or every status when none is.
struct StatusCriterion {
    /// One status listed.
    struct Status {
        std::string code;  ///< "I", as ReturnedText names it
        std::string text;  ///< "In - Force", as the list shows it
    };
    std::vector<Status> statuses;  ///< in list order

    bool everything() const { return statuses.empty(); }  ///< every status: none listed
};

/// Agencies: every agency, the agencies of the table, or picked codes with or without the
/// agencies that are not in the table.
using AgencyCriterion = RYXAgencySelection::Choice;

/// A period of days, either end open (no date).
struct DateCriterion {
    std::optional<CivilDate> start;  ///< the first day; nothing for no start
    std::optional<CivilDate> end;    ///< the last day; nothing for no end
};

/// A range of items, either end open (an empty text).
struct RangeCriterion {
    std::string start;  ///< the first item; empty for no start
    std::string end;    ///< the last item; empty for no end
    /// Compared as numbers rather than byte by byte: each end is the number its text starts
    /// with, read as leadingNumber reads it but exactly, every digit counting
    /// ("9007199254740993" is not 9007199254740992, "1000.5" lies between 1000 and 1001).
    bool numeric = false;
    /// The plural noun of the control type ("Policies"); empty for none.
    std::string itemWord;
};

/// What ReturnedText covers.
RYX_CRITERIA_EXPORT StatusCriterion criterionOf(const RYXPolicyStatus& control);
/// What ReturnedText covers: a pick needs the list's records, as ReturnedText does. While more
/// than half of the agencies are picked, the criterion names those not picked (allBut).
RYX_CRITERIA_EXPORT AgencyCriterion criterionOf(const RYXAgencySelection& control);
/// The dates StartDate and EndDate would give if read now, without tidying the boxes.
RYX_CRITERIA_EXPORT DateCriterion criterionOf(const RYXDateRange& control);
/// StartText and EndText, compared as the control compares them.
RYX_CRITERIA_EXPORT RangeCriterion criterionOf(const RYXRangeSelector& control);

}  // namespace ryx::criteria
