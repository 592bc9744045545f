// Without the Qt widgets there is no Qt list or box to measure.
#include "benchmarks.h"

namespace ryx::bench {

void registerQtBenchmarks(const AgencyTables&, std::vector<Pair>&) {}
void registerQtPasteBenchmarks(std::vector<Pair>&) {}
void registerQtSearchBenchmarks(const AgencyTables&, std::vector<Pair>&) {}
void stopQtSearchBenchmarks() {}
void registerBackgroundFillBenchmarks(const AgencyTables&, std::vector<Pair>&) {}

}  // namespace ryx::bench
