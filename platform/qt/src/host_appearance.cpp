#include "ryx/qt/control_host.h"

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
    auto same = [&](const RoleColor& r) { return r.widget == w && r.role == role; };
    roleColors_.erase(std::remove_if(roleColors_.begin(), roleColors_.end(),
                                     [](const RoleColor& r) { return r.widget.isNull(); }),
                      roleColors_.end());
    const auto known = std::find_if(roleColors_.begin(), roleColors_.end(), same);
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
    const bool repainting = std::exchange(repaintingColors_, true);
    w->setPalette(pal);
    repaintingColors_ = repainting;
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
    const std::vector<RoleColor> painted = roleColors_;
    for (const RoleColor& r : painted)
        if (r.widget && isSystemColor(r.color))
            setRoleColor(r.widget, r.role, r.color, r.everyState);
}

void ControlHost::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    switch (e->type()) {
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
            for (const auto& n : nodes_)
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
