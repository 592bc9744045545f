#include "host_appearance.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontDatabase>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "control_host_private.h"
#include "design_words.h"
#include "qt_list_box.h"
#include "ryx/control.h"
#include "ryx/qt/contrast.h"
#include "system_colors.h"

namespace ryx::qt {
namespace {

// The roles of a background and of the text on it.
struct TextOn {
    QPalette::ColorRole background;
    QPalette::ColorRole text;
};
constexpr TextOn kTextOn[] = {{QPalette::Button, QPalette::ButtonText},
                              {QPalette::Window, QPalette::WindowText},
                              {QPalette::Base, QPalette::Text}};

// Greyed text shows a part that takes no input, which needs no contrast.
constexpr Color kGreyText = static_cast<Color>(0x80000011);

}  // namespace

void HostAppearance::setRoleColor(QWidget* w, QPalette::ColorRole role, Color c, bool everyState) {
    d_.announcements.stateChanged();
    roleColors_.erase(std::remove_if(roleColors_.begin(), roleColors_.end(),
                                     [](const RoleColor& r) { return r.widget.isNull(); }),
                      roleColors_.end());
    const auto known =
        std::find_if(roleColors_.begin(), roleColors_.end(),
                     [&](const RoleColor& r) { return r.widget == w && r.role == role; });
    if (known != roleColors_.end())
        *known = {w, role, c, everyState};
    else
        roleColors_.push_back({w, role, c, everyState});
    QPalette pal = w->palette();
    const QColor color = resolveColor(c);
    if (everyState) {
        pal.setColor(role, color);
    } else {
        pal.setColor(QPalette::Active, role, color);
        pal.setColor(QPalette::Inactive, role, color);
    }
    setPalette(w, pal);
    pairTextWithBackgrounds();
}

// A palette set here is no change of the palette around the control.
void HostAppearance::setPalette(QWidget* w, const QPalette& pal) {
    const bool repainting = std::exchange(repaintingColors_, true);
    w->setPalette(pal);
    repaintingColors_ = repainting;
}

const HostAppearance::RoleColor* HostAppearance::painted(const QWidget* on,
                                                         QPalette::ColorRole role) const {
    const auto found =
        std::find_if(roleColors_.begin(), roleColors_.end(),
                     [&](const RoleColor& r) { return r.widget == on && r.role == role; });
    return found == roleColors_.end() ? nullptr : &*found;
}

// A design's background keeps the design's text on it; text the palette gives (none of the
// design's, or a system colour) is black or white where the palette's would not stand out on
// it: a dark palette's light text never lands on the design's light buttons.
void HostAppearance::pairText(QWidget* w) {
    const QWidget* surface = &d_.q;
    QPalette pal = w->palette();
    bool repaint = false;
    for (const TextOn& pair : kTextOn) {
        const RoleColor* back = nullptr;
        for (const QWidget* on = w; on && !back; on = on == surface ? nullptr : on->parentWidget())
            back = painted(on, pair.background);
        if (!back || isSystemColor(back->color)) continue;
        const RoleColor* text = painted(w, pair.text);
        if (text && (!isSystemColor(text->color) || text->color == kGreyText)) continue;
        const QPalette around = w == surface ? inheritedPalette() : w->parentWidget()->palette();
        const QColor given = text ? resolveColor(text->color) : around.color(pair.text);
        const QColor readable = readableOn(resolveColor(back->color), given);
        if (pal.color(QPalette::Active, pair.text) == readable &&
            pal.color(QPalette::Inactive, pair.text) == readable)
            continue;
        pal.setColor(QPalette::Active, pair.text, readable);
        pal.setColor(QPalette::Inactive, pair.text, readable);
        repaint = true;
    }
    if (repaint) setPalette(w, pal);
}

// Parents first: a child's palette text is what its parent shows.
void HostAppearance::pairTextWithBackgrounds() {
    QWidget* surface = &d_.q;
    pairText(surface);
    for (const auto& n : d_.children.nodes())
        if (n->widget()->parentWidget() == surface) pairText(n->widget());
    for (const auto& n : d_.children.nodes())
        if (n->widget()->parentWidget() != surface) pairText(n->widget());
}

// The palette the control would have without its own colours: its parent's, or the
// application's for a window of its own.
QPalette HostAppearance::inheritedPalette() const {
    const QWidget& surface = d_.q;
    return surface.parentWidget() ? surface.parentWidget()->palette()
                                  : QApplication::palette(&surface);
}

QColor HostAppearance::resolveColor(Color c) const {
    return toQColor(c, inheritedPalette());
}

// Only system colours change with the palette; the design's own colours stay as they are.
void HostAppearance::repaintSystemColors() {
    const std::vector<RoleColor> colors = roleColors_;
    for (const RoleColor& r : colors)
        if (r.widget && isSystemColor(r.color))
            setRoleColor(r.widget, r.role, r.color, r.everyState);
    pairTextWithBackgrounds();
}

void HostAppearance::changed(const QEvent& e) {
    switch (e.type()) {
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::ParentChange:
            if (!repaintingColors_) {
                repaintingColors_ = true;
                repaintSystemColors();
                repaintingColors_ = false;
            }
            break;
        case QEvent::ApplicationFontChange:
            applyFontScale();
            break;
        case QEvent::LayoutDirectionChange:
            d_.children.layOutChildren();
            break;
        case QEvent::LanguageChange:  // a translation installed: the captions, the parts'
            for (const auto& n : d_.children.nodes())  // names and words
                n->showDesignTexts();
            roomScale_ = 1.0;
            placeAgain();
            d_.fontScaleChanged();
            d_.describeParts();
            break;
        case QEvent::LocaleChange:  // the numbers in the parts' words
            d_.describeParts();
            break;
        default:
            break;
    }
}

void HostAppearance::applyFontScale() {
    const auto* control = dynamic_cast<const Control*>(d_.control.get());
    const double size = QApplication::font().pointSizeF();
    fontScale_ = control && control->FollowFont() && size > 0 ? size / Font{}.size : 1.0;
    QtFrameBox* frame = d_.children.frame();
    for (const auto& n : d_.children.nodes()) {
        n->widget()->setFont(n->designFont());
        if (n->widget() == frame) frame->setGeometry(n->designRect());
    }
    roomScale_ = 1.0;
    placeAgain();
    d_.fontScaleChanged();
}

void HostAppearance::placeAgain() {
    resizeInTwips(widthTwips_, heightTwips_);
    d_.children.layOutChildren();
    d_.q.updateGeometry();
}

void HostAppearance::makeRoomForCaptions() {
    if (makingRoom_ || !designTextsTranslated()) return;
    makingRoom_ = true;
    for (int tries = 0; tries < 4 && d_.children.captionShortfall() > 1.0; ++tries) {
        roomScale_ *= d_.children.captionShortfall() * 1.01;
        placeAgain();
    }
    makingRoom_ = false;
    d_.fontScaleChanged();  // the sizes a layout may not go below
}

// The design's fonts are Windows fonts; here each is the application's family (its fixed
// family for the fixed font) at the design's point size. The layout of the children makes a
// caption smaller where this family needs more room than there is (child_layout.h).
QFont HostAppearance::fontOf(const Font& f) const {
    const bool fixed = f.name == "Fixedsys";
    QFont font(fixed ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family()
                     : QApplication::font().family());
    font.setPointSizeF(f.size * fontScale_);
    font.setBold(f.bold);
    return font;
}

int HostAppearance::toPixels(Twips t) const {
    return static_cast<int>(std::lround(t * d_.q.logicalDpiX() * fontScale_ * roomScale_ / 1440.0));
}

Twips HostAppearance::toTwips(int px) const {
    return static_cast<Twips>(
        std::round(px * 1440.0 / (d_.q.logicalDpiX() * fontScale_ * roomScale_)));
}

void HostAppearance::setInitialSize(Twips width, Twips height) {
    ownWidth_ = width;
    ownHeight_ = height;
    resizeInTwips(width, height);
}

void HostAppearance::resizeInTwips(Twips width, Twips height) {
    widthTwips_ = width;
    heightTwips_ = height;
    applyingSize_ = true;
    d_.q.resize(toPixels(width), toPixels(height));
    applyingSize_ = false;
}

void HostAppearance::setSize(Twips width, Twips height) {
    if (width == widthTwips_ && height == heightTwips_) return;
    d_.announcements.stateChanged();
    setInitialSize(width, height);
    d_.q.updateGeometry();
    if (d_.control) d_.control->Resize();
}

void HostAppearance::resized(const QResizeEvent& e) {
    if (applyingSize_ || !d_.control) return;
    const Twips w = toTwips(e.size().width()), h = toTwips(e.size().height());
    if (toPixels(widthTwips_) == e.size().width() && toPixels(heightTwips_) == e.size().height())
        return;
    widthTwips_ = w;
    heightTwips_ = h;
    d_.control->Resize();
    // Mirrored places are measured from the right edge, which moved.
    if (d_.q.layoutDirection() == Qt::RightToLeft) d_.children.layOutChildren();
}

QSize HostAppearance::sizeHint() const {
    return {toPixels(widthTwips_), toPixels(heightTwips_)};
}

QSize HostAppearance::minimumSizeHint() const {
    const QSize own(toPixels(ownWidth_), toPixels(ownHeight_));
    const QSize set = d_.q.minimumSize();
    return set.isEmpty() ? own : set;
}

}  // namespace ryx::qt
