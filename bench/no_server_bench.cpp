// Without ODBC and libpq there is no server fill to measure.
#include "benchmarks.h"

namespace ryx::bench {

void registerServerBenchmarks(const AgencyTables&, std::vector<Pair>&) {}
void addServerMemoryRows(const std::string&, std::vector<RatioRow>&) {}
// No server ran, so nothing is subtracted from the other work's share.
double stopServer() {
    return 0;
}
// An empty source makes registerBackgroundFillBenchmarks skip the PostgreSQL rows.
std::string nativeServerSource(size_t) {
    return {};
}
void registerReportServerBenchmarks(const std::filesystem::path&, const RYXAgencySelection&,
                                    const std::vector<std::string>&, size_t, std::vector<Pair>&) {}
void registerOthersServerBenchmarks(const std::filesystem::path&, const RYXAgencySelection&,
                                    const std::vector<std::string>&, size_t, std::vector<Pair>&) {}
void stopReportServerBenchmarks() {}
// Any probe kind other than "agency" or "strings" exits with 2, so measureFillMemory gives 0
// bytes.
int serverMemoryProbe(const char*, const char*) {
    return 2;
}

}  // namespace ryx::bench
