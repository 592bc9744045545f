// The record of a run (--manifest): what ran, on which day and data, with which SQL, and what
// came out, as one small JSON document (schema/ryx-report-manifest-1.schema.json). It holds
// nothing of the moment it ran nor of its temporary files, and its keys come in a fixed order:
// the same set, day and data give the same bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "policy_report.h"
#include "ryx/criteria/criteria_set.h"
#include "ryx/criteria/sql_condition.h"

struct RunRecord {
    // The period a date control resolved to.
    struct Period {
        std::string control;
        std::optional<std::string> preset;  // "lastMonth"; none for dates given as dates
        std::optional<ryx::CivilDate> start, end;
    };
    struct Output {
        std::string kind;  // "csv", "pdf", "json"
        std::string path;  // as the command line gives it
        uint64_t bytes = 0;
        std::string sha256;  // 64 hexadecimal digits
    };

    std::string criteriaFile;
    const ryx::criteria::CriteriaSet* set = nullptr;
    ryx::CivilDate day;
    std::string agencies, policies;  // the database names, passwords masked
    std::vector<Period> periods;
    ryx::criteria::Dialect dialect = ryx::criteria::Dialect::SQLite;
    std::string sql;  // the statement as the engine was sent it, with `parameters` in order
    std::vector<ryx::criteria::Parameter> parameters;
    std::vector<std::string> missingCodes;
    const PolicyReport* report = nullptr;
    std::vector<Output> outputs;
};

// The manifest's document, with its closing newline.
std::string manifestJson(const RunRecord& record);

// The SHA-256 of everything written to the open file `fd`, read from its start, and its size;
// a ryx::Error naming `path` when it cannot be read.
RunRecord::Output checksumOf(int fd, std::string kind, std::string path);
