/*
 * Draws an image child's named picture over the whole widget. To assistive technology the image is
 * a button whose press action runs click(), which sends a synthetic left press and release at the
 * centre, so the control's own mouse handling decides what happens. The accessibility factory is
 * installed once, when the first ImageWidget is built.
 */
#include "image_widget.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "picture.h"

namespace ryx::qt {
namespace {

// An image as a button: its one action presses it.
class ImageAccessible : public QAccessibleWidget {
  public:
    explicit ImageAccessible(ImageWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<ImageWidget*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt asks installed factories for each object. This one answers only for ImageWidget, matched by
// class name, and returns null otherwise so that other factories or Qt's default can answer.
QAccessibleInterface* imageAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(ImageWidget::staticMetaObject.className()) && object)
        return new ImageAccessible(static_cast<ImageWidget*>(object));
    return nullptr;
}

}  // namespace

ImageWidget::ImageWidget(std::string_view picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    // A function-local static runs the installation once per process, however many images are
    // built.
    static const bool registered = [] {
        QAccessible::installFactory(imageAccessible);
        return true;
    }();
    (void)registered;
}

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawPicture(p, picture_, rect());
}

// The press and release go through the control's own handling of the mouse, locked and
// disabled states included.
void ImageWidget::click() {
    const QPointF at = QRectF(rect()).center();
    const QPointF global = mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(this, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(this, &release);
}

}  // namespace ryx::qt
