// The menu of a text field in Qt Quick, as on the widgets: the date boxes' periods above the
// clipboard's entries, the search box's pasted codes, opened by the Menu key, Shift+F10 or the
// right mouse button, worked by the keyboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

#include "../sqlite/test_database.h"
#include "form_fixture.h"
#include "quick_fixture.h"
#include "ryx/quick/agency_selection_item.h"
#include "ryx/quick/date_range_item.h"

using namespace ryx;

namespace {

// The menu the box shows once it has opened, or null.
QObject* openedMenu(QQuickItem* box) {
    QObject* menu = box->findChild<QObject*>("editMenu");
    if (menu && !menu->property("opened").toBool()) {
        QSignalSpy opened(menu, SIGNAL(opened()));
        if (!opened.wait(5000)) return nullptr;
    }
    return menu;
}

// The menu's entries as shown, "-" for a line, and "(off)" after one that is not on offer.
QStringList entriesOf(QObject* menu) {
    QStringList shown;
    for (int i = 0; i < menu->property("count").toInt(); ++i) {
        QQuickItem* entry = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
        const QVariant text = entry->property("text");
        shown << (!text.isValid() ? QString("-")
                                  : text.toString() + (entry->isEnabled() ? "" : "(off)"));
    }
    return shown;
}

// Down until the entry `text` is reached, then Enter, as a person works the menu.
void choose(ryx::testing::QuickWindow& window, QObject* menu, const QString& text) {
    const int wanted = static_cast<int>(entriesOf(menu).indexOf(text));
    ASSERT_GE(wanted, 0) << text.toStdString();
    for (int i = 0; i <= wanted && menu->property("currentIndex").toInt() != wanted; ++i)
        window.type("{DOWN}");
    ASSERT_EQ(menu->property("currentIndex").toInt(), wanted);
    window.type("{ENTER}");
}

QString boxText(quick::DateRangeItem& dates, int box) {
    return dates.childItem("MskDate", static_cast<int16_t>(box))->property("text").toString();
}

}  // namespace

// The Menu key offers the periods the style takes above the clipboard's entries; one taken by
// the keyboard sets both boxes through the control, and the box has its focus back.
TEST(QuickEditMenu, TheMenuKeyOffersThePeriodsAndTakingOneSetsBothBoxes) {
    QStringList changed;
    ryx::testing::QuickWindow window("RYXDateRange { objectName: \"dates\"; dateStyle: 1 }");
    auto& dates = window.item<quick::DateRangeItem>("dates");
    QObject::connect(&dates, &quick::ControlItem::propertyChangedNamed,
                     [&](const QString& name) { changed << name; });
    QGuiApplication::clipboard()->setText("01/02/2003");
    QQuickItem* end = dates.childItem("MskDate", 1);
    end->forceActiveFocus(Qt::OtherFocusReason);  // by code: nothing is selected
    window.press(Qt::Key_Menu);
    QObject* menu = openedMenu(end);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entriesOf(menu),
              QStringList({"This month", "Last month", "-", "Cu&t(off)", "&Copy(off)", "&Paste",
                           "&Delete(off)", "-", "Select &All"}));
    window.type("{DOWN}{DOWN}{ENTER}");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !end->findChild<QObject*>("editMenu"); }));
    const QDate month = QDate::currentDate().addMonths(-1);
    EXPECT_EQ(boxText(dates, 0), QDate(month.year(), month.month(), 1).toString("dd/MM/yyyy"));
    EXPECT_EQ(boxText(dates, 1),
              QDate(month.year(), month.month(), month.daysInMonth()).toString("dd/MM/yyyy"));
    EXPECT_EQ(changed, QStringList({"StartDate", "EndDate"}));
    EXPECT_EQ(window.focusName(), "MskDate(1)");
}

// The right button's menu copies what is selected and pastes it into another box; a menu
// closed by Escape changes nothing and is no leaving of the box: the rule that moves the end
// date runs only when the clerk leaves it.
TEST(QuickEditMenu, TheRightButtonsMenuCopiesAndPastesAndEscapeLeavesTheBoxAsItWas) {
    ryx::testing::QuickWindow window("RYXDateRange { objectName: \"dates\"; dateStyle: 3 }");
    auto& dates = window.item<quick::DateRangeItem>("dates");
    QSignalSpy applied(&dates, &quick::DateRangeItem::ruleApplied);
    QQuickItem* start = dates.childItem("MskDate", 0);
    QQuickItem* end = dates.childItem("MskDate", 1);
    auto menuChoice = [&](QQuickItem* box, const char* entry) {
        const QPointF at = box->mapToScene(QPointF(4, box->height() / 2));
        QTest::mouseClick(&window.view(), Qt::RightButton, {}, at.toPoint());
        QObject* menu = openedMenu(box);
        ASSERT_NE(menu, nullptr);
        if (entry)
            choose(window, menu, entry);
        else
            window.type("{ESC}");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !box->findChild<QObject*>("editMenu"); }));
        EXPECT_EQ(window.focusName(), box->objectName());
    };
    start->forceActiveFocus(Qt::TabFocusReason);
    window.type("15/05/2001^a");
    QGuiApplication::clipboard()->clear();
    menuChoice(start, "&Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "15/05/2001");
    EXPECT_EQ(boxText(dates, 0), "15/05/2001");

    end->forceActiveFocus(Qt::OtherFocusReason);
    end->setProperty("cursorPosition", 0);
    menuChoice(end, "&Paste");
    EXPECT_EQ(boxText(dates, 1), "15/05/2001");
    window.type("^a10/02/2003");
    menuChoice(end, nullptr);
    EXPECT_EQ(boxText(dates, 1), "10/02/2003");
    EXPECT_EQ(applied.count(), 0);
    window.type("{TAB}");
    EXPECT_EQ(boxText(dates, 1), "10/02/2002");
    EXPECT_EQ(applied.count(), 1);

    // A locked control's box still offers to copy what it holds, and nothing else.
    dates.setLocked(true);
    const QPointF at = start->mapToScene(QPointF(4, start->height() / 2));
    QTest::mouseClick(&window.view(), Qt::RightButton, {}, at.toPoint());
    QObject* menu = openedMenu(start);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entriesOf(menu), QStringList({"Cu&t(off)", "&Copy", "&Paste(off)", "&Delete(off)",
                                            "-", "Select &All"}));
    window.type("{ESC}");
}

// Shift+F10 in the agency search box offers to pick the codes the clipboard lists; taken, it
// picks those the table holds.
TEST(QuickEditMenu, ShiftF10InTheSearchBoxPicksThePastedCodes) {
    ryx::testing::TempFolder tmp;
    const auto db = ryx::testing::numberedAgencies(tmp / "agencies.db", 20, 'A');
    ryx::testing::QuickWindow window("RYXAgencySelection { objectName: \"ag\"; showSearch: true }");
    auto& ag = window.item<quick::AgencySelectionItem>("ag");
    ag.setDatabaseName(QString::fromStdString(db.string()));
    QCoreApplication::processEvents();
    QQuickItem* search = ag.childItem("txtSearch");
    ASSERT_NE(search, nullptr);
    search->forceActiveFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->setText("A000003\nA000005\nNOPE\n");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&window.view(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F10, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&window.view(), &release);
    QObject* menu = openedMenu(search);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entriesOf(menu).first(), "Pick pasted codes");
    choose(window, menu, "Pick pasted codes");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !search->findChild<QObject*>("editMenu"); }));
    EXPECT_EQ(ag.pickedCount(), 2);
    EXPECT_EQ(window.focusName(), search->objectName());
}
