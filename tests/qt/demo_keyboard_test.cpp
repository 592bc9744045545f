// The demo screen by keyboard alone: every access key is taken once, and each takes the focus
// where its label says, with real key events.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <map>
#include <vector>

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

// Escape closes a menu and takes the focus back where it was, whether the clerk moved along the
// menu bar first or not; Qt leaves it on the menu bar, where a clerk typing a date would type
// into nothing. A menu chosen from is left as Qt leaves it.
TEST(DemoKeyboard, EscapeFromAMenuTakesTheFocusBackWhereItWas) {
    struct Case {
        const char* what;
        Qt::Key letter;
        std::vector<Qt::Key> then;
    } cases[] = {{"Alt+O, Escape", Qt::Key_O, {}},
                 {"Alt+C, Escape", Qt::Key_C, {}},
                 {"Alt+O, Right to the next menu, Escape", Qt::Key_O, {Qt::Key_Right}},
                 {"Alt+O, Down, Up, Escape", Qt::Key_O, {Qt::Key_Down, Qt::Key_Up}}};
    for (const Case& c : cases) {
        // A window each: the offscreen platform gives a window no activation back from a menu.
        DemoWindow window(RYX_SAMPLE_DATABASE);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QWidget* box = window.dateRange().childWidget("MskDate", 1);
        box->setFocus();
        QTest::keyClick(box, c.letter, Qt::AltModifier);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << c.what;
        for (Qt::Key key : c.then)
            QTest::keyClick(QApplication::activePopupWidget(), key);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.focusWidget() == box; }))
            << c.what << ": the focus is on "
            << (window.focusWidget() ? window.focusWidget()->metaObject()->className() : "nothing");
        EXPECT_EQ(window.menuBar()->activeAction(), nullptr) << c.what;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.what;
    }
}

// The host's answer to the range selector's list button: Alt+P in a box lists the items of the
// kind the chooser names (Alt+K, then Down to move on to the next kind), and Enter puts the
// current one in that box; a kind the screen has no items of says so in the status bar.
TEST(DemoKeyboard, AltPListsTheChosenKindsItemsAndEnterPutsOneInTheBox) {
    DemoWindow window(RYX_SAMPLE_DATABASE);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ryx::qt::RangeSelectorWidget& rs = window.rangeSelector();

    struct Case {
        const char* controlType;  // as the host sets it
        int kindsOn;              // Down presses in the kind chooser after that
        int16_t box;
        const char* firstItem;  // none: no list, the status bar says why
    } cases[] = {{"policyno", 0, 0, "1000100"},
                 {"policyno", 1, 1, "Anand Joshi"},
                 {"phspolicyno", 0, 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.controlType) + " " + std::to_string(c.kindsOn));
        rs.setControlType(c.controlType);  // and both boxes empty
        window.statusBar()->clearMessage();
        rs.childWidget("RYXT", 0)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
        for (int i = 0; i < c.kindsOn; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        rs.childWidget("RYXT", c.box)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        QApplication::processEvents();

        auto* popup = qobject_cast<QListWidget*>(QApplication::activePopupWidget());
        if (!c.firstItem) {
            EXPECT_EQ(popup, nullptr);
            EXPECT_EQ(window.statusBar()->currentMessage(), "No list of items of this kind");
            continue;
        }
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->item(0)->text(), c.firstItem);
        QTest::keyClick(popup, Qt::Key_Down);
        ASSERT_NE(popup->currentItem(), nullptr);
        const QString picked = popup->currentItem()->text();
        QTest::keyClick(popup, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(c.box == 0 ? rs.startText() : rs.endText(), picked);
        EXPECT_EQ(c.box == 0 ? rs.endText() : rs.startText(), "");
    }
}
