// The policies of the sample database, made from a fixed seed: the same rows on every machine
// and in every database they are loaded into.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ryx::data {

struct SamplePolicy {
    int64_t number;                     // PolicyNo
    char status;                        // StatusCd: I, L, P, F, S, M, D or R
    std::optional<std::string> agency;  // AgencyCd; now and then none
    std::string commenced;              // "yyyy-mm-dd", 1995 to the last year
    int64_t premiumPaise;               // Premium in hundredths of a rupee
};

// `count` policies numbered from 1000001 that commenced from 1995 to 2019, then as many a year
// from 2020 to `lastYear` (none when it is before 2020), of the agencies in `agencies` (the codes
// of the agency table) and of some forty agencies that are not in it. The policies up to 2019
// are the same whatever `lastYear` is.
std::vector<SamplePolicy> samplePolicies(const std::vector<std::string>& agencies, size_t count,
                                         uint64_t seed, int lastYear);

// An SQL script that makes the table Policies with the rows, and its indexes on the criterion
// columns; SQLite and PostgreSQL both run it.
std::string policiesScript(const std::vector<SamplePolicy>& policies);

}  // namespace ryx::data
