// One control in Qt Designer's widget box: its name, group, icon, tooltip, header and design
// size, and the widget Designer places, in design mode.
#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <functional>

namespace ryx::qt {

class ControlHost;

class CriteriaWidgetPlugin : public QDesignerCustomWidgetInterface {
  public:
    struct Description {
        QString className;   // "ryx::qt::DateRangeWidget"
        QString header;      // "ryx/qt/date_range_widget.h"
        QString objectName;  // the name Designer gives the first one placed
        QString toolTip;
        QString whatsThis;
        QSize designSize;  // in pixels at 96 dpi
        QIcon icon;
        std::function<ControlHost*(QWidget* parent)> create;
    };
    explicit CriteriaWidgetPlugin(Description d) : d_(std::move(d)) {}

    QString name() const override { return d_.className; }
    QString group() const override;
    QString toolTip() const override { return d_.toolTip; }
    QString whatsThis() const override { return d_.whatsThis; }
    QString includeFile() const override { return d_.header; }
    QIcon icon() const override { return d_.icon; }
    bool isContainer() const override { return false; }
    QString domXml() const override;
    // In Designer (which initializes the plugin) the control is in design mode; created by
    // QUiLoader in an application, it is in run mode, and DatabaseName fills its list.
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override { return initialized_; }
    void initialize(QDesignerFormEditorInterface* core) override;

  private:
    Description d_;
    bool initialized_ = false;
};

}  // namespace ryx::qt
