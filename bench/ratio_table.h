// Each benchmark beside its baseline: the figures of the run, paired by name, as a table of
// ratios with the target of each.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace ryx::bench {

// Prints the aggregates of every benchmark as the console reporter does and keeps the CPU and
// real time of each of its repetitions. A benchmark's figure is the least of its repetitions:
// on a shared machine other work only adds time, so the least is the one closest to the cost of
// the work itself, and it changes least from run to run.
class FigureCollector : public benchmark::ConsoleReporter {
  public:
    FigureCollector();
    void ReportRuns(const std::vector<Run>& runs) override;
    // Seconds per iteration, of CPU time or of real time; 0 when the benchmark did not run.
    double least(const std::string& name, bool realTime = false) const;
    // The median of the repetitions; 0 when the benchmark did not run.
    double median(const std::string& name, bool realTime = false) const;
    // Of `name` and the benchmarks named "<name>/..." (several ways of doing the same work), the
    // one with the least median; empty when none ran.
    std::string bestOf(const std::string& name, bool realTime = false) const;
    // The spread of the repetitions of `name`: their standard deviation over their median; -1
    // when the benchmark ran once or not at all.
    double spread(const std::string& name, bool realTime = false) const;

  private:
    struct Times {
        std::vector<double> cpu, real;
    };
    std::map<std::string, Times> repetitions_;
};

struct RatioRow {
    std::string what;     // "Fill 1,000,000 rows"
    double subject = 0;   // the library's figure
    double baseline = 0;  // the baseline's figure in the same run
    double target = 0;    // the ratio not to exceed; 0 for a figure shown for comparison
    std::string unit;     // "ms" or "MB"
    // The spread of the subject's and the baseline's repetitions (see FigureCollector::spread),
    // shown beside the verdict; -1 shows none.
    double subjectSpread = -1, baselineSpread = -1;
};

// The table, one row a comparison, with the ratio, whether it meets its target, and the spread
// of both figures where it is known; a row whose subject or baseline gave no figure (it did not
// run, failed or measured nothing) says "no figure". Returns how many rows did.
int printRatioTable(const std::vector<RatioRow>& rows);
// The line under the table that says whether the machine was quiet during the run:
// `otherShare` is the share of its cores that other work took (see OtherWork).
void printQuietLine(double otherShare, int cores);

}  // namespace ryx::bench
