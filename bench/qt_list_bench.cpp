// The Qt agency list filled from the table, against the plain Qt way: the rows read through
// the SQLite C API into a QStringListModel shown in a QListView with uniform item sizes. Both
// are shown on the offscreen platform and count until the view has taken the rows.
//
// And a click on a row of the Qt agency list with every agency picked, the signals that tell
// the host included, against the criterion text of the same pick: a host hears of each change
// for much less than one text costs.
#include <sqlite3.h>

#include <QApplication>
#include <QListView>
#include <QMouseEvent>
#include <QStringListModel>

#include "benchmarks.h"
#include "plain_rows.h"
#include "ryx/qt/widgets.h"
#include "ryx/sqlite/sqlite_record_source.h"

namespace ryx::bench {

QStringList plainAgencyRows(const AgencyTable& table) {
    QStringList rows{QStringLiteral("*   Others")};
    sqlite3* db = nullptr;
    sqlite3_open_v2(table.file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, kAgencyQuery, -1, &query, nullptr);
    while (sqlite3_step(query) == SQLITE_ROW) {
        const auto* code = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
        rows.append(QString::fromUtf8(code, sqlite3_column_bytes(query, 0)) + QStringLiteral("  ") +
                    QString::fromUtf8(name, sqlite3_column_bytes(query, 1)));
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return rows;
}

namespace {

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void fillAgencyWidget(benchmark::State& state, const AgencyTable& table) {
    qt::ControlHost::setRecordSourceFactory(sqlite::makeRecordSource);
    qt::AgencySelectionWidget widget;
    widget.show();
    settle();
    auto* view = qobject_cast<QListView*>(widget.childWidget("LstAgMast"));
    for (auto _ : state) {
        widget.control().setDatabaseName(table.file.string());
        settle();
    }
    if (view->model()->rowCount() != static_cast<int>(table.rows) + 1)
        state.SkipWithError("the view does not hold every agency");
}

void fillStringListModel(benchmark::State& state, const AgencyTable& table) {
    QListView view;
    view.setUniformItemSizes(true);
    view.resize(157, 60);  // the agency list's size at 96 dpi
    QStringListModel model;
    view.setModel(&model);
    view.show();
    settle();
    for (auto _ : state) {
        model.setStringList(plainAgencyRows(table));
        settle();
    }
    if (model.rowCount() != static_cast<int>(table.rows) + 1)
        state.SkipWithError("the query missed rows");
}

void click(QWidget* w, QPoint at) {
    const QPointF global = w->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// A shown agency widget filled from the table with every agency row picked: "All Agencies",
// then a click on "*   Others", which leaves the pick of the agencies.
struct PickedWidget {
    explicit PickedWidget(const AgencyTable& table) {
        qt::ControlHost::setRecordSourceFactory(sqlite::makeRecordSource);
        widget.show();
        widget.setDatabaseName(QString::fromStdString(table.file.string()));
        widget.setDefaultSetting("+");
        settle();
        view = qobject_cast<QListView*>(widget.childWidget("LstAgMast"));
        click(view->viewport(), rowAt(0));
    }
    QPoint rowAt(int row) const { return view->visualRect(view->model()->index(row, 0)).center(); }
    qt::AgencySelectionWidget widget;
    QListView* view = nullptr;
};

void clickAgencyWidget(benchmark::State& state, const AgencyTable& table) {
    PickedWidget picked(table);
    int64_t announced = 0;
    QObject::connect(&picked.widget, &qt::ControlHost::criterionChanged, [&] { ++announced; });
    const QPoint firstAgency = picked.rowAt(1);
    for (auto _ : state)
        click(picked.view->viewport(), firstAgency);
    if (announced != state.iterations()) state.SkipWithError("a click was not announced once");
}

void textOfPick(benchmark::State& state, const AgencyTable& table) {
    PickedWidget picked(table);
    for (auto _ : state) {
        std::string text = picked.widget.control().ReturnedText();
        benchmark::DoNotOptimize(text.data());
    }
}

}  // namespace

void registerQtBenchmarks(const AgencyTables& tables, std::vector<Pair>& pairs) {
    const AgencyTable& big = tables.get(tables.all().back().rows, false);
    const std::string name = "QtFill/" + std::to_string(big.rows);
    benchmark::RegisterBenchmark((name + "/subject").c_str(), [&big](benchmark::State& s) {
        fillAgencyWidget(s, big);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/baseline").c_str(), [&big](benchmark::State& s) {
        fillStringListModel(s, big);
    })->Unit(benchmark::kMillisecond);
    pairs.push_back({name, "Qt list fill " + rowsText(big.rows), 1.5});

    const std::string click = "QtClick/" + std::to_string(big.rows);
    benchmark::RegisterBenchmark((click + "/subject").c_str(), [&big](benchmark::State& s) {
        clickAgencyWidget(s, big);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((click + "/baseline").c_str(), [&big](benchmark::State& s) {
        textOfPick(s, big);
    })->Unit(benchmark::kMillisecond);
    pairs.push_back({click, "Qt click with its signals, " + rowsText(big.rows), 0.1});
}

}  // namespace ryx::bench
