// ryx-report run: the demo's policy report for a criteria set, without a display.
#pragma once

#include <string>

#include "criteria_screen.h"
#include "report_outputs.h"

// Runs the report on the SQLite file `database` and writes the CSV and the PDF, the outputs 0
// and 1 of `outputs`, putting both in place once both are complete; returns the lines to print:
// the heading, the count and total, the files.
std::string runReport(const CriteriaScreen& screen, const std::string& database,
                      ReportOutputs& outputs);
