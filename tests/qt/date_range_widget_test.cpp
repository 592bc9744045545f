#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "qt_fixture.h"
#include "ryx/qt/widgets.h"

using namespace ryx;
using namespace ryx::qt;

namespace {

QString boxText(DateRangeWidget& dr, int16_t index) {
    return static_cast<QLineEdit*>(dr.childWidget("MskDate", index))->text();
}

// Types `text` a key at a time; a character no Latin key types comes as a key event carrying
// it, as from a keyboard of another script.
void typeKeys(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace

// The same keys as the headless tests type give the same box texts: the field never skips a
// separator on its own, so "/" completes the day and month as the control intends, and the
// year field takes no "/".
TEST(DateRangeWidget, TypingWithTheSlashHelpGivesTheHeadlessResults) {
    struct Case {
        const char* typed;
        const char* shown;
        int caret;
    } cases[] = {
        {"15/", "15/__/____", 2},
        {"1/5/2000", "01/05/2000", 10},
        {"15/05/2000", "15/05/2000", 10},
        {"15052000", "15/05/2000", 10},
        {"45/", "__/__/____", 0},
        {"15052/", "15/05/2___", 7},
        // The digits of the clerk's own script are the digits they stand for.
        {"١٥/٠٥/٢٠٠٠", "15/05/2000", 10},
        {"१/५/२०००", "01/05/2000", 10},
    };
    ryx::testing::QtWindow w;
    auto& dr = w.addAndShow<DateRangeWidget>();
    auto* start = static_cast<QLineEdit*>(dr.childWidget("MskDate", 0));
    start->setFocus();
    for (const Case& c : cases) {
        dr.control().setStartDate("");
        start->setCursorPosition(0);
        typeKeys(start, QString::fromUtf8(c.typed));
        EXPECT_EQ(start->text().toStdString(), c.shown) << c.typed;
        EXPECT_EQ(start->cursorPosition(), c.caret) << c.typed;
    }
}

TEST(DateRangeWidget, TabAndArrowsMoveTheFocusAndLeavingABoxRepairsIt) {
    ryx::testing::QtWindow w;
    auto& dr = w.addAndShow<DateRangeWidget>();
    dr.control().setDateStyle(RYXDtRgStyle::RYXDtRgFinancialYear);
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    EXPECT_EQ(w.focusName(), "MskDate(0)");
    QTest::keyClicks(QApplication::focusWidget(), "15/05/2001");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // swallowed: no move
    EXPECT_EQ(w.focusName(), "MskDate(0)");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(w.focusName(), "MskDate(1)");
    QTest::keyClicks(QApplication::focusWidget(), "10/02/2003");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(w.focusName(), "after");
    EXPECT_EQ(boxText(dr, 1).toStdString(), "10/02/2002");  // moved into the start's year
    EXPECT_EQ(dr.control().StartDate(), Variant("Date( 2001,05,15)"));
    QTest::keyClick(w.after, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(w.focusName(), "MskDate(0)");
}

// A host's KeyDown handler that throws on the Home key of the typing help ends that key's
// event: the rest of "{HOME}{DEL}{DEL}05" is dropped, and keys injected afterwards still go.
TEST(DateRangeWidget, AHandlerThatThrowsDropsTheInjectedKeysOfItsEvent) {
    ryx::testing::QtWindow w;
    auto& dr = w.addAndShow<DateRangeWidget>();
    const auto throwing = QObject::connect(&dr, &ControlHost::KeyDown, [](EventArgs& a) {
        if (a.KeyCode == vk::Home) throw std::runtime_error("host failed");
    });
    QWidget* start = dr.childWidget("MskDate", 0);
    start->setFocus();
    EXPECT_THROW(QTest::keyClicks(start, "5/"), std::runtime_error);
    QObject::disconnect(throwing);
    w.after->setFocus();
    QTest::keyClicks(w.after, "x");
    QApplication::processEvents();
    EXPECT_EQ(w.after->text().toStdString(), "x");
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Down);  // moves on by an injected Tab
    EXPECT_EQ(w.focusName(), "MskDate(1)");
}

// A short date typed over a filled box is the date typed: clicked at its start, or entered by
// Tab (which selects it).
TEST(DateRangeWidget, ADateTypedOverAFilledBoxIsTheDateTyped) {
    for (bool byTab : {false, true}) {
        ryx::testing::QtWindow w;
        auto& dr = w.addAndShow<DateRangeWidget>();
        dr.control().setStartDate("01/04/2026");
        QWidget* start = dr.childWidget("MskDate", 0);
        if (byTab) {
            w.before->setFocus();
            QTest::keyClick(w.before, Qt::Key_Tab);
        } else {
            QTest::mouseClick(start, Qt::LeftButton, {}, {2, start->height() / 2});
        }
        QTest::keyClicks(start, "1/4/2001");
        QTest::keyClick(start, Qt::Key_Tab);
        EXPECT_EQ(boxText(dr, 0).toStdString(), "01/04/2001") << byTab;
    }
}

// The Menu key opens the date box's menu with the periods the style takes above the edit
// commands; picking one sets both boxes through the control, which reports both dates changed.
TEST(DateRangeWidget, TheMenuKeyOffersThePeriodsAndPickingOneSetsBothBoxes) {
    ryx::testing::QtWindow w;
    auto& dr = w.addAndShow<DateRangeWidget>();
    dr.control().setDateStyle(RYXDtRgStyle::RYXDtRgSameMonth);
    QStringList changed, offered;
    QObject::connect(&dr, &ControlHost::propertyChangedNamed,
                     [&](const QString& name) { changed << name; });
    QWidget* end = dr.childWidget("MskDate", 1);
    end->setFocus();
    QTimer::singleShot(0, &w.window(), [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions()) {
            offered << (a->isSeparator() ? "-" : a->text());
            if (a->text() == "Last month") menu->setActiveAction(a);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(end, Qt::Key_Menu);
    // The offscreen platform gives the window back its focus only after the menu.
    EXPECT_TRUE(QTest::qWaitForWindowActive(end->window()));
    EXPECT_EQ(offered, QStringList({"This month", "Last month", "-", "Cu&t", "&Copy", "&Paste",
                                    "&Delete", "-", "Select &All"}));
    const QDate month = QDate::currentDate().addMonths(-1);
    EXPECT_EQ(boxText(dr, 0), QDate(month.year(), month.month(), 1).toString("dd/MM/yyyy"));
    EXPECT_EQ(boxText(dr, 1),
              QDate(month.year(), month.month(), month.daysInMonth()).toString("dd/MM/yyyy"));
    EXPECT_EQ(changed, QStringList({"StartDate", "EndDate"}));
    EXPECT_EQ(w.focusName(), "MskDate(1)");
}

// A date pasted in words in the widget's language, by Ctrl+V, is entered as that date; the
// English names are known in every language, and a changed locale brings its own names.
TEST(DateRangeWidget, ADatePastedInTheClerksLanguageIsEnteredAsThatDate) {
    const struct {
        const char* locale;
        const char* pasted;
        const char* entered;
    } cases[] = {
        {"de_DE", "15. Mai 2001", "15/05/2001"}, {"de_DE", "Dienstag, 15. Mai 2001", "15/05/2001"},
        {"de_DE", "15 May 2001", "15/05/2001"},  {"fr_FR", "15 mai 2001", "15/05/2001"},
        {"fr_FR", "1 févr. 2001", "01/02/2001"}, {"pl_PL", "15 maja 2001", "15/05/2001"},
        {"hi_IN", "१५ मई २००१", "15/05/2001"},   {"ar_EG", "١٥ مايو ٢٠٠١", "15/05/2001"},
        {"en_GB", "15. Mai 2001", "15/20/01__"},  // typed as it comes: "Mai" is no English month
    };
    ryx::testing::QtWindow w;
    auto& dr = w.addAndShow<DateRangeWidget>();
    auto* start = static_cast<QLineEdit*>(dr.childWidget("MskDate", 0));
    for (const auto& c : cases) {
        dr.setLocale(QLocale(QString::fromLatin1(c.locale)));
        dr.control().setStartDate("");
        start->setFocus();
        start->setCursorPosition(0);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keyClick(start, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(start->text().toStdString(), c.entered) << c.locale << " " << c.pasted;
    }
}

// Set as Designer or a .ui file sets it, DateOrder makes the boxes show and take real keys in
// that order, a paste too, and tells a screen reader the order; the host reads the same day.
TEST(DateRangeWidget, EachDateOrderTakesTheKeysInItsOrderAndTheHostReadsTheSameDay) {
    const struct {
        int order;
        const char *typed, *shown, *pattern;
        bool pasted;
    } cases[] = {
        {0, "15/5/2001", "15/05/2001", "dd/mm/yyyy", false},
        {1, "5/15/2001", "05/15/2001", "mm/dd/yyyy", false},
        {1, "2001-05-15", "05/15/2001", "mm/dd/yyyy", true},
        {1, "05/15/2001", "05/15/2001", "mm/dd/yyyy", true},
        {2, "01/5/15", "2001/05/15", "yyyy/mm/dd", false},
        {2, "20010515", "2001/05/15", "yyyy/mm/dd", false},
        {2, "15 May 2001", "2001/05/15", "yyyy/mm/dd", true},
    };
    ryx::testing::QtWindow w;
    auto& dr = w.addAndShow<DateRangeWidget>();
    auto* start = static_cast<QLineEdit*>(dr.childWidget("MskDate", 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " order " + std::to_string(c.order));
        ASSERT_TRUE(dr.setProperty("DateOrder", c.order));
        EXPECT_EQ(dr.dateOrder(), c.order);
        dr.control().setStartDate("");
        start->setFocus();
        start->setCursorPosition(0);
        if (c.pasted) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.typed));
            QTest::keyClick(start, Qt::Key_V, Qt::ControlModifier);
        } else {
            typeKeys(start, QString::fromUtf8(c.typed));
        }
        EXPECT_EQ(start->text().toStdString(), c.shown);
        EXPECT_EQ(start->cursorPosition(), 10);
        EXPECT_EQ(dr.startDate(), QDate(2001, 5, 15));
        EXPECT_EQ(start->text().toStdString(), c.shown);  // the read left the box as it was
        QCoreApplication::processEvents();
        const QString description =
            QAccessible::queryAccessibleInterface(start)->text(QAccessible::Description);
        EXPECT_TRUE(description.contains(QString("as ") + c.pattern)) << description.toStdString();
    }
}
