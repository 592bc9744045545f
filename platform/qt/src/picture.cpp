#include "picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

namespace ryx::qt {
namespace {

// A white upward triangle on red.
void drawPopup(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(192, 0, 0));
    const qreal w = r.width(), h = r.height();
    const QPointF corners[] = {r.topLeft() + QPointF(w / 2, h / 4),
                               r.topLeft() + QPointF(w - w / 5, h - h / 4),
                               r.topLeft() + QPointF(w / 5, h - h / 4)};
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawPolygon(corners, 3);
}

// A leaf of a wall calendar: a red band over a white page with rows of days.
void drawCalendar(QPainter& p, const QRectF& r) {
    const qreal unit = std::min(r.width(), r.height()) / 21.0;  // 1 at 21 pixels
    const QRectF page = r.adjusted(unit, 2 * unit, -unit, -2 * unit);
    p.setPen(QPen(QColor(64, 64, 64), unit));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.fillRect(QRectF(page.left(), page.top(), page.width(), page.height() / 4), QColor(192, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 96, 96));
    const qreal dot = 1.6 * unit;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(page.left() + (col + 0.75) * page.width() / 4.5,
                              page.top() + page.height() * (0.42 + row * 0.19), dot, dot));
}

}  // namespace

void drawPicture(QPainter& p, std::string_view name, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (name == "popup") drawPopup(p, r);
    if (name == "calendar") drawCalendar(p, r);
    p.restore();
}

void PictureIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) {
    drawPicture(*painter, name_, rect);
}

// Asked at the size in device pixels: a screen of ratio 2 gets a picture twice as big.
QPixmap PictureIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paint(&p, QRect(QPoint(0, 0), size), mode, state);
    return pm;
}

}  // namespace ryx::qt
