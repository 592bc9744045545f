// The demo report-selection screen in Qt Quick, on the bundled sample database.
//   ryx-quick-demo [--database NAME]   opens the screen
//   ryx-quick-demo --script [--screenshot FILE.png]
//                                       a short scripted session (offscreen when there is no
//                                       display) that prints what the report receives, runs
//                                       the report and prints its count and total, and saves
//                                       the screen's picture where told
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStringList>

#include "demo_report.h"
#include "quick_session.h"
#include "ryx/quick/control_item.h"

namespace {

bool haveDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

template <class Item>
Item* itemNamed(QObject* root, const char* name) {
    return root->findChild<Item*>(QString::fromLatin1(name));
}

}  // namespace

int main(int argc, char** argv) {
    bool script = false;
    QString screenshot;
    QString database = QStringLiteral(RYX_SAMPLE_DATABASE);
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--script") script = true;
        if (arg == "--database" && i + 1 < argc) database = QString::fromLocal8Bit(argv[++i]);
        if (arg == "--screenshot" && i + 1 < argc) screenshot = QString::fromLocal8Bit(argv[++i]);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && (script || !haveDisplay()))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ryx::quick::registerTypes();
    DemoReport report(database);
    QQmlApplicationEngine engine;
    engine.setInitialProperties(
        {{"databaseName", database}, {"report", QVariant::fromValue<QObject*>(&report)}});
    engine.load(QUrl(QStringLiteral("qrc:/ryx-quick-demo/demo.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    const DemoReport::Items items{itemNamed<ryx::quick::PolicyStatusItem>(window, "statuses"),
                                  itemNamed<ryx::quick::AgencySelectionItem>(window, "agencies"),
                                  itemNamed<ryx::quick::DateRangeItem>(window, "dates"),
                                  itemNamed<ryx::quick::RangeSelectorItem>(window, "range")};
    report.follow(items);
    // Without a window manager (a bare X server) nothing else makes the window the active one.
    window->requestActivate();
    if (script) return runQuickSession(*window, items, report, screenshot);
    return app.exec();
}
