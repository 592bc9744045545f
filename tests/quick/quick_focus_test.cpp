// Tab and Shift+Tab walk each control through the parts the headless form walks, from the host's
// field before it to the one after, in the Qt widget and in the Qt Quick item: the control
// passes the focus on (into the range's first box) the same way on every toolkit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "quick_fixture.h"
#include "ryx/agency_selection.h"
#include "ryx/date_range.h"
#include "ryx/headless/form.h"
#include "ryx/policy_status.h"
#include "ryx/qt/widgets.h"
#include "ryx/range_selector.h"

using namespace ryx;

namespace {

// The parts the focus stops at, from the host's field before the control to the one after it
// (or back), named as the Qt Quick items name them.
template <class C>
std::vector<std::string> headlessStops(bool backwards) {
    headless::Form form;
    headless::HTextBox& before = form.addTextBox("before");
    form.add<C>("c");
    headless::HCommandButton& after = form.addButton("after");
    if (backwards)
        form.setFocus(after);
    else
        form.setFocus(before);
    std::vector<std::string> stops;
    for (int i = 0; i < 20; ++i) {
        backwards ? form.shiftTab() : form.tab();
        stops.push_back(form.focused() ? form.focused()->displayName() : "(none)");
        if (stops.back() == (backwards ? "before" : "after")) break;
    }
    return stops;
}

template <class W>
std::vector<std::string> widgetStops(bool backwards) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    before->setObjectName("before");
    layout->addWidget(before);
    layout->addWidget(new W(&window));
    auto* after = new QPushButton("after", &window);
    after->setObjectName("after");
    layout->addWidget(after);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    (backwards ? static_cast<QWidget*>(after) : before)->setFocus();
    std::vector<std::string> stops;
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        stops.push_back(focus ? focus->objectName().toStdString() : "(none)");
        if (stops.back() == (backwards ? "before" : "after")) break;
    }
    return stops;
}

std::vector<std::string> quickStops(const char* type, bool backwards) {
    ryx::testing::QuickWindow window(QByteArray(type) + " { objectName: \"c\" }");
    window.view()
        .rootObject()
        ->findChild<QQuickItem*>(backwards ? "after" : "before")
        ->forceActiveFocus(Qt::OtherFocusReason);
    std::vector<std::string> stops;
    for (int i = 0; i < 20; ++i) {
        window.type(backwards ? "+{TAB}" : "{TAB}");
        stops.push_back(window.focusName().toStdString());
        if (stops.back() == (backwards ? "before" : "after")) break;
    }
    return stops;
}

}  // namespace

TEST(QuickFocus, TabAndShiftTabStopWhereTheHeadlessFormStopsOnEveryToolkit) {
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
        EXPECT_EQ(quickStops("RYXDateRange", backwards), headlessStops<RYXDateRange>(backwards));
        EXPECT_EQ(widgetStops<qt::RangeSelectorWidget>(backwards),
                  headlessStops<RYXRangeSelector>(backwards));
        EXPECT_EQ(widgetStops<qt::DateRangeWidget>(backwards),
                  headlessStops<RYXDateRange>(backwards));
        EXPECT_EQ(widgetStops<qt::PolicyStatusWidget>(backwards),
                  headlessStops<RYXPolicyStatus>(backwards));
        EXPECT_EQ(widgetStops<qt::AgencySelectionWidget>(backwards),
                  headlessStops<RYXAgencySelection>(backwards));
        EXPECT_EQ(quickStops("RYXRangeSelector", backwards),
                  headlessStops<RYXRangeSelector>(backwards));
        EXPECT_EQ(quickStops("RYXPolicyStatus", backwards),
                  headlessStops<RYXPolicyStatus>(backwards));
        EXPECT_EQ(quickStops("RYXAgencySelection", backwards),
                  headlessStops<RYXAgencySelection>(backwards));
    }
}
