// The desktop's palette paints wherever a control asks for a system colour; the design's own
// colours stay. Pictures are drawn for the pixels they get.
#include <gtest/gtest.h>

#include <QPushButton>

#include "qt_fixture.h"
#include "ryx/qt/widgets.h"

using namespace ryx;
using namespace ryx::qt;

namespace {

QColor pixelAt(QWidget& host, QWidget* child, QPoint at) {
    return host.grab().toImage().pixelColor(child->mapTo(&host, at));
}

// A dark desktop for the life of a test.
class DarkDesktop {
  public:
    DarkDesktop() {
        QPalette dark = saved_;
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Button, QColor(60, 60, 60));
        dark.setColor(QPalette::Midlight, QColor(70, 70, 70));
        QApplication::setPalette(dark);
        QApplication::processEvents();
    }
    ~DarkDesktop() {
        QApplication::setPalette(saved_);
        QApplication::processEvents();
    }
    static void setBase(QColor c) {
        QPalette p = QApplication::palette();
        p.setColor(QPalette::Base, c);
        QApplication::setPalette(p);
        QApplication::processEvents();  // the widgets hear of it
    }

  private:
    QPalette saved_ = QApplication::palette();
};

}  // namespace

TEST(Palette, SystemColoursFollowTheDesktopAndTheDesignsOwnStay) {
    const DarkDesktop dark;
    AgencySelectionWidget ag;
    ag.show();
    ag.control().setForeColor(static_cast<Color>(0x80000005));  // the window colour
    QWidget* list = qobject_cast<QListView*>(ag.childWidget("LstAgMast"))->viewport();
    QWidget* check = ag.childWidget("chkAgmast", 0);
    const QPoint inList(list->width() - 3, list->height() - 3);
    EXPECT_EQ(pixelAt(ag, list, inList), QColor(30, 30, 30));
    EXPECT_EQ(pixelAt(ag, check, QPoint(check->width() - 2, check->height() / 2)),
              QColor(255, 255, 192));
    // Set after the control was placed, the palette is followed too.
    DarkDesktop::setBase(QColor(0, 0, 90));
    EXPECT_EQ(pixelAt(ag, list, inList), QColor(0, 0, 90));
    EXPECT_EQ(ag.foreColor(), QColor(0, 0, 90));
    EXPECT_EQ(ag.buttonBackColor(), QColor(70, 70, 70));  // the light 3-D system colour
    ag.setForeColor(QColor(10, 200, 10));                 // a colour of its own stays
    DarkDesktop::setBase(QColor(90, 0, 0));
    EXPECT_EQ(pixelAt(ag, list, inList), QColor(10, 200, 10));
}

// The pop-up button's picture comes at the size of the device pixels asked for.
TEST(Palette, PicturesAreDrawnAtTheDevicePixelRatio) {
    RangeSelectorWidget rs;
    const QIcon icon = static_cast<QPushButton*>(rs.childWidget("cmdpop"))->icon();
    for (qreal ratio : {1.0, 2.0, 3.0})
        EXPECT_EQ(icon.pixmap(QSize(15, 15), ratio).size(), QSize(15, 15) * ratio) << ratio;
}
