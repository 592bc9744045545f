// Values that a host, a .ui file or a property editor may write through the Qt property system
// and that the controls do not take: each is refused without an exception, the property keeps
// its value, and the refusal reaches the caller as propertyRefused() and a warning, in run and
// in design mode and from a slot inside a running event loop.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

#include "property_writes.h"
#include "qt_fixture.h"
#include "ryx/errors.h"
#include "ryx/qt/widgets.h"

namespace {

using ryx::testing::BadWrite;
using ryx::testing::kBadWrites;
using ryx::testing::WarningLog;
using namespace ryx::qt;

std::unique_ptr<ControlHost> widgetOf(const char* kind) {
    const std::string_view k = kind;
    if (k == "DateRangeWidget") return std::make_unique<DateRangeWidget>();
    if (k == "RangeSelectorWidget") return std::make_unique<RangeSelectorWidget>();
    if (k == "AgencySelectionWidget") return std::make_unique<AgencySelectionWidget>();
    return std::make_unique<PolicyStatusWidget>();
}

std::string describe(const BadWrite& w, bool run) {
    return std::string(w.widget) + "." + w.property + " = " + w.value.toString().toStdString() +
           (w.value.typeId() == QMetaType::QColor ? "(colour)" : "") +
           (run ? " in run mode" : " in design mode");
}

}  // namespace

TEST(PropertyWrites, ARefusedValueKeepsThePropertyAndIsReportedNotThrown) {
    for (bool run : {true, false}) {
        for (const BadWrite& w : kBadWrites) {
            SCOPED_TRACE(describe(w, run));
            const std::unique_ptr<ControlHost> widget = widgetOf(w.widget);
            widget->setUserMode(run);
            widget->setObjectName("checked");
            const QVariant before = widget->property(w.property);
            QSignalSpy refused(widget.get(), SIGNAL(propertyRefused(QString, QString)));
            WarningLog log;
            EXPECT_NO_THROW(widget->setProperty(w.property, w.value));
            QApplication::processEvents();  // announcements that follow the write
            EXPECT_EQ(widget->property(w.property), before);
            ASSERT_EQ(refused.size(), 1);
            EXPECT_EQ(refused[0][0].toString(), w.property);
            const QString message = refused[0][1].toString();
            EXPECT_TRUE(message.contains(w.property) && message.contains(w.shows))
                << message.toStdString();
            EXPECT_TRUE(log.holds({"checked", w.property, message})) << log.all();
        }
    }
}

// A property editor writes from a slot; nothing may end the application's event loop.
TEST(PropertyWrites, WritesFromASlotLeaveTheEventLoopRunning) {
    std::vector<std::unique_ptr<ControlHost>> widgets;
    for (const BadWrite& w : kBadWrites)
        widgets.push_back(widgetOf(w.widget));
    WarningLog log;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        for (size_t i = 0; i < widgets.size(); ++i)
            widgets[i]->setProperty(kBadWrites[i].property, kBadWrites[i].value);
        loop.exit(7);
    });
    int status = 0;
    EXPECT_NO_THROW(status = loop.exec());
    EXPECT_EQ(status, 7);
    for (const BadWrite& w : kBadWrites)
        EXPECT_TRUE(log.holds({w.property, w.shows})) << w.property << ": " << log.all();
}

// The control's own API throws as it documents: the rule is the Qt property system's.
TEST(PropertyWrites, TheControlsOwnSettersStillThrow) {
    DateRangeWidget dates;
    EXPECT_THROW(dates.control().setAllowBlank(256), ryx::OverflowError);
    EXPECT_THROW(dates.control().setFinancialYearStart(13), ryx::InvalidValueError);
    RangeSelectorWidget range;
    EXPECT_THROW(range.control().setMaxLength(ryx::Variant(int32_t{-1})), ryx::OverflowError);
}
