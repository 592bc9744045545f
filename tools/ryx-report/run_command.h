// ryx-report run: the demo's policy report for a criteria set, without a display.
#pragma once

#include <string>
#include <vector>

#include "criteria_screen.h"
#include "report_outputs.h"
#include "run_outputs.h"

struct RunRequest {
    std::string criteriaFile;
    std::string agencies;  // the agency database, as --database names it
    std::string policies;  // where the policies are read, as --policies names it
    ryx::CivilDate day;
    bool csvHeading = false;
    std::vector<PlannedOutput> outputs;  // output i of the ReportOutputs
};

// Runs the report on the policy database and writes every planned output into `outputs`, the
// manifest last with the others' checksums, putting all in place once all are complete;
// returns the lines to print: the heading, the count and total, the files. A set whose range
// the policies cannot be selected by is a SetFault.
std::string runReport(const CriteriaScreen& screen, const RunRequest& request,
                      ReportOutputs& outputs);
