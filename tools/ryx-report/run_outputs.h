// The files `ryx-report run` writes: each kind named by its option, and with --out-dir every
// kind not named so, in that folder under a name made of the set's and the day's.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ryx/clock.h"

// The kinds of output, in the order a run writes them: the manifest last, since it holds the
// others' checksums.
enum class OutputKind : uint8_t { Csv, Pdf, Json, Manifest };

struct PlannedOutput {
    OutputKind kind;
    std::string option;  // "--csv", or "--out-dir" for a name made there
    std::string path;
};

// "csv", "pdf", "json", "manifest": the option's name and the manifest's word for the kind.
std::string_view nameOf(OutputKind kind);

// The outputs of a run's options ("csv", "pdf", "json", "manifest", "out-dir"), in the order of
// OutputKind: a kind named by its option goes there; with "out-dir", every other kind goes to
// DIR/<set>-<yyyy-mm-dd>.csv, .pdf, .json and .manifest.json, <set> being setFileName(criteria).
// The folder is never made: ReportOutputs refuses a name in a folder that is not there.
std::vector<PlannedOutput> plannedOutputs(const std::map<std::string, std::string>& options,
                                          const std::string& criteriaFile, ryx::CivilDate day);

// The criteria file's name without its folder and its ".json", fit for a file name anywhere:
// letters, digits, "-", "_" and "." are kept, any other byte becomes "_", and so does a "." or
// "-" at the start; at most 100 bytes; "report" for a name left empty.
std::string setFileName(const std::string& criteriaFile);
