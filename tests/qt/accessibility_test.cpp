// What a screen reader and a keyboard user meet: every focusable part named after what it is
// for, the pictures that answer a click as buttons, F4 and Alt+Down for the calendar and list.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <functional>
#include <set>

#include "qt_fixture.h"
#include "ryx/qt/widgets.h"

using namespace ryx;
using namespace ryx::qt;

namespace {

void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit) {
    if (!node) return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), visit);
}

QAccessibleInterface* named(QWidget* root, const QString& name) {
    QAccessibleInterface* found = nullptr;
    walk(QAccessible::queryAccessibleInterface(root), [&](QAccessibleInterface* n) {
        if (n->text(QAccessible::Name) == name) found = n;
    });
    return found;
}

}  // namespace

TEST(Accessibility, EveryFocusablePartHasANameAndDescriptionOfItsOwn) {
    ryx::testing::QtWindow w;
    auto& range = w.add<RangeSelectorWidget>();
    auto& searching = w.add<AgencySelectionWidget>();
    QWidget* widgets[] = {&w.add<PolicyStatusWidget>(), &w.add<AgencySelectionWidget>(),
                          &w.add<DateRangeWidget>(), &range, &searching};
    w.finish();
    range.setControlType("policyno");
    searching.setShowSearch(true);
    // The list rows are parts too: the statuses by their texts, each saying whether it is picked.
    const QStringList expected[] = {
        {"Types Of Policies To Include", "All Policies", "In - Force", "Lapsed", "Reduced PaidUp",
         "Fully PaidUp", "Surrendered", "Matured", "Death Claim", "Record"},
        {"Agency Selection", "Your Agencies", "All Agencies", "Deselect All"},
        {"Start date", "End date"},
        {"Start of range of policies", "End of range of policies",
         "List for the range of policies"},
        {"Agency Selection", "Search agencies", "Pick all shown", "Unpick all shown",
         "Show picked only", "Your Agencies", "All Agencies", "Deselect All"},
    };
    QApplication::processEvents();  // the parts shown are described once the change is in
    for (int i = 0; i < 5; ++i) {
        std::set<QString> names;
        walk(QAccessible::queryAccessibleInterface(widgets[i]), [&](QAccessibleInterface* n) {
            // A hidden widget takes no focus.
            const auto* part = qobject_cast<QWidget*>(n->object());
            if (!n->state().focusable || (part && !part->isVisible())) return;
            const QString name = n->text(QAccessible::Name);
            EXPECT_FALSE(n->text(QAccessible::Description).isEmpty()) << name.toStdString();
            EXPECT_TRUE(names.insert(name).second) << "two parts named " << name.toStdString();
        });
        EXPECT_EQ(names, std::set<QString>(expected[i].begin(), expected[i].end()));
    }
}

// The calendar images are buttons whose press is a click; F4 and Alt+Down in a box do the same
// for its calendar or list, and leave the focus where it is; a locked control asks nothing.
TEST(Accessibility, PicturesArePressableAndF4OrAltDownOpensThem) {
    ryx::testing::QtWindow w;
    auto& dr = w.add<DateRangeWidget>();
    auto& rs = w.addAndShow<RangeSelectorWidget>();
    std::vector<int> calendars, lists;
    QObject::connect(&dr, &ControlHost::ButtonClick, [&](EventArgs& a) {
        calendars.push_back(a.Index.toInt32());
        dr.control().ImageClick = false;
    });
    QObject::connect(&rs, &ControlHost::ButtonClick,
                     [&](EventArgs& a) { lists.push_back(a.Index.toInt32()); });

    QAccessibleInterface* image = named(&dr, "Calendar for the end date");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->role(), QAccessible::Button);
    ASSERT_NE(image->actionInterface(), nullptr);
    image->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::mouseClick(dr.childWidget("ImgCalendar", 0), Qt::LeftButton);
    QWidget* start = dr.childWidget("MskDate", 0);
    start->setFocus();
    QTest::keyClick(start, Qt::Key_F4);
    QTest::keyClick(start, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(w.focusName(), "MskDate(0)");
    dr.control().setLocked(true);
    QTest::mouseClick(dr.childWidget("ImgCalendar", 1), Qt::LeftButton);
    QTest::keyClick(start, Qt::Key_F4);
    EXPECT_EQ(calendars, (std::vector<int>{1, 0, 0, 0}));

    QWidget* end = rs.childWidget("RYXT", 1);
    end->setFocus();
    QTest::keyClick(end, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(end, Qt::Key_F4);
    EXPECT_EQ(w.focusName(), "RYXT(1)");
    EXPECT_EQ(lists, (std::vector<int>{1, 1}));
    const QAccessibleInterface* pop = named(&rs, "List for the range of items");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->role(), QAccessible::Button);
}
