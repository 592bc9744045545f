/*
 * Gives Designer a control's description: the group name, an XML template sizing the widget to its
 * design size, and widgets made by the description's create function.
 */
#include "criteria_widget_plugin.h"

#include "ryx/qt/control_host.h"

namespace ryx::qt {

QString CriteriaWidgetPlugin::group() const {
    return QStringLiteral("Report criteria");
}

QString CriteriaWidgetPlugin::domXml() const {
    return QStringLiteral(
               "<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">"
               "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>%3</width>"
               "<height>%4</height></rect></property>"
               "</widget></ui>")
        .arg(d_.className, d_.objectName)
        .arg(d_.designSize.width())
        .arg(d_.designSize.height());
}

QWidget* CriteriaWidgetPlugin::createWidget(QWidget* parent) {
    ControlHost* widget = d_.create(parent);
    // Design mode only once Designer has called initialize(); before that, as under QUiLoader, run
    // mode.
    widget->setUserMode(!initialized_);
    return widget;
}

void CriteriaWidgetPlugin::initialize(QDesignerFormEditorInterface*) {
    initialized_ = true;
}

}  // namespace ryx::qt
