// The search of the Qt agency list on the biggest table, as a clerk types it: a key pressed in
// the search box until the view shows the rows that match, against a frame (16 ms) for each
// later letter and 50 ms for the first, which looks at every row.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

#include <memory>
#include <string>

#include "benchmarks.h"
#include "ryx/qt/widgets.h"
#include "ryx/sqlite/sqlite_record_source.h"

namespace ryx::bench {
namespace {

// A shown agency widget with its search, filled from the table once for the whole run.
struct SearchWidget {
    explicit SearchWidget(const AgencyTable& table) {
        qt::ControlHost::setRecordSourceFactory(sqlite::makeRecordSource);
        widget.setShowSearch(true);
        widget.show();
        widget.setDatabaseName(QString::fromStdString(table.file.string()));
        QCoreApplication::processEvents();
        box = widget.childWidget("txtSearch");
        view = qobject_cast<QListView*>(widget.childWidget("LstAgMast"));
        box->setFocus();
    }
    // The key of `letter` pressed and let go in the search box, and the view drawn again.
    void type(char letter) {
        const QString text(QChar::fromLatin1(letter));
        const int key = Qt::Key_A + (letter - 'a');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(box, &release);
        view->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    void clear() {
        widget.control().setSearchText("");
        QCoreApplication::processEvents();
    }
    qt::AgencySelectionWidget widget;
    QWidget* box = nullptr;
    QListView* view = nullptr;
};

std::unique_ptr<SearchWidget> widget;  // until stopQtSearchBenchmarks, before the application

SearchWidget& searchWidget(const AgencyTable& table) {
    if (!widget) widget = std::make_unique<SearchWidget>(table);
    return *widget;
}

// `typed` in the search box before each measure, then the key of `letter`, timed until drawn.
void letterTyped(benchmark::State& state, const AgencyTable& table, std::string_view typed,
                 char letter) {
    SearchWidget& s = searchWidget(table);
    QElapsedTimer clock;
    for (auto _ : state) {
        s.clear();
        for (char c : typed)
            s.type(c);
        clock.start();
        s.type(letter);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    const std::string shown = s.widget.control().SearchText();
    if (shown != std::string(typed) + letter) state.SkipWithError("the search box missed a key");
    s.clear();
}

void registerLetter(std::vector<Pair>& pairs, const AgencyTable& big, const std::string& name,
                    const std::string& what, double budget, std::string_view typed, char letter) {
    benchmark::RegisterBenchmark(
        (name + "/subject").c_str(),
        [&big, typed, letter](benchmark::State& s) { letterTyped(s, big, typed, letter); })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    pairs.push_back({name, what, 1.0, true, budget});
}

}  // namespace

void registerQtSearchBenchmarks(const AgencyTables& tables, std::vector<Pair>& pairs) {
    const AgencyTable& big = tables.get(tables.all().back().rows, false);
    const std::string rows = rowsText(big.rows);
    registerLetter(pairs, big, "QtSearchFirst", "Qt search: \"s\", " + rows + " / 50 ms", 50, "",
                   's');
    // The second letter narrows the most rows: those holding one common letter.
    registerLetter(pairs, big, "QtSearchSecond", "Qt search: \"s\" + h, " + rows + " / 16 ms", 16,
                   "s", 'h');
    registerLetter(pairs, big, "QtSearchLater", "Qt search: \"shar\" + m, " + rows + " / 16 ms", 16,
                   "shar", 'm');
}

void stopQtSearchBenchmarks() {
    widget.reset();
    qt::ControlHost::setRecordSourceFactory({});
}

}  // namespace ryx::bench
