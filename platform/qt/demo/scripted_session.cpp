#include "scripted_session.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <iostream>

#include "demo_window.h"
#include "ryx/errors.h"

// The session gives its clicks and keys as Qt's own events, sent to the widget as a window
// system's would reach it, with Qt's public API alone: the program needs no test library.
namespace {

void say(const std::string& what) {
    std::cout << what << "\n";
}

void clickRow(QWidget* list, int row) {
    auto* view = qobject_cast<QListView*>(list);
    QApplication::processEvents();
    view->scrollTo(view->model()->index(row, 0));
    const QPointF at = view->visualRect(view->model()->index(row, 0)).center();
    const QPointF global = view->viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(view->viewport(), &press);
    QApplication::sendEvent(view->viewport(), &release);
}

// A key pressed and let go on the focused widget; `text` is what the key types.
void pressKey(int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
}

// Digits and "/" typed one key each: their key codes are their characters'.
void typeKeys(const char* keys) {
    for (const char* c = keys; *c; ++c)
        pressKey(*c, QString(QChar(*c)));
}

void typeInto(QWidget* w, const char* keys) {
    w->setFocus();
    typeKeys(keys);
}

// Runs `until` (or the end of `limit`) in an event loop that `done`, a signal of `sender`, ends.
template <class Sender, class Signal>
void waitFor(const Sender* sender, Signal done, const std::function<bool()>& until, int limit) {
    if (until()) return;
    QEventLoop loop;
    QObject::connect(sender, done, &loop, &QEventLoop::quit);
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    loop.exec();
}

// The report's files beside the screenshot: ryx-demo.png, ryx-demo-report.csv and .pdf.
QString besideScreenshot(const QString& screenshot, const QString& suffix) {
    const QFileInfo shot(screenshot);
    return shot.dir().filePath(shot.completeBaseName() + "-report." + suffix);
}

// Runs the report as the user does, with its shortcut, and writes its two files.
bool runAndExportReport(DemoWindow& window, const QString& screenshot) {
    say("The user runs the report (Ctrl+R) and exports it to CSV and PDF");
    QAction* run = nullptr;
    for (QAction* action : window.findChildren<QAction*>())
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_R)) run = action;
    if (!run) {
        std::cerr << "no action of the window has the shortcut Ctrl+R\n";
        return false;
    }
    run->trigger();
    // The report runs off the screen's thread; its time limit ends it at the latest.
    waitFor(
        &window, &DemoWindow::reportFinished, [&] { return !window.reportRunning(); }, 120000);
    if (window.reportRunning()) {
        std::cerr << "the report did not finish\n";
        return false;
    }
    if (!window.report()) {
        std::cerr << "the report did not run: "
                  << window.statusBar()->currentMessage().toStdString() << "\n";
        return false;
    }
    const QString csv = besideScreenshot(screenshot, "csv");
    const QString pdf = besideScreenshot(screenshot, "pdf");
    try {
        window.exportCsv(csv);
        window.exportPdf(pdf);
    } catch (const ryx::Error& e) {
        std::cerr << e.what() << "\n";
        return false;
    }
    say("");
    say("The report:");
    for (const std::string& line : window.report()->heading)
        say("  " + line);
    say("  " + window.report()->countAndTotal());
    say("CSV: " + csv.toStdString());
    say("PDF: " + pdf.toStdString());
    return true;
}

}  // namespace

int runScriptedSession(DemoWindow& window, const QString& screenshot) {
    window.activateWindow();
    waitFor(
        qApp, &QGuiApplication::focusWindowChanged, [&] { return window.isActiveWindow(); }, 5000);
    if (!window.isActiveWindow()) std::cerr << "the window did not become active\n";

    say("The user picks \"In - Force\" and \"Fully PaidUp\"");
    QWidget* statuses = window.policyStatus().childWidget("LstPolicyStatus");
    clickRow(statuses, 0);
    clickRow(statuses, 3);

    say("The user picks two agencies and \"*   Others\"");
    QWidget* agencies = window.agencies().childWidget("LstAgMast");
    clickRow(agencies, 0);
    clickRow(agencies, 2);
    clickRow(agencies, 3);

    say("The user types 15/05/2001 and 10/02/2003 in the financial-year dates, then Tab");
    typeInto(window.dateRange().childWidget("MskDate", 0), "15/05/2001");
    pressKey(Qt::Key_Down);
    typeKeys("10/02/2003");
    pressKey(Qt::Key_Tab, "\t");

    say("The user types policy numbers 1000100, Enter, 1050000");
    typeInto(window.rangeSelector().childWidget("RYXT", 0), "1000100");
    pressKey(Qt::Key_Return, "\r");
    typeKeys("1050000");
    window.policyStatus().childWidget("LstPolicyStatus")->setFocus();
    QApplication::processEvents();

    say("");
    say("What the report receives:");
    std::cout << window.criteria().toStdString();
    if (!runAndExportReport(window, screenshot)) return 1;

    QApplication::processEvents();
    if (!window.grab().save(screenshot)) {
        std::cerr << "cannot write the screenshot " << screenshot.toStdString() << "\n";
        return 1;
    }
    say("");
    say("Screenshot: " + screenshot.toStdString());
    return 0;
}
