// Fills in the background on the Qt agency widget, on the biggest table with its code indexed as
// an agency table's key is, from the SQLite file and from PostgreSQL through libpq: how soon the
// first rows show, the longest pause of a 10 ms timer on the window's thread while the rows come,
// and the whole fill against the fill in place on the same widget.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListView>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "benchmarks.h"
#include "ryx/qt/widgets.h"
#include "ryx/sources/database_record_source.h"
#include "ryx/sqlite/sqlite_record_source.h"

namespace ryx::bench {
namespace {

using qt::RecordSourceFactory;

// No time limit: a loaded machine may read ten million rows for longer than a fill is given
// (the server's text sets statement_timeout=0 itself).
std::unique_ptr<RecordSource> unlimitedFile(const DataSourceDesign& design) {
    auto source = std::make_unique<sqlite::SqliteRecordSource>(design);
    source->setFillTimeLimit(std::chrono::hours(1));
    return source;
}

struct Measure {
    double firstRows = 0, longestGap = 0, whole = 0;  // seconds
};

// One fill in the background on a shown widget, timed from the call to its end.
Measure fillInBackground(const std::string& source, bool file, size_t rows) {
    qt::ControlHost::setRecordSourceFactory(file ? RecordSourceFactory(unlimitedFile)
                                                 : RecordSourceFactory(sources::makeRecordSource));
    qt::AgencySelectionWidget widget;
    widget.setFillInBackground(true);
    widget.show();
    QCoreApplication::processEvents();
    Measure m;
    QElapsedTimer clock;
    qint64 lastTick = 0, longest = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    QObject::connect(&widget, &qt::AgencySelectionWidget::fillProgress, [&] {
        if (m.firstRows == 0) m.firstRows = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    });
    QEventLoop loop;
    QObject::connect(&widget, &qt::AgencySelectionWidget::fillFinished, &loop, &QEventLoop::quit);
    clock.start();
    ticks.start(10);
    widget.setDatabaseName(QString::fromStdString(source));
    loop.exec();
    m.whole = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    // The pause counts until the view has taken every row and laid them out.
    const QListView* view = qobject_cast<QListView*>(widget.childWidget("LstAgMast"));
    const QAbstractItemModel* model = view->model();
    while (model->rowCount() < static_cast<int>(rows) + 1 ||
           !view->visualRect(model->index(static_cast<int>(rows), 0)).isValid())
        QCoreApplication::processEvents();
    m.longestGap = static_cast<double>(std::max(longest, clock.nsecsElapsed() - lastTick)) / 1e9;
    if (widget.agencyCount() != static_cast<int>(rows)) m.whole = -1;
    qt::ControlHost::setRecordSourceFactory({});
    return m;
}

double fillInPlace(const std::string& source, bool file) {
    qt::ControlHost::setRecordSourceFactory(file ? RecordSourceFactory(unlimitedFile)
                                                 : RecordSourceFactory(sources::makeRecordSource));
    qt::AgencySelectionWidget widget;
    widget.show();
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    widget.setDatabaseName(QString::fromStdString(source));
    QCoreApplication::processEvents();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    qt::ControlHost::setRecordSourceFactory({});
    return seconds;
}

// Registers the three rows of one source.
void registerSource(const std::string& label, const std::string& key, const std::string& source,
                    bool file, size_t rows, std::vector<Pair>& pairs) {
    auto manual = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(kNoisyRepetitions);
    };
    auto measured = [=](benchmark::State& state, double Measure::*figure) {
        for (auto _ : state) {
            const Measure m = fillInBackground(source, file, rows);
            if (m.whole < 0) state.SkipWithError("the list does not hold every agency");
            state.SetIterationTime(m.*figure);
        }
    };
    const std::string first = "BackgroundFirstRows/" + key;
    manual(benchmark::RegisterBenchmark((first + "/subject").c_str(), [=](benchmark::State& s) {
        measured(s, &Measure::firstRows);
    }));
    pairs.push_back({first, "First rows shown, " + label, 1.0, true, 100});
    const std::string gap = "BackgroundTimerGap/" + key;
    manual(benchmark::RegisterBenchmark((gap + "/subject").c_str(), [=](benchmark::State& s) {
        measured(s, &Measure::longestGap);
    }));
    pairs.push_back({gap, "  longest pause of a 10 ms timer", 1.0, true, 16});
    const std::string whole = "BackgroundFill/" + key;
    manual(benchmark::RegisterBenchmark(
        (whole + "/subject").c_str(), [=](benchmark::State& s) { measured(s, &Measure::whole); }));
    manual(benchmark::RegisterBenchmark((whole + "/baseline").c_str(), [=](benchmark::State& s) {
        for (auto _ : s)
            s.SetIterationTime(fillInPlace(source, file));
    }));
    pairs.push_back({whole, "  whole fill / the fill in place", 1.2, true});
}

}  // namespace

void registerBackgroundFillBenchmarks(const AgencyTables& tables, std::vector<Pair>& pairs) {
    const AgencyTable& big = tables.get(tables.all().back().rows, true);
    registerSource(rowsText(big.rows) + " from SQLite, code indexed", "sqlite", big.file.string(),
                   true, big.rows, pairs);
    const std::string server = nativeServerSource(big.rows);
    if (!server.empty())
        registerSource(rowsText(big.rows) + " from PostgreSQL (libpq), code indexed", "native",
                       server, false, big.rows, pairs);
}

}  // namespace ryx::bench
