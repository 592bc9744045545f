// Loads a form with the four report-criteria widgets through QUiLoader, which finds them in
// the Designer plugin, and prints each widget's class and the design property the form set.
// Exits with 1 when a widget is not of its class or lost what the form set.
#include <QApplication>
#include <QBuffer>
#include <QUiLoader>
#include <QWidget>
#include <iostream>
#include <memory>

namespace {

constexpr char kForm[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>CriteriaScreen</class>
 <widget class="QWidget" name="CriteriaScreen">
  <widget class="ryx::qt::PolicyStatusWidget" name="statuses">
   <property name="CrystalStyle"><bool>false</bool></property>
  </widget>
  <widget class="ryx::qt::AgencySelectionWidget" name="agencies">
   <property name="TitleColor"><color><red>0</red><green>0</green><blue>128</blue></color></property>
  </widget>
  <widget class="ryx::qt::DateRangeWidget" name="dates">
   <property name="Locked"><bool>true</bool></property>
  </widget>
  <widget class="ryx::qt::RangeSelectorWidget" name="range">
   <property name="ControlType"><string>policyno</string></property>
  </widget>
 </widget>
</ui>
)";

// Each widget of the form, its class, and a property with the value the form gave it.
constexpr struct {
    const char* name;
    const char* className;
    const char* property;
    const char* value;
} kWidgets[] = {
    {"statuses", "ryx::qt::PolicyStatusWidget", "CrystalStyle", "false"},
    {"agencies", "ryx::qt::AgencySelectionWidget", "TitleColor", "#000080"},
    {"dates", "ryx::qt::DateRangeWidget", "Locked", "true"},
    {"range", "ryx::qt::RangeSelectorWidget", "ControlType", "policyno"},
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QUiLoader loader;
    QByteArray form(kForm);
    QBuffer buffer(&form);
    std::unique_ptr<QWidget> screen(loader.load(&buffer));
    if (!screen) {
        std::cerr << "the form did not load: " << loader.errorString().toStdString() << "\n";
        return 1;
    }
    int status = 0;
    for (const auto& widget : kWidgets) {
        const QWidget* child = screen->findChild<QWidget*>(widget.name);
        const QString made = child ? child->metaObject()->className() : QString("nothing");
        const QString value = child ? child->property(widget.property).toString() : QString();
        std::cout << widget.name << ": " << made.toStdString() << ", " << widget.property << " "
                  << value.toStdString() << "\n";
        if (made != widget.className || value != widget.value) status = 1;
    }
    return status;
}
