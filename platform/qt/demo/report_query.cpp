/*
 * Turns the four controls' criteria into one query: each becomes an SQL condition on its column in
 * `dialect`, joined by allOf, and a heading line written with `words`, in the order status,
 * agency, period, range.
 */
#include "report_query.h"

#include "ryx/criteria/summary.h"
#include "ryx/errors.h"

using namespace ryx::criteria;

PolicyQuery policyQuery(const ryx::RYXPolicyStatus& statuses,
                        const ryx::RYXAgencySelection& agencies, ryx::RYXDateRange& dates,
                        const ryx::RYXRangeSelector& range, Dialect dialect,
                        const SummaryTexts& words) {
    // Called for what these reads do to the boxes, before criterionOf(dates) reads them; the dates
    // they return are unused.
    dates.StartDate();
    dates.EndDate();
    const StatusCriterion status = criterionOf(statuses);
    const AgencyCriterion agency = criterionOf(agencies);
    const DateCriterion period = criterionOf(dates);
    const RangeCriterion numbers = criterionOf(range);
    const bool policyNumbers = numbers.itemWord == "Policies";
    // With both texts empty there is no error: the range adds an empty Condition to allOf below,
    // and its heading line is still written.
    if (!policyNumbers && !(numbers.start.empty() && numbers.end.empty()))
        throw ryx::CriterionError("the policies cannot be selected by " + summary(numbers) +
                                  ": choose policy numbers, or leave both boxes empty");
    return {
        allOf({sqlCondition(status, "StatusCd", dialect), sqlCondition(agency, "AgencyCd", dialect),
               sqlCondition(period, "Commenced", dialect),
               policyNumbers ? sqlCondition(numbers, "PolicyNo", dialect) : Condition{}}),
        {summary(status, words), summary(agency, words), summary(period, words),
         summary(numbers, words)}};
}
