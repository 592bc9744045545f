// Nothing overlaps and no caption is clipped on this platform's fonts. The test program runs
// once at 96 dpi and once more at 192 dpi (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <functional>

#include "../sqlite/test_database.h"
#include "demo_window.h"
#include "qt_fixture.h"
#include "ryx/qt/translation.h"
#include "ryx/qt/widgets.h"

using namespace ryx;
using namespace ryx::qt;

namespace {

// The room a caption needs inside its widget, or 0 for a widget without one.
int captionRoom(QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    if (auto* check = qobject_cast<QCheckBox*>(w)) return check->sizeHint().width();
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (button->text().isEmpty()) return 0;
        const QStyle* s = w->style();
        return fm.horizontalAdvance(button->text()) +
               2 * (s->pixelMetric(QStyle::PM_ButtonMargin) +
                    s->pixelMetric(QStyle::PM_DefaultFrameWidth));
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height() ? 0 : 1 << 20;
        return fm.horizontalAdvance(
            label->textFormat() == Qt::RichText
                ? QString(label->text()).remove(QRegularExpression("<[^>]*>"))
                : label->text());
    }
    if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        QString title = frame->title();
        return fm.horizontalAdvance(title.remove('&'));
    }
    return 0;
}

void expectTidy(ControlHost& host, const char* what) {
    std::vector<QWidget*> children;
    for (QWidget* w : host.findChildren<QWidget*>())
        if (w->isVisible() && host.childWidget(w->objectName().toStdString()) == w)
            children.push_back(w);
    for (const char* indexed : {"MskDate", "RYXT", "chkAgmast", "ImgCalendar"})
        for (int16_t i : {0, 1})
            if (QWidget* w = host.childWidget(indexed, i); w && w->isVisible())
                children.push_back(w);
    ASSERT_GE(children.size(), 3u) << what;
    for (QWidget* a : children) {
        EXPECT_LE(captionRoom(a), a->width()) << what << " " << a->objectName().toStdString();
        for (QWidget* b : children) {
            const bool siblings = a < b && a->parentWidget() == b->parentWidget();
            EXPECT_FALSE(siblings && a->geometry().intersects(b->geometry()))
                << what << " " << a->objectName().toStdString() << " overlaps "
                << b->objectName().toStdString();
        }
    }
}

// The parts of a control as it was designed: the children of the control and of its frame, in
// the order they were made.
std::vector<QWidget*> designParts(ControlHost& host) {
    std::vector<QWidget*> parts;
    for (QWidget* w : host.findChildren<QWidget*>())
        if (w->isVisible() &&
            (w->parentWidget() == &host || qobject_cast<QGroupBox*>(w->parentWidget())))
            parts.push_back(w);
    return parts;
}

}  // namespace

// Under a right-to-left layout every part takes the mirror image of its left-to-right place,
// tidy as ever at this dpi, and the date boxes keep their digits and mask left to right.
TEST(Layout, RightToLeftMirrorsEveryPartAndTheDatesStayLeftToRight) {
    PolicyStatusWidget statuses[2];
    AgencySelectionWidget agencies[2];
    DateRangeWidget dates[2];
    RangeSelectorWidget ranges[2];
    struct Pair {
        const char* what;
        ControlHost* ltr;
        ControlHost* rtl;
    } pairs[] = {{"policy statuses", &statuses[0], &statuses[1]},
                 {"agencies", &agencies[0], &agencies[1]},
                 {"dates", &dates[0], &dates[1]},
                 {"range", &ranges[0], &ranges[1]}};
    for (AgencySelectionWidget& a : agencies)
        a.control().setShowSearch(true);
    for (const Pair& p : pairs) {
        p.rtl->setLayoutDirection(Qt::RightToLeft);
        p.ltr->show();
        p.rtl->show();
        ASSERT_EQ(p.ltr->size(), p.rtl->size()) << p.what;
        const std::vector<QWidget*> ltr = designParts(*p.ltr), rtl = designParts(*p.rtl);
        ASSERT_EQ(ltr.size(), rtl.size()) << p.what;
        ASSERT_GE(ltr.size(), 3u) << p.what;
        for (size_t i = 0; i < ltr.size(); ++i) {
            const QRect l = ltr[i]->geometry(), r = rtl[i]->geometry();
            const int width = ltr[i]->parentWidget()->width();
            EXPECT_EQ(r, QRect(width - l.x() - l.width(), l.y(), l.width(), l.height()))
                << p.what << " " << ltr[i]->objectName().toStdString();
        }
        expectTidy(*p.rtl, p.what);
    }
    for (int16_t box : {0, 1}) {
        QWidget* date = dates[1].childWidget("MskDate", box);
        EXPECT_EQ(date->layoutDirection(), Qt::LeftToRight);
        EXPECT_GT(date->geometry().x(), dates[1].childWidget("ImgCalendar", box)->geometry().x())
            << "the calendar's picture stands on the box's left";
    }
    // A click on the surface is told in the design's places: from the right edge.
    float x[2] = {-1, -1};
    for (int i : {0, 1}) {
        QObject::connect(&statuses[i], &ControlHost::MouseDown,
                         [&x, i](EventArgs& a) { x[i] = a.X; });
        QTest::mouseClick(&statuses[i], Qt::LeftButton, {}, QPoint(2, statuses[i].height() - 2));
    }
    const float twips =
        static_cast<float>(statuses[0].width() * 1440.0 / statuses[0].logicalDpiX());
    EXPECT_NEAR(x[0], 2 * 1440.0 / statuses[0].logicalDpiX(), 1);
    EXPECT_NEAR(x[1], twips - x[0], 1);
    // A control whose direction changes once it is shown mirrors as well.
    dates[0].setLayoutDirection(Qt::RightToLeft);
    QApplication::processEvents();
    for (int16_t box : {0, 1})
        EXPECT_EQ(dates[0].childWidget("MskDate", box)->geometry(),
                  dates[1].childWidget("MskDate", box)->geometry());
}

TEST(Layout, NothingOverlapsAndNoCaptionIsClipped) {
    PolicyStatusWidget statuses;
    AgencySelectionWidget agencies;
    DateRangeWidget dates;
    RangeSelectorWidget range;
    for (QWidget* w : std::initializer_list<QWidget*>{&statuses, &agencies, &dates, &range})
        w->show();
    expectTidy(statuses, "policy statuses");
    expectTidy(agencies, "agencies");

    // The search, its commands and a count line of two lines, at the design size and stretched.
    AgencySelectionWidget searching;
    searching.show();
    searching.control().setShowSearch(true);
    searching.control().pickCodes("NO-SUCH-CODE-1 NO-SUCH-CODE-2 NO-SUCH-CODE-3 NO-SUCH-CODE-4");
    expectTidy(searching, "agencies with the search");
    searching.control().setStretch(true);
    searching.resize(searching.width() * 2, searching.height() * 2);
    expectTidy(searching, "agencies stretched");
    PolicyStatusWidget stretched;
    stretched.show();
    stretched.control().setStretch(true);
    stretched.resize(stretched.width() * 2, stretched.height() * 2);
    expectTidy(stretched, "policy statuses stretched");
    for (int style = 0; style <= 3; ++style) {
        dates.control().setDateStyle(style);
        expectTidy(dates, "dates");
    }
    for (const char* type : {"policyno", "familycode", "receiptnonsc", "proposalno"}) {
        range.control().setControlType(type);
        expectTidy(range, type);
    }

    // A check box stands on the control's colour, caption and all.
    QWidget* all = agencies.childWidget("chkAgmast", 0);
    const QImage shot = agencies.grab().toImage();
    const QPoint inCaption = all->mapTo(&agencies, QPoint(all->width() - 2, all->height() / 2));
    const auto back = static_cast<uint32_t>(agencies.control().BackColor());  // 0x00BBGGRR
    EXPECT_EQ(shot.pixelColor(inCaption),
              QColor(int(back & 0xFF), int((back >> 8) & 0xFF), int((back >> 16) & 0xFF)));
}

// Squeezed by a layout into a window of 300x200, the four controls keep at least their minimum
// sizes and never overlap. Under a 14 pt application font the text stays at the design's
// 8.25 pt, or follows the font with FollowFont, the whole control growing with it: nothing
// clipped, nothing overlapping either way.
TEST(Layout, ALayoutNeverSqueezesTheControlsTogetherAtAnyFont) {
    const QFont saved = QApplication::font();
    QFont large = saved;
    large.setPointSizeF(14);
    QApplication::setFont(large);
    for (bool follow : {false, true}) {
        SCOPED_TRACE(follow ? "following the font" : "design font");
        QWidget window;
        auto* grid = new QGridLayout(&window);
        auto* statuses = new PolicyStatusWidget(&window);
        auto* agencies = new AgencySelectionWidget(&window);
        auto* dates = new DateRangeWidget(&window);
        auto* range = new RangeSelectorWidget(&window);
        const std::vector<ControlHost*> all{statuses, agencies, dates, range};
        for (size_t i = 0; i < all.size(); ++i) {
            grid->addWidget(all[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
            all[i]->setProperty("FollowFont", follow);
        }
        window.show();
        window.resize(300, 200);
        grid->activate();
        for (ControlHost* a : all) {
            EXPECT_GE(a->width(), a->minimumSizeHint().width()) << a->metaObject()->className();
            EXPECT_GE(a->height(), a->minimumSizeHint().height()) << a->metaObject()->className();
            for (ControlHost* b : all)
                EXPECT_FALSE(a < b && a->geometry().intersects(b->geometry()))
                    << a->metaObject()->className() << " overlaps " << b->metaObject()->className();
            expectTidy(*a, a->metaObject()->className());
            // (The design's frames may stand a pixel past the control's edge.)
            for (QWidget* w : a->findChildren<QWidget*>()) {
                auto* frame = qobject_cast<QGroupBox*>(w->parentWidget());
                if (frame && !w->objectName().isEmpty() && w->isVisible()) {
                    EXPECT_TRUE(frame->rect().contains(w->geometry()))
                        << w->objectName().toStdString() << " leaves its frame";
                }
            }
        }
        EXPECT_EQ(statuses->childWidget("LstPolicyStatus")->font().pointSizeF(),
                  follow ? 14.0 : 8.25);
        EXPECT_NEAR(statuses->fontScale(), follow ? 14 / 8.25 : 1.0, 1e-9);
    }
    QApplication::setFont(saved);
}

// Each language the widgets carry, Arabic right to left, and a made-up one 40 % longer with
// accents on its letters.
std::vector<std::pair<QString, std::function<void()>>> everyLanguage() {
    std::vector<std::pair<QString, std::function<void()>>> languages;
    for (const QString& language : translationLanguages())
        languages.emplace_back(language, [language] {
            installTranslation(QLocale(language));
            QApplication::setLayoutDirection(QLocale(language).textDirection());
        });
    languages.emplace_back("pseudo", [] {
        installPseudoTranslation();
        QApplication::setLayoutDirection(Qt::LeftToRight);
    });
    return languages;
}

// The count line at its longest (a million agencies all picked, a search showing them all,
// codes not found) fits its room in English, in each language and in the long made-up one: a
// smaller font where the words need more lines than the room holds, and a control with more
// room where even the smallest font does not fit.
TEST(Layout, TheCountLineFitsInEveryLanguage) {
    const ryx::testing::FilesReadWithoutHurry unhurried;
    QTemporaryDir dir;
    const std::string db = dir.filePath("million.db").toStdString();
    ryx::testing::numberedAgencies(db, 1000000, 'A');
    AgencySelectionWidget agencies;
    agencies.control().setDatabaseName(db);
    agencies.control().setShowSearch(true);
    agencies.show();
    agencies.control().pickCodes("NOPE-1 NOPE-2 NOPE-3 NOPE-4");
    agencies.control().pickAllShown();
    agencies.control().setSearchText("A");
    ASSERT_EQ(agencies.control().ShownCount(), 1000000);
    expectTidy(agencies, "en");
    for (const auto& [language, install] : everyLanguage()) {
        SCOPED_TRACE(language.toStdString());
        install();
        agencies.setLocale(QLocale(language));
        QApplication::processEvents();
        expectTidy(agencies, "agencies");
    }
    installTranslation(QLocale("en_GB"));
    agencies.setLocale(QLocale::c());
}

// In each language the four controls show their design's captions translated, nothing
// overlapping or clipped (the dates in each style, the range of each kind); the captions a
// host sets stay as it set them, and English comes back as it was.
TEST(Layout, EveryLanguageShowsTheControlsTidy) {
    PolicyStatusWidget statuses;
    AgencySelectionWidget agencies;
    DateRangeWidget dates;
    RangeSelectorWidget range, typed;
    agencies.control().setShowSearch(true);
    typed.control().setControlType("policyno");
    for (QWidget* w : std::initializer_list<QWidget*>{&statuses, &agencies, &dates, &range, &typed})
        w->show();
    auto title = [](QWidget& w) { return w.findChild<QGroupBox*>()->title(); };
    const QString english = title(agencies), typedCaption = title(typed);
    ASSERT_EQ(english, "&Agency Selection");
    for (const auto& [language, install] : everyLanguage()) {
        SCOPED_TRACE(language.toStdString());
        install();
        QApplication::processEvents();
        EXPECT_NE(title(agencies), english);
        EXPECT_EQ(title(typed), typedCaption);
        expectTidy(statuses, "policy statuses");
        expectTidy(agencies, "agencies");
        expectTidy(range, "range");
        for (int style = 0; style <= 3; ++style) {
            dates.control().setDateStyle(style);
            expectTidy(dates, "dates");
        }
    }
    installTranslation(QLocale("en_GB"));
    QApplication::processEvents();
    EXPECT_EQ(title(agencies), english);
}

// The demo screen in each language and in the long made-up one: each control tidy, the four
// apart from one another and inside the window.
TEST(Layout, TheDemoIsTidyInEveryLanguage) {
    DemoWindow window(RYX_SAMPLE_DATABASE);
    window.show();
    const std::pair<const char*, ControlHost*> controls[] = {
        {"policy statuses", &window.policyStatus()},
        {"agencies", &window.agencies()},
        {"dates", &window.dateRange()},
        {"range", &window.rangeSelector()}};
    auto placeOf = [&window](ControlHost* c) {
        return QRect(c->mapTo(&window, QPoint(0, 0)), c->size());
    };
    for (const auto& [language, install] : everyLanguage()) {
        SCOPED_TRACE(language.toStdString());
        install();
        // The translation, the room its captions ask for, then the layouts around the controls:
        // each turn of the event loop handles what the turn before it posted.
        for (int turn = 0; turn < 8; ++turn)
            QApplication::processEvents();
        for (const auto& [what, control] : controls) {
            expectTidy(*control, what);
            EXPECT_TRUE(window.rect().contains(placeOf(control)))
                << what << " at " << placeOf(control).x() << "," << placeOf(control).y() << " "
                << placeOf(control).width() << "x" << placeOf(control).height() << " in "
                << window.width() << "x" << window.height();
            for (const auto& [otherWhat, other] : controls)
                EXPECT_FALSE(control < other && placeOf(control).intersects(placeOf(other)))
                    << what << " overlaps " << otherWhat;
        }
    }
    installTranslation(QLocale("en_GB"));
}
