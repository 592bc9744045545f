// A form made in Qt Designer with the four controls loads through QUiLoader and the Designer
// plugin: each widget of its own class, with the properties the form saved, in run mode; the
// same plugin gives Designer its controls in design mode.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QGroupBox>
#include <QListView>
#include <QPluginLoader>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <memory>

#include "../sqlite/test_database.h"
#include "property_writes.h"
#include "qt_fixture.h"
#include "ryx/qt/control_host.h"
#include "ryx/sqlite/sqlite_record_source.h"

namespace {

// As Designer saves it.
constexpr char kForm[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>CriteriaScreen</class>
 <widget class="QWidget" name="CriteriaScreen">
  <widget class="ryx::qt::PolicyStatusWidget" name="statuses">
   <property name="CrystalStyle"><bool>false</bool></property>
   <property name="Stretch"><bool>true</bool></property>
  </widget>
  <widget class="ryx::qt::AgencySelectionWidget" name="agencies">
   <property name="TitleColor"><color><red>0</red><green>0</green><blue>128</blue></color></property>
   <property name="ShowSearch"><bool>true</bool></property>
   <property name="Stretch"><bool>true</bool></property>
   <property name="DatabaseName"><string>%1</string></property>
  </widget>
  <widget class="ryx::qt::DateRangeWidget" name="dates">
   <property name="AllowBlank"><enum>ryx::qt::BlankDates::RYXDtRgSecondDate</enum></property>
   <property name="DateStyle"><enum>ryx::qt::DateRangeWidget::RYXDtRgFinancialYear</enum></property>
  </widget>
  <widget class="ryx::qt::RangeSelectorWidget" name="range">
   <property name="ControlType"><string>policyno</string></property>
   <property name="Caption"><string/></property>
  </widget>
 </widget>
 <customwidgets>
  <customwidget><class>ryx::qt::PolicyStatusWidget</class><extends>QWidget</extends>
   <header>ryx/qt/policy_status_widget.h</header></customwidget>
  <customwidget><class>ryx::qt::AgencySelectionWidget</class><extends>QWidget</extends>
   <header>ryx/qt/agency_selection_widget.h</header></customwidget>
  <customwidget><class>ryx::qt::DateRangeWidget</class><extends>QWidget</extends>
   <header>ryx/qt/date_range_widget.h</header></customwidget>
  <customwidget><class>ryx::qt::RangeSelectorWidget</class><extends>QWidget</extends>
   <header>ryx/qt/range_selector_widget.h</header></customwidget>
 </customwidgets>
</ui>
)";

// Counts the rows in the model of the first list view inside the agency control, after letting
// queued events run.
int listRows(QWidget* agencies) {
    QApplication::processEvents();  // rows reach the view once the fill has returned
    return agencies->findChild<QListView*>()->model()->rowCount();
}

// Reads the title of the first group box inside a control, which is how these tests see the effect
// of its Caption property.
QString frameTitle(QWidget* control) {
    return control->findChild<QGroupBox*>()->title();
}

// Points the loader at the plugin folder so it can build the ryx::qt classes, then loads the form
// from an in-memory buffer. The buffer must be opened read-only before loading. The caller owns
// the widget, which is null if QUiLoader fails.
std::unique_ptr<QWidget> loadForm(QUiLoader& loader, const QString& form) {
    loader.addPluginPath(RYX_DESIGNER_PLUGIN_DIR);
    QBuffer ui;
    ui.setData(form.toUtf8());
    ui.open(QIODevice::ReadOnly);
    return std::unique_ptr<QWidget>(loader.load(&ui));
}

// A .ui form of one widget of each row, "w0", "w1", ..., each with its one property.
struct UiProperty {
    // The class name without its namespace: formOf puts "ryx::qt::" in front of it.
    const char* widget;
    const char* property;
    // The XML value element that goes inside the property element, for example an enum or bool
    // element.
    const char* ui;
    const char* shows;  // what the warning shows of the value
};
// Names each widget by its index, so w0 holds rows[0]. For instance, {"DateRangeWidget",
// "AllowBlank", "<enum>X</enum>"} at index 0 becomes a ryx::qt::DateRangeWidget named w0 whose
// AllowBlank property is <enum>X</enum>. The property and ui text are filled by one multi-argument
// arg call, so a % sequence inside the ui text is not replaced a second time.
QString formOf(const std::vector<UiProperty>& rows) {
    QString widgets;
    for (size_t i = 0; i < rows.size(); ++i)
        widgets += QString(R"(<widget class="ryx::qt::%1" name="w%2"><property name="%3">%4)"
                           R"(</property></widget>)")
                       .arg(rows[i].widget)
                       .arg(i)
                       .arg(rows[i].property, rows[i].ui);
    // The root is a plain QWidget named Form. There is no customwidgets section, so the classes
    // are found only through the plugin.
    return R"(<?xml version="1.0" encoding="UTF-8"?><ui version="4.0"><class>Form</class>)"
           R"(<widget class="QWidget" name="Form">)" +
           widgets + "</widget></ui>";
}

}  // namespace

TEST(DesignerPlugin, FormsLoadInRunModeAndDesignerGetsDesignMode) {
    ryx::testing::TempFolder tmp;
    const auto db = tmp / "agencies.db";
    // Two agencies, yet the run-mode list below is expected to hold three rows.
    ryx::testing::runSql(db, ryx::testing::agencyTable({{"A1", "Alpha"}, {"B2", "Beta"}}));
    // The controls open their DatabaseName through this factory, so it must be set before the form
    // loads.
    ryx::qt::ControlHost::setRecordSourceFactory(ryx::sqlite::makeRecordSource);
    const QString file = QString::fromStdString(db.string());

    QUiLoader loader;
    loader.addPluginPath(RYX_DESIGNER_PLUGIN_DIR);
    QBuffer ui;
    // The database path fills the %1 placeholder of the agencies' DatabaseName in kForm.
    ui.setData(QString(kForm).arg(file).toUtf8());
    ui.open(QIODevice::ReadOnly);
    const std::unique_ptr<QWidget> form(loader.load(&ui));
    ASSERT_TRUE(form) << loader.errorString().toStdString();
    // Each entry is a property the loaded form must show. Enum properties are listed by their
    // integer value, and MaxLength comes from ControlType rather than from the form.
    const struct {
        const char* name;
        const char* className;
        const char* property;
        QVariant value;
    } saved[] = {
        {"statuses", "ryx::qt::PolicyStatusWidget", "CrystalStyle", false},
        {"statuses", "ryx::qt::PolicyStatusWidget", "Stretch", true},
        {"agencies", "ryx::qt::AgencySelectionWidget", "TitleColor", QColor(0, 0, 128)},
        {"agencies", "ryx::qt::AgencySelectionWidget", "ShowSearch", true},
        {"agencies", "ryx::qt::AgencySelectionWidget", "Stretch", true},
        {"dates", "ryx::qt::DateRangeWidget", "DateStyle", 3},
        {"dates", "ryx::qt::DateRangeWidget", "AllowBlank", 2},
        {"range", "ryx::qt::RangeSelectorWidget", "ControlType", "policyno"},
        {"range", "ryx::qt::RangeSelectorWidget", "MaxLength", 10},  // from the control type
    };
    for (const auto& s : saved) {
        // availableWidgets lists the classes the plugin offers under their full names.
        EXPECT_TRUE(loader.availableWidgets().contains(s.className)) << s.className;
        auto* w = form->findChild<QWidget*>(s.name);
        ASSERT_NE(w, nullptr) << s.name;
        // An exact class-name match, so a widget of any other class, such as a plain QWidget,
        // fails here.
        EXPECT_STREQ(w->metaObject()->className(), s.className);
        const QVariant value = w->property(s.property);
        // Enumeration values are turned into int so they compare with the integers in the table.
        // Every other value is compared as a QVariant.
        EXPECT_EQ(value.metaType().flags() & QMetaType::IsEnumeration ? value.toInt() : value,
                  s.value)
            << s.name << " " << s.property;
    }
    // Run mode: the list is filled, and an empty Caption leaves the frame without one.
    EXPECT_EQ(listRows(form->findChild<QWidget*>("agencies")), 3);
    // In run mode an empty Caption leaves the frame with no title. Design mode keeps the default
    // title instead, as checked further down.
    EXPECT_EQ(frameTitle(form->findChild<QWidget*>("range")), "");

    // Designer initializes the plugin's widgets before it places them.
    QPluginLoader plugin(QDir(RYX_DESIGNER_PLUGIN_DIR).filePath("libryxreportwidgets.so"));
    // instance() loads the library. The cast gives null if the plugin is not a widget collection,
    // and errorString then says why.
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(plugin.instance());
    ASSERT_NE(collection, nullptr) << plugin.errorString().toStdString();
    std::map<QString, QDesignerCustomWidgetInterface*> widgets;
    // Every widget must be in the one group and must have an icon, a tooltip and its domXml.
    for (QDesignerCustomWidgetInterface* w : collection->customWidgets()) {
        EXPECT_EQ(w->group(), "Report criteria");
        EXPECT_FALSE(w->icon().isNull() || w->toolTip().isEmpty() || w->domXml().isEmpty());
        // initialize is called before createWidget, in the same order Designer uses.
        w->initialize(nullptr);
        widgets[w->name()] = w;
    }
    // The map is keyed by name(), so four entries means four distinct control classes.
    ASSERT_EQ(widgets.size(), 4u);
    const std::unique_ptr<QWidget> agencies(
        widgets["ryx::qt::AgencySelectionWidget"]->createWidget(nullptr));
    agencies->setProperty("DatabaseName", file);
    // In design mode the database name is stored but the list is not filled, so it has zero rows.
    EXPECT_EQ(agencies->property("DatabaseName").toString(), file);  // kept, not filled
    EXPECT_EQ(listRows(agencies.get()), 0);
    const std::unique_ptr<QWidget> range(
        widgets["ryx::qt::RangeSelectorWidget"]->createWidget(nullptr));
    range->setProperty("Caption", "");
    // Unlike run mode, an empty Caption in design mode leaves the default frame title.
    EXPECT_EQ(frameTitle(range.get()), "&Range of Items");
    // Clears the factory set through the static setter above, so later tests start without it.
    ryx::qt::ControlHost::setRecordSourceFactory(nullptr);
}

// Values that the controls refuse, and enumerators misspelt, in a .ui file: the form loads,
// each control keeps the value it had, and a warning names the control and the property.
TEST(DesignerPlugin, AFormWithValuesTheControlsRefuseStillLoads) {
    // Each refused write from the shared table becomes one widget of the form, followed by the
    // misspelt enumerators below.
    std::vector<UiProperty> rows;
    for (const ryx::testing::BadWrite& w : ryx::testing::kBadWrites)
        rows.push_back({w.widget, w.property, w.ui, w.shows});
    // A misspelt enumerator reads as -1.
    rows.push_back(
        {"DateRangeWidget", "AllowBlank", "<enum>ryx::qt::BlankDates::RYXDtRgBoht</enum>", "-1"});
    rows.push_back({"DateRangeWidget", "DateStyle",
                    "<enum>ryx::qt::DateRangeWidget::RYXDtRgSameYaer</enum>", "-1"});
    // Bare enumerator names with no scope, misspelt as well, are expected to read as -1 too.
    rows.push_back({"DateRangeWidget", "CalendarPosition", "<enum>RYXDtRgMiddle</enum>", "-1"});
    rows.push_back({"RangeSelectorWidget", "TextType", "<enum>RYXANHex</enum>", "-1"});

    // Created before the load so that it records the warnings the load produces.
    ryx::testing::WarningLog log;
    QUiLoader loader;
    std::unique_ptr<QWidget> form;
    // Refused values must produce warnings, not exceptions.
    EXPECT_NO_THROW(form = loadForm(loader, formOf(rows)));
    ASSERT_TRUE(form) << loader.errorString().toStdString();
    // A second loader with the same plugin path creates widgets with their initial values, to
    // compare against.
    QUiLoader fresh;
    fresh.addPluginPath(RYX_DESIGNER_PLUGIN_DIR);
    // Index i matches the name w<i> that formOf gave rows[i].
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString name = QString("w%1").arg(i);
        SCOPED_TRACE(name.toStdString() + " " + rows[i].property + " " + rows[i].ui);
        auto* w = form->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr);
        const std::unique_ptr<QWidget> untouched(
            fresh.createWidget(QString("ryx::qt::") + rows[i].widget));
        ASSERT_TRUE(untouched);
        // A refused value leaves the property as it is on a freshly created widget of the same
        // class.
        EXPECT_EQ(w->property(rows[i].property), untouched->property(rows[i].property));
        // The warning must name the widget and the property, and show the value as the row
        // expects.
        EXPECT_TRUE(log.holds({name, rows[i].property, rows[i].shows})) << log.all();
    }
}
