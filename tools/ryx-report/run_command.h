// ryx-report run: the demo's policy report for a criteria set, without a display.
#pragma once

#include <string>

#include "criteria_screen.h"

// Runs the report on the SQLite file `database` and writes the CSV and the PDF, each whole or
// not at all; returns the lines to print: the heading, the count and total, the files.
std::string runReport(const CriteriaScreen& screen, const std::string& database,
                      const std::string& csv, const std::string& pdf);
