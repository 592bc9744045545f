// ryx-bench: the agency control's benchmarks, each beside its baseline, with the ratio table
// at the end.
//   ryx-bench [--rows=1000,100000,1000000] [Google Benchmark flags]
// Repetitions run in random order so that a baseline and its subject share the machine's
// moods; the table compares the least of the repetitions of CPU time, and of real time where a
// server shares the work, and says under it whether other work shared the machine.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "benchmarks.h"
#include "other_work.h"

#ifdef RYX_BENCH_QT
#include <QApplication>
#endif

namespace {

// Reads comma-separated decimal counts: "1000,5000" gives {1000, 5000}. For "10x", 10 is kept,
// then end and at both point at 'x', so the loop stops.
std::vector<size_t> parseRows(const char* text) {
    std::vector<size_t> rows;
    for (const char* at = text; *at;) {
        char* end = nullptr;
        rows.push_back(std::strtoull(at, &end, 10));
        at = *end == ',' ? end + 1 : end;
        if (end == at && *at) break;
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ryx::bench;
    // The child mode that measureFillMemory starts. It returns before Google Benchmark starts, so
    // the child's peak memory holds only its one fill.
    if (argc == 4 && std::strcmp(argv[1], "--memory-probe") == 0)
        return memoryProbe(argv[2], argv[3]);

    std::vector<size_t> sizes = {1000, 100000, 1000000};
    std::vector<char*> args = {argv[0]};
    // Kept in an array that lives through main because args holds pointers into these buffers.
    // They come before the user's flags.
    std::string defaults[] = {"--benchmark_repetitions=5",
                              "--benchmark_enable_random_interleaving=true",
                              "--benchmark_min_time=0.2"};
    for (std::string& d : defaults)
        args.push_back(d.data());
    for (int i = 1; i < argc; ++i) {
        // Taken out here because Google Benchmark would report it as unrecognized.
        if (std::strncmp(argv[i], "--rows=", 7) == 0)
            sizes = parseRows(argv[i] + 7);
        else
            args.push_back(argv[i]);  // later flags override the defaults
    }
    // Both QApplication and benchmark::Initialize may lower count as they consume the flags they
    // know.
    int count = static_cast<int>(args.size());

#ifdef RYX_BENCH_QT
    // Without a platform set, the offscreen one lets widgets be made and shown without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(count, args.data());
#endif
    benchmark::Initialize(&count, args.data());
    // Any flag neither Qt nor Google Benchmark took ends the run with status 1.
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    // Taken before the tables are built, so the closing total includes building them.
    const auto start = std::chrono::steady_clock::now();
    const OtherWork otherWork;
    AgencyTables tables(sizes);
    std::printf(
        "Agency tables of %s rows made in %.1f s\n",
        [&] {
            std::string list;
            for (size_t rows : sizes)
                list += (list.empty() ? "" : ", ") + rowsText(rows);
            return list;
        }()
            .c_str(),
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

    std::vector<Pair> pairs;
    // Each register function adds its benchmarks and the pairs that name them and their target
    // ratios.
    registerAgencyBenchmarks(tables, pairs);
    registerSearchBenchmarks(tables, pairs);
    registerQtBenchmarks(tables, pairs);
    registerQuickBenchmarks(tables, pairs);
    registerQtPasteBenchmarks(pairs);
    registerQtSearchBenchmarks(tables, pairs);
    registerServerBenchmarks(tables, pairs);
    registerBackgroundFillBenchmarks(tables, pairs);
    registerCriteriaBenchmarks(tables, pairs);
    FigureCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    stopQtSearchBenchmarks();

    std::vector<RatioRow> rows;
    for (const Pair& p : pairs) {
        // A pair that names another in against uses that pair's subject as its baseline.
        const std::string baseline = p.against.empty()
                                         ? collector.bestOf(p.name + "/baseline", p.realTime)
                                         : p.against + "/subject";
        const std::string subject = p.name + "/subject";
        rows.push_back({p.what, collector.least(subject, p.realTime) * 1e3,
                        p.budgetMs > 0 ? p.budgetMs : collector.least(baseline, p.realTime) * 1e3,
                        p.target, "ms", collector.spread(subject, p.realTime),
                        collector.spread(baseline, p.realTime)});
    }
    addQuickDelegateRow(rows);
    // The biggest table is the last size given, as with the defaults.
    const AgencyTable& big = tables.get(sizes.back(), false);
    for (bool covering : {false, true}) {
        const AgencyTable& t = tables.get(big.rows, covering);
        // Each figure comes from a fresh child process, so one fill's high-water mark cannot hide
        // another's. A failed child gives 0.
        const double agency = static_cast<double>(measureFillMemory(argv[0], t.file, "agency"));
        const double strings = static_cast<double>(measureFillMemory(argv[0], t.file, "strings"));
        const std::string layout = covering ? ", covering index" : "";
        rows.push_back({"Memory " + rowsText(t.rows) + layout + " / raw bytes", agency / 1e6,
                        static_cast<double>(t.rawBytes) / 1e6, 2.0, "MB"});
        rows.push_back({"  vector of strings" + layout, strings / 1e6,
                        static_cast<double>(t.rawBytes) / 1e6, 0, "MB"});
    }
    // The server is stopped only after its memory rows are measured. Its CPU seconds are then
    // taken out of the other work's share.
    addServerMemoryRows(argv[0], rows);
    stopCriteriaBenchmarks();
    const double serverSeconds = stopServer();
    // Holds the count of rows left without a figure. Any such row makes the exit status 1.
    const int withoutFigure = printRatioTable(rows);
    const int cores = benchmark::CPUInfo::Get().num_cpus;
    printQuietLine(otherWork.share(serverSeconds), cores);
    std::printf(
        "%d cores; times are the least of the repetitions of CPU time (of real time for the "
        "fills from a server); %.0f s in all\n",
        cores, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    benchmark::Shutdown();
    return withoutFigure == 0 ? 0 : 1;
}
