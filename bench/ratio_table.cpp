#include "ratio_table.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace ryx::bench {

// Coloured on a terminal only, so that a saved run reads plainly.
MedianCollector::MedianCollector()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void MedianCollector::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        const bool aggregate = run.run_type == Run::RT_Aggregate;
        const bool median = aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
        const std::pair<double, double> times = {run.GetAdjustedCPUTime() / unit,
                                                 run.GetAdjustedRealTime() / unit};
        if (aggregate && run.aggregate_name == "stddev")
            deviations_[run.run_name.function_name] = times;
        if (median || single) medians_[run.run_name.function_name] = times;
    }
}

double MedianCollector::median(const std::string& name, bool realTime) const {
    const auto found = medians_.find(name);
    if (found == medians_.end()) return 0;
    return realTime ? found->second.second : found->second.first;
}

double MedianCollector::best(const std::string& name, bool realTime) const {
    double least = 0;
    for (const auto& [run, times] : medians_) {
        if (run != name && !run.starts_with(name + "/")) continue;
        const double time = realTime ? times.second : times.first;
        if (least == 0 || (time > 0 && time < least)) least = time;
    }
    return least;
}

double MedianCollector::spread(const std::string& name, bool realTime) const {
    const auto deviation = deviations_.find(name);
    const double middle = median(name, realTime);
    if (deviation == deviations_.end() || middle <= 0) return -1;
    return (realTime ? deviation->second.second : deviation->second.first) / middle;
}

namespace {

// A figure in a unit that shows it well: times below a millisecond in microseconds.
std::string figure(double value, const std::string& unit) {
    char text[32];
    if (unit == "ms" && value < 1)
        std::snprintf(text, sizeof text, "%9.2f us", value * 1e3);
    else
        std::snprintf(text, sizeof text, "%9.2f %s", value, unit.c_str());
    return text;
}

}  // namespace

int printRatioTable(const std::vector<RatioRow>& rows) {
    int withoutFigure = 0;
    std::printf("\n%-44s %12s %12s %8s %7s %14s\n", "Benchmark (medians)", "subject", "baseline",
                "ratio", "target", "spread (s, b)");
    std::printf("%s\n", std::string(108, '-').c_str());
    for (const RatioRow& r : rows) {
        if (r.subject <= 0 || r.baseline <= 0) {
            std::printf("%-44s %12s %12s %8s %6.1fx  %s\n", r.what.c_str(), "-", "-", "-", r.target,
                        "NO FIGURE");
            ++withoutFigure;
            continue;
        }
        const double ratio = r.subject / r.baseline;
        // Small ratios (a search against a scan) keep their digits.
        std::printf(ratio < 0.1 ? "%-44s %12s %12s %7.4fx" : "%-44s %12s %12s %7.2fx",
                    r.what.c_str(), figure(r.subject, r.unit).c_str(),
                    figure(r.baseline, r.unit).c_str(), ratio);
        if (r.target > 0)
            std::printf(r.target < 0.1 ? " %6.2fx  %-6s" : " %6.1fx  %-6s", r.target,
                        ratio <= r.target ? "met" : "MISSED");
        else
            std::printf(" %7s %6s", "-", "");
        if (r.subjectSpread >= 0 && r.baselineSpread >= 0)
            std::printf(" ±%4.1f%%, ±%4.1f%%", r.subjectSpread * 100, r.baselineSpread * 100);
        std::printf("\n");
    }
    if (withoutFigure > 0)
        std::printf(
            "\n%d row(s) without a figure: a benchmark did not run, failed or measured "
            "nothing\n",
            withoutFigure);
    return withoutFigure;
}

}  // namespace ryx::bench
