// The agency controls that applying a set left with none of the codes it picks for them.
#include <algorithm>
#include <unordered_set>

#include "ryx/criteria/criteria_set.h"

namespace ryx::criteria {

std::vector<std::string> allPicksMissing(const CriteriaSet& set, const ApplyReport& report) {
    const std::unordered_set<std::string> missing(report.missingCodes.begin(),
                                                  report.missingCodes.end());
    std::vector<std::string> controls;
    for (const auto& entry : set.controls) {
        const std::string& name = entry.first;
        const auto* agencies = std::get_if<AgencyChoice>(&entry.second);
        if (!agencies || agencies->kind != AgencyChoice::Kind::Picked || agencies->codes.empty())
            continue;
        // ApplyReport names a missing code as "<control>: <code>".
        if (std::all_of(agencies->codes.begin(), agencies->codes.end(),
                        [&](const std::string& code) { return missing.count(name + ": " + code); }))
            controls.push_back(name);
    }
    return controls;
}

}  // namespace ryx::criteria
