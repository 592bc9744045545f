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
#include "qt_widgets.h"
#include "ryx/errors.h"
#include "ryx/sources/database_record_source.h"
#include "system_colors.h"

namespace ryx::qt {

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
            for (const auto& n : d->nodes)
                n->widget()->setFont(n->designFont());
            layOutChildren();
            break;
        default:
            break;
    }
}

// The design's fonts are Windows fonts; here each is the application's family (its fixed
// family for the fixed font) at the design's point size. The layout of the children makes a
// caption smaller where this family needs more room than there is (child_layout.h).
QFont ControlHost::fontOf(const Font& f) const {
    const bool fixed = f.name == "Fixedsys";
    QFont font(fixed ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family()
                     : QApplication::font().family());
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    return font;
}

}  // namespace ryx::qt
