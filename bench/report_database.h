// The database of the report benchmarks: an SQLite file made for the run, holding a copy of an
// agency table and a million policies of its agencies, with indexes on the criterion columns as
// the sample database has them, and the query planner's figures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "agency_tables.h"

namespace ryx::bench {

class ReportDatabase {
  public:
    static constexpr size_t kPolicies = 1000000;

    // Policies of the table's agencies, one in a hundred of none and five of agencies that are
    // not in the table.
    explicit ReportDatabase(const AgencyTable& agencies);
    ~ReportDatabase();
    ReportDatabase(const ReportDatabase&) = delete;
    ReportDatabase& operator=(const ReportDatabase&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // How many policies the agencies of these codes have.
    size_t policiesOf(const std::vector<std::string>& codes) const;

  private:
    std::filesystem::path folder_, file_;
    std::unordered_map<std::string, uint32_t> policiesByAgency_;
};

}  // namespace ryx::bench
