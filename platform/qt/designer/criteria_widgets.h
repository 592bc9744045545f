// The Qt Designer plugin of the report-criteria controls: one widget collection holding the
// four widgets, in the group "Report criteria" of the widget box.
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

namespace ryx::qt {

class CriteriaWidgets : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

  public:
    explicit CriteriaWidgets(QObject* parent = nullptr);
    ~CriteriaWidgets() override;
    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return widgets_; }

  private:
    QList<QDesignerCustomWidgetInterface*> widgets_;
};

}  // namespace ryx::qt
