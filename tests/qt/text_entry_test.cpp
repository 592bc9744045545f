// Every way text enters a box (keys, the clipboard keys, the edit menu, an input method, a
// drop) passes the control's own handling, so the box shows exactly what the host reads.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "qt_fixture.h"
#include "ryx/qt/widgets.h"

using namespace ryx;
using namespace ryx::qt;

namespace {

enum class Way { CtrlV, ShiftInsert, Menu, InputMethod, Drop };

QLineEdit* lineEdit(QWidget* w) {
    return static_cast<QLineEdit*>(w);
}

// Puts `text` into the focused box `box` the way a person would; a drop lands at `x`, after
// the last character unless told. False when the box refused the drop.
bool enter(QWidget* box, const QString& text, Way way, int x = -1) {
    switch (way) {
        case Way::CtrlV:
        case Way::ShiftInsert:
            QGuiApplication::clipboard()->setText(text);
            if (way == Way::CtrlV) QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            if (way == Way::ShiftInsert) QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Way::Menu: {
            QGuiApplication::clipboard()->setText(text);
            QTimer::singleShot(0, [] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);

                for (QAction* a : menu->actions())
                    if (a->text() == "&Paste") menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
            });
            QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
            // The offscreen platform gives the window back its focus only after the menu.
            EXPECT_TRUE(QTest::qWaitForWindowActive(box->window()));
            break;
        }
        case Way::InputMethod: {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(box, &commit);
            break;
        }
        case Way::Drop: {
            QMimeData mime;
            mime.setText(text);
            const QPointF at(x < 0 ? box->width() - 2 : x, box->height() / 2);
            QDragEnterEvent enterEvent(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(box, &enterEvent);
            if (!enterEvent.isAccepted()) return false;
            QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(box, &drop);
            break;
        }
    }
    return true;
}

}  // namespace

TEST(TextEntry, EveryWayPassesTheKeyFilterAndTheDateTypingHelp) {
    for (Way way : {Way::CtrlV, Way::ShiftInsert, Way::Menu, Way::InputMethod, Way::Drop}) {
        SCOPED_TRACE(static_cast<int>(way));
        ryx::testing::QtWindow w;
        auto& rs = w.add<RangeSelectorWidget>();
        auto& dr = w.addAndShow<DateRangeWidget>();
        rs.control().setControlType("policyno");  // digits only, ten at most
        int keyPresses = 0;
        QObject::connect(&rs, &ControlHost::KeyPress, [&](EventArgs&) { ++keyPresses; });
        QWidget* start = rs.childWidget("RYXT", 0);
        start->setFocus();
        EXPECT_TRUE(enter(start, "12\"AB345678901\nsecond line", way));
        EXPECT_EQ(rs.control().StartText(), "1234567890");
        EXPECT_EQ(lineEdit(start)->text().toStdString(), rs.control().StartText());
        // The host sees each character of the first line until the box is full (and Ctrl+V's
        // own).
        EXPECT_EQ(keyPresses, way == Way::CtrlV ? 14 : 13);

        QWidget* day = dr.childWidget("MskDate", 0);
        dr.control().setStartDate("01/04/2026");
        QTest::mouseClick(day, Qt::LeftButton, {}, {2, day->height() / 2});  // the caret at 0
        EXPECT_TRUE(enter(day, "1/4/01", way, 2));  // a drop lands at the start of the box too
        EXPECT_EQ(lineEdit(day)->text().toStdString(), "01/04/01__");
        EXPECT_EQ(dr.control().StartDate(), Variant("Date( 2001,04,01)"));
        EXPECT_EQ(lineEdit(day)->text().toStdString(), "01/04/2001");
    }
}

// Copy and Cut put the selection on the clipboard; Cut and the menu's Delete delete it as
// Delete does; a locked box lets nothing in.
TEST(TextEntry, CopyCutAndALockedBox) {
    ryx::testing::QtWindow w;
    auto& rs = w.addAndShow<RangeSelectorWidget>();
    rs.control().setControlType("policyno");
    rs.control().setStartText("1000450");
    QWidget* start = rs.childWidget("RYXT", 0);
    start->setFocus();
    QTest::keyClick(start, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(start, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1000450");
    EXPECT_EQ(rs.control().StartText(), "1000450");
    QTest::keyClick(start, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(rs.control().StartText(), "");
    QTest::keyClick(start, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(rs.control().StartText(), "1000450");

    rs.control().setLocked(true);
    enter(start, "99", Way::InputMethod);
    EXPECT_FALSE(enter(start, "99", Way::Drop));
    EXPECT_EQ(rs.control().StartText(), "1000450");
    EXPECT_EQ(lineEdit(start)->text(), "1000450");
}

// Shift+Tab comes back into the end box; a box entered from the keyboard is selected so
// typing replaces it, and only the focused box shows a selection.
TEST(TextEntry, TheKeyboardSelectsTheBoxItEntersAndOnlyThatBox) {
    ryx::testing::QtWindow w;
    auto& rs = w.addAndShow<RangeSelectorWidget>();
    rs.control().setControlType("policyno");
    rs.control().setStartText("1000450");
    rs.control().setEndText("2000000");
    auto* start = lineEdit(rs.childWidget("RYXT", 0));
    auto* end = lineEdit(rs.childWidget("RYXT", 1));

    w.after->setFocus();
    QTest::keyClick(w.after, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.focusName(), "RYXT(1)");
    EXPECT_EQ(end->selectedText(), "2000000");
    QTest::keyClick(end, Qt::Key_Up);  // Shift+Tab, injected: back to the start box
    EXPECT_EQ(w.focusName(), "RYXT(0)");
    EXPECT_EQ(start->selectedText(), "1000450");
    EXPECT_FALSE(end->hasSelectedText());
    QTest::keyClicks(start, "77");
    EXPECT_EQ(rs.control().StartText(), "77");
    EXPECT_EQ(start->text(), "77");

    QTest::mouseDClick(end, Qt::LeftButton);  // a double click selects the whole box
    EXPECT_EQ(end->selectedText(), "2000000");
    EXPECT_FALSE(start->hasSelectedText());
}

// A paste stops feeding keys once nothing more can enter the box: ten megabytes pasted into a
// full box offer the host no key at all, and a box without a maximum length takes 32,767
// characters of a megabyte, as on the headless form, and shows them whole.
TEST(TextEntry, APasteOffersNoMoreKeysThanEnterAndShowsWhole) {
    const struct {
        const char* what;
        bool date;
        const char* before;
        int caret;
        bool insertToggle;
        int maxLength;  // of the range box; 10 for policy numbers
        int nines;      // the paste: that many nines
        int keyPresses;
        const char* after;  // "": as many nines as keys were offered
    } cases[] = {
        {"an empty date box", true, "", 0, false, 10, 10 << 20, 8, "99/99/9999"},
        {"a full date box", true, "15/05/2001", 10, false, 10, 10 << 20, 0, "15/05/2001"},
        {"an empty box of ten digits", false, "", 0, false, 10, 10 << 20, 10, "9999999999"},
        {"a full box", false, "1234567890", 10, false, 10, 10 << 20, 0, "1234567890"},
        {"a full box overwriting", false, "1234567890", 7, true, 10, 10 << 20, 3, "1234567999"},
        {"a box without a limit", false, "", 0, false, 0, 1 << 20, 32767, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ryx::testing::QtWindow w;
        auto& rs = w.add<RangeSelectorWidget>();
        auto& dr = w.addAndShow<DateRangeWidget>();
        rs.control().setControlType("policyno");
        rs.setMaxLength(c.maxLength);
        int keyPresses = 0;
        for (ControlHost* host : {static_cast<ControlHost*>(&rs), static_cast<ControlHost*>(&dr)})
            QObject::connect(host, &ControlHost::KeyPress, [&](EventArgs& a) {
                if (a.KeyAscii == '9') ++keyPresses;  // not Ctrl+V's own
            });
        QWidget* box = c.date ? dr.childWidget("MskDate", 0) : rs.childWidget("RYXT", 0);
        if (c.date)
            dr.control().setStartDate(c.before);
        else
            rs.control().setStartText(c.before);
        box->setFocus();
        if (c.date)
            QTest::keyClick(box, c.caret == 0 ? Qt::Key_Home : Qt::Key_End);
        else
            rs.control().setSelStart(Variant(int16_t{0}), Variant(int32_t{c.caret}));
        QtKeyboard::setInsertToggle(c.insertToggle);
        QGuiApplication::clipboard()->setText(QString(c.nines, '9'));

        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QtKeyboard::setInsertToggle(false);
        EXPECT_EQ(keyPresses, c.keyPresses);
        // Compared as a whole, so that a failure does not print thousands of nines.
        const std::string shown = lineEdit(box)->text().toStdString();
        const std::string expected = *c.after ? c.after : std::string(size_t(c.keyPresses), '9');
        EXPECT_EQ(shown.size(), expected.size());
        EXPECT_TRUE(shown == expected);
        EXPECT_TRUE(c.date || shown == rs.control().StartText());
    }
}

// Keys a control injects are its own: they go to whatever has the focus when they are sent,
// in this window or another, and not at all once the control is gone.
TEST(TextEntry, InjectedKeysBelongToTheControlThatInjectsThem) {
    const struct {
        bool otherWindow, controlGone;
        const char* typed;
    } cases[] = {{false, false, "ab"}, {true, false, "ab"}, {false, true, ""}, {true, true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.otherWindow ? "other window, " : "") +
                     (c.controlGone ? "control gone" : "control there"));
        ryx::testing::QtWindow w, other;
        auto* dates = &w.addAndShow<DateRangeWidget>();
        QLineEdit* target = w.after;
        if (c.otherWindow) {
            other.finish();
            target = other.after;
        }
        target->setFocus();
        dates->site().keyboard().injectKeys("ab");
        if (c.controlGone) delete dates;
        QApplication::processEvents();
        EXPECT_EQ(target->text().toStdString(), c.typed);
    }
}

// A date pasted whole is that date by every way of pasting, the keys and the edit menu alike,
// and the host reads what the box shows; a date an input method commits or a drop brings is
// typed as it comes, as typing its characters gives.
TEST(TextEntry, ADatePastedWholeIsThatDateByEveryWayOfPasting) {
    const QString pasted = "2001-05-15";
    ryx::testing::QtWindow typing;
    auto& typed = typing.addAndShow<DateRangeWidget>();
    QWidget* typedBox = typed.childWidget("MskDate", 0);
    typedBox->setFocus();
    lineEdit(typedBox)->setCursorPosition(0);
    QTest::keyClicks(typedBox, pasted);
    const QString asTyped = lineEdit(typedBox)->text();  // before the rules run on leaving
    for (Way way : {Way::CtrlV, Way::ShiftInsert, Way::Menu, Way::InputMethod, Way::Drop}) {
        SCOPED_TRACE(static_cast<int>(way));
        ryx::testing::QtWindow w;
        auto& dr = w.addAndShow<DateRangeWidget>();
        QWidget* day = dr.childWidget("MskDate", 0);
        day->setFocus();
        lineEdit(day)->setCursorPosition(0);
        EXPECT_TRUE(enter(day, pasted, way, 2));
        const bool whole = way == Way::CtrlV || way == Way::ShiftInsert || way == Way::Menu;
        EXPECT_EQ(lineEdit(day)->text(), whole ? QString("15/05/2001") : asTyped);
        if (whole) {
            EXPECT_EQ(dr.control().StartDate(), Variant("Date( 2001,05,15)"));
        }
    }
}
