// ryx-demo: the demo report-selection screen.
//
//   ryx-demo [--database NAME] [--form FILE]     opens the screen; NAME is an SQLite file, a
//                                                PostgreSQL URI or libpq text, or an ODBC
//                                                connection string, read in the background
//                                                under a progress line. The report reads the
//                                                policies of an SQLite NAME, and of the
//                                                sample file when NAME names a server
//   ryx-demo --script [--screenshot FILE.png]    a short scripted session (offscreen when
//                                                there is no display): prints each control's
//                                                criterion, runs the report, writes it to
//                                                FILE-report.csv and .pdf and writes a
//                                                screenshot
//   ryx-demo --print-on-exit                     prints the criteria when the window closes
//   ryx-demo --report-time-limit SECONDS         how long a report may run (30 seconds)
//   ryx-demo --dark                              a dark palette, as a dark desktop gives
//   ryx-demo --font-size POINTS                  the application's font at that size, which
//                                                the controls follow (FollowFont)
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "demo_window.h"
#include "ryx/qt/control_host.h"
#include "scripted_session.h"

namespace {

// Light text on dark grey, as the dark desktop themes paint it.
QPalette darkPalette() {
    QPalette p(QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, QColor(240, 240, 240));
    p.setColor(QPalette::Text, QColor(240, 240, 240));
    p.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// The offscreen platform warns about what it cannot do for a window; the session needs none of it.
void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.contains("propagateSizeHints") || message.contains("XDG_RUNTIME_DIR")) return;
    std::cerr << (type == QtWarningMsg ? "warning: " : "") << message.toStdString() << "\n";
}

bool haveDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    bool script = false;
    for (int i = 1; i < argc; ++i)
        if (QString(argv[i]) == "--script") script = true;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && (script || !haveDisplay())) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        script = true;
    }
    if (script) qInstallMessageHandler(quietOffscreenWarnings);

    QApplication app(argc, argv);
    QApplication::setApplicationName("ryx-demo");
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    QCommandLineParser options;
    options.setApplicationDescription("The RYXReport demo report-selection screen");
    options.addHelpOption();
    options.addOption({"database",
                       "The agency database: an SQLite file, a PostgreSQL URI "
                       "(postgresql://...) or libpq text (dbname=...), or an ODBC connection "
                       "string (Driver=...;... or DSN=...).",
                       "name", RYX_SAMPLE_DATABASE});
    options.addOption({"form", "A form file to load at start.", "file"});
    options.addOption(
        {"script", "Run a short scripted session, print the criteria and run the report."});
    options.addOption({"screenshot", "Where the scripted session saves its screenshot.", "png",
                       QDir::temp().filePath("ryx-demo.png")});
    options.addOption({"print-on-exit", "Print the criteria when the window closes."});
    options.addOption({"report-time-limit",
                       "How long a report may run before it is stopped, in seconds (30).",
                       "seconds", "30"});
    options.addOption({"dark", "A dark palette, as a dark desktop gives."});
    options.addOption({"font-size",
                       "The application's font at this size in points, which the controls "
                       "follow.",
                       "points"});
    options.process(app);
    if (options.isSet("dark")) QApplication::setPalette(darkPalette());
    const double points = options.value("font-size").toDouble();
    if (options.isSet("font-size")) {
        if (!(points >= 4 && points <= 72)) {
            std::cerr << "ryx-demo: --font-size takes points, from 4 to 72\n";
            return 2;
        }
        QFont font = QApplication::font();
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    bool validLimit = false;
    const double limit = options.value("report-time-limit").toDouble(&validLimit);
    if (!validLimit || !(limit > 0) || limit > 86400) {
        std::cerr << "ryx-demo: --report-time-limit takes seconds, more than 0 and at most 86400\n";
        return 2;
    }

    DemoWindow window(options.value("database"));
    window.setReportTimeLimit(std::chrono::milliseconds(std::max(1LL, std::llround(limit * 1000))));
    window.followLocale(QLocale::system());
    if (options.isSet("form")) window.loadForm(options.value("form"));
    if (options.isSet("font-size"))
        for (ryx::qt::ControlHost* control : window.findChildren<ryx::qt::ControlHost*>())
            control->setProperty("FollowFont", true);
    window.show();

    if (script) return runScriptedSession(window, options.value("screenshot"));

    const int status = app.exec();
    if (options.isSet("print-on-exit")) std::cout << window.criteria().toStdString() << std::flush;
    return status;
}
