// The Qt property declarations of each widget against its control's table of design
// properties: the declarations must stay literal for moc, so this is where a property added to
// one and not the other, or declared with another kind of value, is caught.
#include <gtest/gtest.h>

#include <QColor>
#include <QMetaProperty>
#include <string>

#include "qt_fixture.h"
#include "ryx/qt/widgets.h"

namespace {

using namespace ryx;
using namespace ryx::qt;

bool compatible(PropertyKind kind, const QMetaProperty& p) {
    switch (kind) {
        case PropertyKind::Flag:
            return p.metaType().id() == QMetaType::Bool;
        case PropertyKind::Number:
            return p.metaType().id() == QMetaType::Int || p.isEnumType();
        case PropertyKind::Color:
            return p.metaType().id() == QMetaType::QColor;
        case PropertyKind::Text:
            return p.metaType().id() == QMetaType::QString;
    }
    return false;
}

const PropertyInfo* rowNamed(const std::vector<PropertyInfo>& table, std::string_view name) {
    for (const PropertyInfo& row : table)
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace

TEST(PropertyTable, EveryDesignedPropertyIsAQtPropertyOfTheSameNameAndKind) {
    struct Case {
        const QMetaObject& meta;
        const std::vector<PropertyInfo>& table;
    } cases[] = {
        {DateRangeWidget::staticMetaObject, RYXDateRange::designProperties()},
        {RangeSelectorWidget::staticMetaObject, RYXRangeSelector::designProperties()},
        {AgencySelectionWidget::staticMetaObject, RYXAgencySelection::designProperties()},
        {PolicyStatusWidget::staticMetaObject, RYXPolicyStatus::designProperties()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meta.className());
        // Every row a designer edits is a designable Qt property that announces its changes.
        for (const PropertyInfo& row : c.table) {
            if (!row.designed) continue;
            const std::string name(row.name);
            const int index = c.meta.indexOfProperty(name.c_str());
            ASSERT_GE(index, 0) << name << " is not a Qt property";
            const QMetaProperty p = c.meta.property(index);
            EXPECT_TRUE(p.isDesignable()) << name;
            EXPECT_TRUE(compatible(row.kind, p)) << name << " is declared as " << p.typeName();
            EXPECT_EQ(p.notifySignal().name().toStdString(), name + "Changed");
        }
        // Every designable Qt property of the widget (QWidget's own aside) is a designed row.
        for (int i = ControlHost::staticMetaObject.propertyCount(); i < c.meta.propertyCount();
             ++i) {
            const QMetaProperty p = c.meta.property(i);
            if (!p.isDesignable()) continue;
            const PropertyInfo* row = rowNamed(c.table, p.name());
            EXPECT_TRUE(row && row->designed) << p.name() << " is in no row of the table";
        }
    }
}
