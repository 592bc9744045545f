// The desktop's palette paints wherever a control asks for a system colour; the design's own
// colours stay. Pictures are drawn for the pixels they get.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QStyle>
#include <map>

#include "qt_fixture.h"
#include "ryx/qt/contrast.h"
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

// The application's palette for the life of a test.
class UsePalette {
  public:
    explicit UsePalette(const QPalette& p) {
        QApplication::setPalette(p);
        QApplication::processEvents();
    }
    ~UsePalette() {
        QApplication::setPalette(saved_);
        QApplication::processEvents();
    }

  private:
    QPalette saved_ = QApplication::palette();
};

// A dark desktop as the dark themes paint one: light text on dark grey.
QPalette darkPalette() {
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), text(240, 240, 240);
    for (auto [role, color] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
             {QPalette::Window, window},
             {QPalette::WindowText, text},
             {QPalette::Base, base},
             {QPalette::AlternateBase, window},
             {QPalette::Text, text},
             {QPalette::Button, window},
             {QPalette::ButtonText, text},
             {QPalette::Light, QColor(80, 80, 80)},
             {QPalette::Midlight, QColor(70, 70, 70)},
             {QPalette::Mid, QColor(45, 45, 45)},
             {QPalette::Dark, QColor(30, 30, 30)},
             {QPalette::Shadow, QColor(10, 10, 10)},
             {QPalette::Highlight, QColor(42, 130, 218)},
             {QPalette::HighlightedText, Qt::white}})
        p.setColor(role, color);
    return p;
}

struct NamedPalette {
    const char* name;
    QPalette palette;
};
std::vector<NamedPalette> palettes() {
    return {{"default", QApplication::style()->standardPalette()}, {"dark", darkPalette()}};
}

// The contrast of the text in `area` of a picture with the background it stands on: the colour
// most of the area has.
double textContrast(const QImage& shot, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    double best = 1;
    for (const auto& [rgb, n] : counts)
        best = std::max(best, contrastRatio(QColor(most->first), QColor(rgb)));
    return best;
}

// The pixels of `area` that a change of focus turned at least `ratio` away from what they were.
int pixelsChanged(const QImage& before, const QImage& after, const QRect& area, double ratio) {
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            changed += contrastRatio(before.pixelColor(x, y), after.pixelColor(x, y)) >= ratio;
    return changed;
}

QRect rectIn(QWidget& host, QWidget* w) {
    return QRect(w->mapTo(&host, QPoint(0, 0)), w->size());
}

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

// Text on the design's own colours, picked rows and focus frames stand out under the style's own
// palette and under a dark one: text 4.5:1, a focus frame (at least a ring of pixels round what
// has the focus) 3:1 from what was there before.
TEST(Palette, TextAndFocusStandOutUnderEveryPalette) {
    for (const NamedPalette& named : palettes()) {
        SCOPED_TRACE(named.name);
        const UsePalette use(named.palette);
        const RowColors picked = pickedRowColors(QApplication::palette());
        EXPECT_GE(contrastRatio(picked.background, picked.text), kTextContrast);

        ryx::testing::QtWindow window;
        auto& agencies = window.add<AgencySelectionWidget>();
        auto& statuses = window.addAndShow<PolicyStatusWidget>();
        QWidget* deselect = agencies.childWidget("cmdDeselect");
        const QRect inside = rectIn(agencies, deselect).adjusted(4, 4, -4, -4);
        EXPECT_GE(textContrast(agencies.grab().toImage(), inside), kTextContrast);

        struct Focus {
            ControlHost& host;
            const char* child;
        };
        for (const Focus& f : {Focus{agencies, "cmdDeselect"}, Focus{agencies, "LstAgMast"},
                               Focus{statuses, "LstPolicyStatus"}}) {
            SCOPED_TRACE(f.child);
            QWidget* w = f.host.childWidget(f.child);
            auto* list = qobject_cast<QListView*>(w);
            if (list) {
                if (f.host.childList(f.child)->listCount() == 0)
                    f.host.childList(f.child)->addItem("ABC01  Anchor Brokers");
                QApplication::processEvents();  // the row reaches the view
                f.host.childList(f.child)->setListIndex(0);
            }
            window.before->setFocus(Qt::TabFocusReason);
            const QImage before = f.host.grab().toImage();
            w->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), w);
            const QImage after = f.host.grab().toImage();
            const QRect area = rectIn(f.host, w);
            EXPECT_GE(pixelsChanged(before, after, area, kFocusContrast),
                      2 * (area.width() + area.height()));
            if (!list) continue;
            const QRect row = list->visualRect(list->model()->index(0, 0))
                                  .translated(list->viewport()->mapTo(&f.host, QPoint(0, 0)));
            EXPECT_GE(pixelsChanged(before, after, row, kFocusContrast), 2 * row.width());
            // A picked row's text reads on its highlight.
            f.host.childList(f.child)->setSelected(0, true);
            QApplication::processEvents();
            EXPECT_GE(textContrast(f.host.grab().toImage(), row.adjusted(3, 3, -3, -3)),
                      kTextContrast);
        }
    }
}
