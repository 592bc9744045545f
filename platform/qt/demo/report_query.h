// The demo report's query: the four controls' criteria as one condition on the sample's
// Policies table and a heading line per control. The screen and the report runner both ask it,
// so that a saved set run unattended selects what the screen would.
#pragma once

#include <string>
#include <vector>

#include "ryx/agency_selection.h"
#include "ryx/criteria/sql_condition.h"
#include "ryx/criteria/summary_texts.h"
#include "ryx/date_range.h"
#include "ryx/policy_status.h"
#include "ryx/range_selector.h"

struct PolicyQuery {
    ryx::criteria::Condition where;
    std::vector<std::string> heading;  // a line per control, as summary() writes it
};

// Reads the dates as a host does when it runs a report, which tidies and fills the boxes. A
// range of items other than policy numbers, with an end given, is a CriterionError: the
// policies have no other item of the range selector's kinds. The heading is in `words`.
PolicyQuery policyQuery(const ryx::RYXPolicyStatus& statuses,
                        const ryx::RYXAgencySelection& agencies, ryx::RYXDateRange& dates,
                        const ryx::RYXRangeSelector& range,
                        ryx::criteria::Dialect dialect = ryx::criteria::Dialect::SQLite,
                        const ryx::criteria::SummaryTexts& words = {});
