#include "ratio_table.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>

namespace ryx::bench {

// Coloured on a terminal only, so that a saved run reads plainly.
FigureCollector::FigureCollector()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void FigureCollector::ReportRuns(const std::vector<Run>& runs) {
    std::vector<Run> shown;
    for (const Run& run : runs) {
        const bool repetition = run.run_type == Run::RT_Iteration;
        // The aggregates of repeated benchmarks are shown, their repetitions only counted; a
        // repetition that failed is shown with its message.
        if (!repetition || run.repetitions <= 1 || run.error_occurred) shown.push_back(run);
        if (!repetition || run.error_occurred) continue;
        const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
        Times& times = repetitions_[run.run_name.function_name];
        times.cpu.push_back(run.GetAdjustedCPUTime() / unit);
        times.real.push_back(run.GetAdjustedRealTime() / unit);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
}

double FigureCollector::least(const std::string& name, bool realTime) const {
    const auto found = repetitions_.find(name);
    if (found == repetitions_.end()) return 0;
    const std::vector<double>& times = realTime ? found->second.real : found->second.cpu;
    return times.empty() ? 0 : *std::min_element(times.begin(), times.end());
}

// Chosen by their medians, and then shown by their least: the least of many ways, each
// repeated, would be a lucky repetition more often than the subject's own least.
std::string FigureCollector::bestOf(const std::string& name, bool realTime) const {
    std::string found;
    double lowest = 0;
    for (const auto& [run, times] : repetitions_) {
        if (run != name && !run.starts_with(name + "/")) continue;
        const double time = median(run, realTime);
        if (time > 0 && (lowest == 0 || time < lowest)) {
            lowest = time;
            found = run;
        }
    }
    return found;
}

double FigureCollector::median(const std::string& name, bool realTime) const {
    const auto found = repetitions_.find(name);
    if (found == repetitions_.end()) return 0;
    std::vector<double> times = realTime ? found->second.real : found->second.cpu;
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    const size_t half = times.size() / 2;
    return times.size() % 2 ? times[half] : (times[half - 1] + times[half]) / 2;
}

double FigureCollector::spread(const std::string& name, bool realTime) const {
    const auto found = repetitions_.find(name);
    const double middle = median(name, realTime);
    if (found == repetitions_.end() || middle <= 0) return -1;
    const std::vector<double>& times = realTime ? found->second.real : found->second.cpu;
    if (times.size() < 2) return -1;
    const double mean =
        std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    double squares = 0;
    for (const double t : times)
        squares += (t - mean) * (t - mean);
    return std::sqrt(squares / static_cast<double>(times.size() - 1)) / middle;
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
    std::printf("\n%-44s %12s %12s %8s %7s %14s\n", "Benchmark (least of the repetitions)",
                "subject", "baseline", "ratio", "target", "spread (s, b)");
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
        else if (r.subjectSpread >= 0)  // against a budget, which does not vary
            std::printf(" ±%4.1f%%", r.subjectSpread * 100);
        std::printf("\n");
    }
    if (withoutFigure > 0)
        std::printf(
            "\n%d row(s) without a figure: a benchmark did not run, failed or measured "
            "nothing\n",
            withoutFigure);
    return withoutFigure;
}

void printQuietLine(double otherShare, int cores) {
    // A quiet machine still runs its own services: a few hundredths of its cores.
    const bool quiet = otherShare < 0.05;
    std::printf(
        "\n%s: other work took %.1f%% of its %d cores during the run%s\n",
        quiet ? "The machine was quiet" : "THE MACHINE WAS BUSY", otherShare * 100, cores,
        quiet ? "" : "; rows near their targets may give other verdicts than on a quiet machine");
}

}  // namespace ryx::bench
