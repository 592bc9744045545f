// Each benchmark beside its baseline: the medians of the run, paired by name, as a table of
// ratios with the target of each.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace ryx::bench {

// Prints as the console reporter does and keeps the median CPU and real time of every benchmark.
class MedianCollector : public benchmark::ConsoleReporter {
  public:
    MedianCollector();
    void ReportRuns(const std::vector<Run>& runs) override;
    // Seconds per iteration, of CPU time or of real time; 0 when the benchmark did not run.
    double median(const std::string& name, bool realTime = false) const;
    // The least median of `name` and of the benchmarks named "<name>/...": the best of several
    // ways of doing the same work; 0 when none ran.
    double best(const std::string& name, bool realTime = false) const;
    // The spread of the repetitions of `name`: their standard deviation over their median; -1
    // when the benchmark ran once or not at all.
    double spread(const std::string& name, bool realTime = false) const;

  private:
    std::map<std::string, std::pair<double, double>> medians_;  // CPU time, real time
    std::map<std::string, std::pair<double, double>> deviations_;
};

struct RatioRow {
    std::string what;     // "Fill 1,000,000 rows"
    double subject = 0;   // the library's figure
    double baseline = 0;  // the baseline's figure in the same run
    double target = 0;    // the ratio not to exceed; 0 for a figure shown for comparison
    std::string unit;     // "ms" or "MB"
    // The spread of the subject's and the baseline's repetitions (see MedianCollector::spread),
    // shown beside the verdict; -1 shows none.
    double subjectSpread = -1, baselineSpread = -1;
};

// The table, one row a comparison, with the ratio, whether it meets its target, and the spread
// of both figures where it is known; a row whose subject or baseline gave no figure (it did not
// run, failed or measured nothing) says "no figure". Returns how many rows did.
int printRatioTable(const std::vector<RatioRow>& rows);

}  // namespace ryx::bench
