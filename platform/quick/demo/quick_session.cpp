#include "quick_session.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <functional>
#include <iostream>

// The session gives its clicks and keys as Qt's own events, sent to the window as a window
// system's would reach it, with Qt's public API alone: the program needs no test library.
namespace {

void say(const std::string& what) {
    std::cout << what << "\n";
}

// Runs the event loop until `until` holds, or for `limit` ms at the most.
void waitUntil(const std::function<bool()>& until, int limit) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (until()) loop.quit();
    });
    check.start(0);
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    loop.exec();
}

// A key pressed and let go on the focused item; `text` is what the key types.
void pressKey(QQuickWindow& window, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &release);
}

// Down as many times as each step says, then Space: the row reached is picked.
void pressRows(QQuickWindow& window, std::initializer_list<int> steps) {
    for (const int downs : steps) {
        for (int i = 0; i < downs; ++i)
            pressKey(window, Qt::Key_Down);
        pressKey(window, Qt::Key_Space, " ");
    }
}

// Digits and "/" typed one key each: their key codes are their characters'.
void typeKeys(QQuickWindow& window, const char* keys) {
    for (const char* c = keys; *c; ++c)
        pressKey(window, *c, QString(QChar(*c)));
}

}  // namespace

int runQuickSession(QQuickWindow& window, const DemoReport::Items& items, DemoReport& report,
                    const QString& screenshot) {
    window.requestActivate();
    waitUntil([&] { return window.isActive() && !items.agencies->filling(); }, 60000);
    if (items.agencies->filling()) {
        std::cerr << "the agencies did not fill\n";
        return 1;
    }
    say("The user picks \"In - Force\" and \"Fully PaidUp\" with Down and Space");
    QQuickItem* statuses = items.statuses->childItem("LstPolicyStatus");
    statuses->forceActiveFocus(Qt::TabFocusReason);
    pressRows(window, {1, 3});
    say("The user picks two agencies and \"*   Others\" with Down and Space");
    items.agencies->childItem("LstAgMast")->forceActiveFocus(Qt::TabFocusReason);
    pressRows(window, {1, 2, 1});
    say("The user types 15/05/2001 and 10/02/2003 in the financial-year dates, then Tab");
    items.dates->childItem("MskDate", 0)->forceActiveFocus(Qt::MouseFocusReason);
    typeKeys(window, "15/05/2001");
    pressKey(window, Qt::Key_Down);
    typeKeys(window, "10/02/2003");
    pressKey(window, Qt::Key_Tab, "\t");
    say("The user types policy numbers 1000100, Enter, 1050000");
    items.range->childItem("RYXT", 0)->forceActiveFocus(Qt::MouseFocusReason);
    typeKeys(window, "1000100");
    pressKey(window, Qt::Key_Return, "\r");
    typeKeys(window, "1050000");
    statuses->forceActiveFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    say("");
    say("What the report receives:");
    std::cout << report.receives().toStdString();
    say("The user runs the report (Ctrl+R)");
    QKeyEvent run(QEvent::KeyPress, Qt::Key_R, Qt::ControlModifier, QString());
    QCoreApplication::sendEvent(&window, &run);
    QCoreApplication::processEvents();
    say("");
    say("The report:");
    for (const QString& line : report.result().split('\n'))
        say("  " + line.toStdString());
    if (!report.result().contains("premium total")) return 1;
    if (!screenshot.isEmpty()) {
        QCoreApplication::processEvents();
        if (!window.grabWindow().save(screenshot)) {
            std::cerr << "cannot write the screenshot " << screenshot.toStdString() << "\n";
            return 1;
        }
        say("");
        say("Screenshot: " + screenshot.toStdString());
    }
    return 0;
}
