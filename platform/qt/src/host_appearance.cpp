#include "ryx/qt/control_host.h"

#include "host_private.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDebug>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "child_layout.h"
#include "factory_record_source.h"
#include "qt_list_box.h"
#include "qt_widgets.h"
#include "ryx/control.h"
#include "ryx/errors.h"
#include "ryx/qt/contrast.h"
#include "ryx/sources/database_record_source.h"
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

void ControlHost::setRoleColor(QWidget* w, QPalette::ColorRole role, Color c, bool everyState) {
    stateChanged();
    auto same = [&](const Private::RoleColor& r) { return r.widget == w && r.role == role; };
    d->roleColors.erase(
        std::remove_if(d->roleColors.begin(), d->roleColors.end(),
                       [](const Private::RoleColor& r) { return r.widget.isNull(); }),
        d->roleColors.end());
    const auto known = std::find_if(d->roleColors.begin(), d->roleColors.end(), same);
    if (known != d->roleColors.end())
        *known = {w, role, c, everyState};
    else
        d->roleColors.push_back({w, role, c, everyState});
    QPalette pal = w->palette();
    const QColor color = resolveColor(c);
    if (everyState) {
        pal.setColor(role, color);
    } else {
        pal.setColor(QPalette::Active, role, color);
        pal.setColor(QPalette::Inactive, role, color);
    }
    const bool repainting = std::exchange(d->repaintingColors, true);
    w->setPalette(pal);
    d->repaintingColors = repainting;
    pairTextWithBackgrounds();
}

// A design's background keeps the design's text on it; text the palette gives (none of the
// design's, or a system colour) is black or white where the palette's would not stand out on
// it: a dark palette's light text never lands on the design's light buttons.
void ControlHost::pairText(QWidget* w) {
    const auto paintedColor = [this](const QWidget* on, QPalette::ColorRole role) {
        const auto found = std::find_if(
            d->roleColors.begin(), d->roleColors.end(),
            [&](const Private::RoleColor& r) { return r.widget == on && r.role == role; });
        return found == d->roleColors.end() ? nullptr : &*found;
    };
    QPalette pal = w->palette();
    bool repaint = false;
    for (const TextOn& pair : kTextOn) {
        const Private::RoleColor* back = nullptr;
        for (const QWidget* on = w; on && !back; on = on == this ? nullptr : on->parentWidget())
            back = paintedColor(on, pair.background);
        if (!back || isSystemColor(back->color)) continue;
        const Private::RoleColor* text = paintedColor(w, pair.text);
        if (text && (!isSystemColor(text->color) || text->color == kGreyText)) continue;
        const QPalette around = w == this ? inheritedPalette() : w->parentWidget()->palette();
        const QColor given = text ? resolveColor(text->color) : around.color(pair.text);
        const QColor readable = readableOn(resolveColor(back->color), given);
        if (pal.color(QPalette::Active, pair.text) == readable &&
            pal.color(QPalette::Inactive, pair.text) == readable)
            continue;
        pal.setColor(QPalette::Active, pair.text, readable);
        pal.setColor(QPalette::Inactive, pair.text, readable);
        repaint = true;
    }
    if (!repaint) return;
    const bool repainting = std::exchange(d->repaintingColors, true);
    w->setPalette(pal);
    d->repaintingColors = repainting;
}

// Parents first: a child's palette text is what its parent shows.
void ControlHost::pairTextWithBackgrounds() {
    pairText(this);
    for (const auto& n : d->nodes)
        if (n->widget()->parentWidget() == this) pairText(n->widget());
    for (const auto& n : d->nodes)
        if (n->widget()->parentWidget() != this) pairText(n->widget());
}

// The palette the control would have without its own colours: its parent's, or the
// application's for a window of its own.
QPalette ControlHost::inheritedPalette() const {
    return parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
}

QColor ControlHost::resolveColor(Color c) const {
    return toQColor(c, inheritedPalette());
}

// Only system colours change with the palette; the design's own colours stay as they are.
void ControlHost::repaintSystemColors() {
    const std::vector<Private::RoleColor> painted = d->roleColors;
    for (const Private::RoleColor& r : painted)
        if (r.widget && isSystemColor(r.color))
            setRoleColor(r.widget, r.role, r.color, r.everyState);
    pairTextWithBackgrounds();
}

void ControlHost::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    switch (e->type()) {
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::ParentChange:
            if (!d->repaintingColors) {
                d->repaintingColors = true;
                repaintSystemColors();
                d->repaintingColors = false;
            }
            break;
        case QEvent::ApplicationFontChange:
            applyFontScale();
            break;
        default:
            break;
    }
}

double ControlHost::fontScale() const {
    return d->fontScale;
}

// The design's 8.25 points stand for the application's font size under FollowFont.
void ControlHost::applyFontScale() {
    const auto* control = dynamic_cast<const Control*>(d->control.get());
    const double size = QApplication::font().pointSizeF();
    d->fontScale = control && control->FollowFont() && size > 0 ? size / Font{}.size : 1.0;
    for (const auto& n : d->nodes) {
        n->widget()->setFont(n->designFont());
        if (n->widget() == d->frame) d->frame->setGeometry(n->designRect());
        // A list's rows are as high as its font.
        if (auto* list = dynamic_cast<QtListBox*>(n.get())) {
            static_cast<RowsModel*>(list->view()->model())
                ->setRowHeight(list->view()->fontMetrics().height() + 2);
            list->view()->doItemsLayout();
        }
    }
    resizeInTwips(d->widthTwips, d->heightTwips);
    layOutChildren();
    updateGeometry();
    fontScaleChanged();
}

// The design's fonts are Windows fonts; here each is the application's family (its fixed
// family for the fixed font) at the design's point size. The layout of the children makes a
// caption smaller where this family needs more room than there is (child_layout.h).
QFont ControlHost::fontOf(const Font& f) const {
    const bool fixed = f.name == "Fixedsys";
    QFont font(fixed ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family()
                     : QApplication::font().family());
    font.setPointSizeF(f.size * d->fontScale);
    font.setBold(f.bold);
    return font;
}

}  // namespace ryx::qt
