/*
 * Reads the current choice of each kind of control into a criterion value, one criterionOf
 * overload per control type, so that sqlCondition and summary work from these values and not from
 * the controls.
 */
#include "ryx/criteria/criterion.h"

namespace ryx::criteria {

StatusCriterion criterionOf(const RYXPolicyStatus& control) {
    StatusCriterion criterion;
    // Each picked status's code and text are copied into std::string, so the criterion keeps them
    // whatever the control holds afterwards.
    for (const RYXPolicyStatus::Status& status : control.pickedStatuses())
        criterion.statuses.push_back({std::string(status.code), std::string(status.text)});
    return criterion;
}

AgencyCriterion criterionOf(const RYXAgencySelection& control) {
    return control.choiceAllBut();
}

DateCriterion criterionOf(const RYXDateRange& control) {
    const RYXDateRange::Period period = control.previewPeriod();
    return {period.start, period.end};
}

RangeCriterion criterionOf(const RYXRangeSelector& control) {
    return {control.StartText(), control.EndText(), control.comparesAsNumbers(),
            std::string(control.itemWord())};
}

}  // namespace ryx::criteria
