// The Qt Quick agency list filled from the table, against the plain Qt Quick way: the rows
// read through the SQLite C API into a QStringListModel shown by a ListView of ItemDelegates.
// Both are shown on the offscreen platform and count until the view has taken the rows. And
// how soon the first rows of a fill in the background show, and how many delegates the list
// keeps after a fill, against the rows it shows and its cache.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QStringListModel>
#include <cmath>

#include "benchmarks.h"
#include "plain_rows.h"
#include "ryx/quick/agency_selection_item.h"
#include "ryx/sqlite/sqlite_record_source.h"

namespace ryx::bench {
namespace {

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A window showing `qml`, its root item the thing measured.
struct QuickScreen {
    explicit QuickScreen(const QByteArray& qml) {
        QQmlComponent component(view.engine());
        component.setData(qml, QUrl());
        root = qobject_cast<QQuickItem*>(component.create());
        view.setContent(QUrl(), &component, root);
        view.show();
        settle();
    }
    QQuickView view;
    QQuickItem* root = nullptr;
};

// No time limit: a loaded machine may read ten million rows for longer than a fill is given.
std::unique_ptr<RecordSource> unlimitedFile(const DataSourceDesign& design) {
    auto source = std::make_unique<sqlite::SqliteRecordSource>(design);
    source->setFillTimeLimit(std::chrono::hours(1));
    return source;
}

// The delegates the list's view holds, and the rows it shows plus those its cache holds.
std::pair<double, double> delegatesAgainstRowsShown(QQuickItem* list) {
    auto* content = list->property("contentItem").value<QQuickItem*>();
    double alive = 0, rowHeight = 0;
    for (QQuickItem* child : content->childItems())
        if (child->inherits("QQuickCheckDelegate")) {
            ++alive;
            rowHeight = child->height();
        }
    if (rowHeight <= 0) return {alive, 0};
    const double shown = std::ceil(list->height() / rowHeight) + 1;
    const double cached = 2 * std::ceil(list->property("cacheBuffer").toDouble() / rowHeight);
    return {alive, shown + cached};
}

std::pair<double, double> delegates{0, 0};

void fillAgencyItem(benchmark::State& state, const AgencyTable& table) {
    quick::ControlItem::setRecordSourceFactory(unlimitedFile);
    QuickScreen screen("import RYXReport\nRYXAgencySelection {}");
    auto* item = qobject_cast<quick::AgencySelectionItem*>(screen.root);
    QQuickItem* list = item->childItem("LstAgMast");
    for (auto _ : state) {
        item->setDatabaseName(QString::fromStdString(table.file.string()));
        settle();
    }
    if (list->property("count").toInt() != static_cast<int>(table.rows) + 1)
        state.SkipWithError("the view does not hold every agency");
    delegates = delegatesAgainstRowsShown(list);
    quick::ControlItem::setRecordSourceFactory({});
}

void fillStringListModel(benchmark::State& state, const AgencyTable& table) {
    QuickScreen screen(
        "import QtQuick\nimport QtQuick.Controls\nListView { width: 188; height: 60;"
        " delegate: ItemDelegate { text: model.display; width: ListView.view.width } }");
    QStringListModel model;
    screen.root->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&model)));
    for (auto _ : state) {
        model.setStringList(plainAgencyRows(table));
        settle();
    }
    if (screen.root->property("count").toInt() != static_cast<int>(table.rows) + 1)
        state.SkipWithError("the query missed rows");
}

// From the call that names the database to the first rows the list shows, in the background.
double firstRowsInBackground(const AgencyTable& table) {
    quick::ControlItem::setRecordSourceFactory(unlimitedFile);
    QuickScreen screen("import RYXReport\nRYXAgencySelection { fillInBackground: true }");
    auto* item = qobject_cast<quick::AgencySelectionItem*>(screen.root);
    QQuickItem* list = item->childItem("LstAgMast");
    QElapsedTimer clock;
    clock.start();
    item->setDatabaseName(QString::fromStdString(table.file.string()));
    while (list->property("count").toInt() < 2)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    item->finishFill();
    quick::ControlItem::setRecordSourceFactory({});
    return seconds;
}

}  // namespace

void registerQuickBenchmarks(const AgencyTables& tables, std::vector<Pair>& pairs) {
    quick::registerTypes();
    const AgencyTable& big = tables.get(tables.all().back().rows, false);
    const std::string name = "QuickFill/" + std::to_string(big.rows);
    benchmark::RegisterBenchmark((name + "/subject").c_str(), [&big](benchmark::State& s) {
        fillAgencyItem(s, big);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/baseline").c_str(), [&big](benchmark::State& s) {
        fillStringListModel(s, big);
    })->Unit(benchmark::kMillisecond);
    pairs.push_back({name, "Qt Quick list fill " + rowsText(big.rows), 1.5});

    const AgencyTable& indexed = tables.get(big.rows, true);
    const std::string first = "QuickFirstRows/" + std::to_string(big.rows);
    benchmark::RegisterBenchmark((first + "/subject").c_str(),
                                 [&indexed](benchmark::State& s) {
                                     for (auto _ : s)
                                         s.SetIterationTime(firstRowsInBackground(indexed));
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(kNoisyRepetitions);
    pairs.push_back({first, "  first rows shown in the background, code indexed", 1.0, true, 100});
}

void addQuickDelegateRow(std::vector<RatioRow>& rows) {
    rows.push_back({"  delegates after the fill / rows shown and cached", delegates.first,
                    delegates.second, 1.0, "rows"});
}

}  // namespace ryx::bench
