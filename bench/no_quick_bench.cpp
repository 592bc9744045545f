// Without Qt Quick there is no Qt Quick list to measure.
#include "benchmarks.h"

namespace ryx::bench {

void registerQuickBenchmarks(const AgencyTables&, std::vector<Pair>&) {}
void addQuickDelegateRow(std::vector<RatioRow>&) {}

}  // namespace ryx::bench
