// Without ODBC and libpq there is no server fill to measure.
#include "benchmarks.h"

namespace ryx::bench {

void registerServerBenchmarks(const AgencyTables&, std::vector<Pair>&) {}
void addServerMemoryRows(const std::string&, std::vector<RatioRow>&) {}
void stopServer() {}
int serverMemoryProbe(const char*, const char*) {
    return 2;
}

}  // namespace ryx::bench
