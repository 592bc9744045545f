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
        // The host sees each character of the first line (and Ctrl+V's own).
        EXPECT_EQ(keyPresses, way == Way::CtrlV ? 15 : 14);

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
