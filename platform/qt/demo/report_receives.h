// What the demo report receives from the four controls of a screen, as the screen's panel
// shows it: each criterion in both syntaxes, the default settings, the dates as a read would
// give them now (without tidying the boxes) and the range's texts. Plain C++: the screen of
// each toolkit shows the same text.
#pragma once

#include <string>

#include "ryx/agency_selection.h"
#include "ryx/date_range.h"
#include "ryx/policy_status.h"
#include "ryx/range_selector.h"

std::string reportReceives(ryx::RYXPolicyStatus& statuses, ryx::RYXAgencySelection& agencies,
                           ryx::RYXDateRange& dates, ryx::RYXRangeSelector& range);
