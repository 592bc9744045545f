#include "focus_frame_style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include "ryx/qt/contrast.h"

namespace ryx::qt {
namespace {

constexpr int kFrameWidth = 2;

void drawFrame(QPainter* painter, const QRect& rect, const QColor& color) {
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    const QRegion ring = QRegion(rect) - QRegion(rect.adjusted(kFrameWidth, kFrameWidth,
                                                               -kFrameWidth, -kFrameWidth));
    for (const QRect& part : ring)
        painter->drawRect(part);
    painter->restore();
}

// The colour around a widget: its parent's background.
QColor around(const QWidget* widget, const QStyleOption& option) {
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    return parent ? parent->palette().color(parent->backgroundRole())
                  : option.palette.color(QPalette::Window);
}

}  // namespace

// A list with the focus: a frame around the list, between its rows and what surrounds it, and
// one around its current row, on that row's own background (a picked row's is its own).
void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    const bool focused = view && (option->state & State_HasFocus);
    const QColor highlight = option->palette.color(QPalette::Highlight);
    if (focused && element == CE_ShapedFrame) {
        QProxyStyle::drawControl(element, option, painter, widget);
        const QColor inside = option->palette.color(QPalette::Base);
        drawFrame(painter, option->rect, focusColor(inside, around(widget, *option), highlight));
        return;
    }
    if (focused && element == CE_ItemViewItem) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
            QStyleOptionViewItem plain = *item;
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawControl(element, &plain, painter, widget);
            const QColor row = item->backgroundBrush.style() != Qt::NoBrush
                                   ? item->backgroundBrush.color()
                                   : item->palette.color(QPalette::Base);
            drawFrame(painter, item->rect, focusColor(row, row, highlight));
            return;
        }
    }
    const bool button = element == CE_PushButton || element == CE_CheckBox;
    QProxyStyle::drawControl(element, option, painter, widget);
    if (button && widget && (option->state & State_HasFocus)) {
        // A button's or a check box's frame, on the button face or the box's background.
        const QColor face = option->palette.color(widget->backgroundRole());
        const SubElement where =
            element == CE_PushButton ? SE_PushButtonFocusRect : SE_CheckBoxFocusRect;
        drawFrame(painter, subElementRect(where, option, widget),
                  focusColor(face, face, highlight));
    }
}

QStyle* focusFrameStyle() {
    static QPointer<FocusFrameStyle> style;
    if (!style) {
        style = new FocusFrameStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace ryx::qt
