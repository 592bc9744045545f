/*
 * Drives a shown PolicyStatusWidget in a test window with real mouse and key events and checks
 * what its control reports. Row clicks and the all box set ReturnedText. Locking must leave the
 * grabbed picture unchanged, ignore clicks and be skipped by Tab. A second test walks the focus
 * with Enter, Up and Down, and shows that a host KeyPress handler can keep the focus in place.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>

#include "qt_fixture.h"
#include "ryx/qt/widgets.h"

using namespace ryx;
using namespace ryx::qt;

// Clicks give the same criterion as on the headless form; locked, the control takes no input
// and looks the same.
TEST(PolicyStatusWidget, ClicksGiveTheHeadlessCriterionAndLockedTakesNoInputLookingTheSame) {
    ryx::testing::QtWindow w;
    auto& ps = w.addAndShow<PolicyStatusWidget>();
    int clicks = 0;
    QObject::connect(&ps, &ControlHost::Click, [&](EventArgs&) { ++clicks; });
    QWidget* list = ps.childWidget("LstPolicyStatus");
    auto* all = static_cast<QCheckBox*>(ps.childWidget("ChkAll"));

    ryx::testing::clickRow(list, 0);
    ryx::testing::clickRow(list, 3);
    EXPECT_EQ(ps.control().ReturnedText(), R"(["I","F"])");
    EXPECT_EQ(clicks, 2);
    QTest::mouseClick(all, Qt::LeftButton);
    EXPECT_EQ(ps.control().ReturnedText(), "+");
    EXPECT_TRUE(all->isChecked());
    ryx::testing::clickRow(list, 5);
    EXPECT_FALSE(all->isChecked());
    EXPECT_EQ(ps.control().DefaultSetting(), Variant("ILRFSD"));

    QApplication::processEvents();
    const QImage unlocked = ps.grab().toImage();
    ps.control().setLocked(true);
    QApplication::processEvents();
    EXPECT_EQ(ps.grab().toImage(), unlocked);
    ryx::testing::clickRow(list, 2);
    QTest::mouseClick(all, Qt::LeftButton);
    // Still all six while locked; the same click on row 2 after unlocking drops R, giving ILFSD.
    EXPECT_EQ(ps.control().DefaultSetting(), Variant("ILRFSD"));
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    EXPECT_EQ(w.focusName(), "after");  // the tab order passes over a locked control
    ps.control().setLocked(false);
    ryx::testing::clickRow(list, 2);
    EXPECT_EQ(ps.control().DefaultSetting(), Variant("ILFSD"));
}

TEST(PolicyStatusWidget, EnterAndArrowsMoveTheFocusAlongTheTabOrder) {
    ryx::testing::QtWindow w;
    auto& ps = w.addAndShow<PolicyStatusWidget>();
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    EXPECT_EQ(w.focusName(), "LstPolicyStatus");
    // Enter moves on like Tab, from the list to the all box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w.focusName(), "ChkAll");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(w.focusName(), "LstPolicyStatus");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(w.focusName(), "after");

    // A host handler that swallows the Enter stops the move.
    QObject::connect(&ps, &ControlHost::KeyPress, [](EventArgs& a) {
        // 13 is the code for Enter; setting it to 0 swallows the key before the focus moves.
        if (a.KeyAscii == 13) a.KeyAscii = 0;
    });
    ps.childWidget("LstPolicyStatus")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w.focusName(), "LstPolicyStatus");
}
