// The demo screen by keyboard alone: every access key is taken once, and each takes the focus
// where its label says, with real key events.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <map>

#include "demo_window.h"
#include "qt_fixture.h"

namespace {

// The letter a text's "&" marks, upper case; none for a text without one.
QString accessLetter(const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QString() : key.toString().section('+', -1).toUpper();
}

// Who answers to each Alt+letter: menus, group boxes, buttons, labels with a buddy, and the
// controls' own shortcuts.
std::map<QString, QStringList> accessKeys(QMainWindow& window) {
    std::map<QString, QStringList> keys;
    auto add = [&](const QString& letter, const QString& who) {
        if (!letter.isEmpty()) keys[letter] << who;
    };
    for (QAction* menu : window.menuBar()->actions())
        add(accessLetter(menu->text()), "menu " + menu->text());
    for (auto* box : window.findChildren<QGroupBox*>())
        if (box->isVisible()) add(accessLetter(box->title()), "frame " + box->title());
    for (auto* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible()) add(accessLetter(button->text()), "button " + button->text());
    for (auto* label : window.findChildren<QLabel*>())
        if (label->isVisible() && label->buddy())
            add(accessLetter(label->text()), "label " + label->text());
    for (auto* shortcut : window.findChildren<QShortcut*>()) {
        const QString key = shortcut->key().toString();
        auto* owner = qobject_cast<QWidget*>(shortcut->parent());
        if (shortcut->isEnabled() && key.startsWith("Alt+") && owner && owner->isVisible())
            add(key.section('+', -1).toUpper(), "shortcut of " + owner->objectName());
    }
    return keys;
}

}  // namespace

TEST(DemoKeyboard, EveryAccessKeyIsTakenOnceAndLeadsWhereItsLabelSays) {
    DemoWindow window(RYX_SAMPLE_DATABASE);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    for (const auto& [letter, who] : accessKeys(window))
        EXPECT_EQ(who.size(), 1) << "Alt+" << letter.toStdString() << ": "
                                 << who.join(", ").toStdString();

    // Alt+R once is the range selector (its frame), never the Report menu.
    struct Case {
        Qt::Key key;
        const char* lands;  // the object name of the widget with the focus, or a menu's title
    } cases[] = {{Qt::Key_K, "RangeKind"},
                 {Qt::Key_Y, "FinancialYearStart"},
                 {Qt::Key_R, "range selector"},
                 {Qt::Key_O, "Rep&ort"}};
    for (const Case& c : cases) {
        window.dateRange().childWidget("MskDate", 0)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
        QApplication::processEvents();
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            EXPECT_EQ(menu->title(), c.lands);
            menu->close();
            continue;
        }
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (QString(c.lands) == "range selector")
            EXPECT_TRUE(window.rangeSelector().isAncestorOf(focus))
                << focus->objectName().toStdString();
        else
            EXPECT_EQ(focus->objectName(), c.lands);
    }
}
