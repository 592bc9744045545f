#include "child_layout.h"

#include <QWidget>
#include <algorithm>
#include <limits>

#include "qt_widgets.h"

namespace ryx::qt {
namespace {

bool siblings(const PlacedChild& a, const PlacedChild& b) {
    return &a != &b && a.node->widget()->parentWidget() == b.node->widget()->parentWidget() &&
           b.node->isVisibleFlag();
}

bool overlapVertically(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool overlapHorizontally(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right();
}

// The first column a child may not reach on its right: the next sibling in its row, or the
// inner edge of its parent.
int rightLimit(const PlacedChild& c, const std::vector<PlacedChild>& all) {
    int limit = c.node->widget()->parentWidget()->contentsRect().right() + 1;
    for (const PlacedChild& s : all)
        if (siblings(c, s) && s.rect.left() > c.rect.left() && overlapVertically(c.rect, s.rect))
            limit = std::min(limit, s.rect.left());
    return limit;
}

// The first row a list may not reach: the top of the sibling under it.
int bottomLimit(const PlacedChild& c, const std::vector<PlacedChild>& all) {
    int limit = c.rect.bottom() + 1;
    for (const PlacedChild& s : all)
        if (siblings(c, s) && s.rect.top() > c.rect.top() && overlapHorizontally(c.rect, s.rect))
            limit = std::min(limit, s.rect.top());
    return limit;
}

// The smallest size a caption is shrunk to, in points.
constexpr double kSmallestPointSize = 6.0;

// A new font makes a widget lay itself out again (a list, all its rows): it is set only when it
// differs in what the layout changes.
void setFont(QWidget* w, const QFont& font) {
    const QFont& now = w->font();
    if (now.pointSizeF() != font.pointSizeF() || now.bold() != font.bold() ||
        now.family() != font.family())
        w->setFont(font);
}

// A caption in the design's font, or as much smaller as it takes to fit `width`.
void fitFont(QtNode& node, int width) {
    if (node.captionWidth() == 0) return;  // no caption
    QFont font = node.designFont();
    setFont(node.widget(), font);
    while (node.captionWidth() > width && font.pointSizeF() - 0.25 >= kSmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        node.widget()->setFont(font);
    }
}

// Lines that wrap in the design's font, or as much smaller as it takes for all of them to fit
// `room` (the count line at its longest: a million agencies, a search, codes not found).
void fitLines(QtNode& node, const QSize& room) {
    if (node.wrappedHeight(room.width()) == 0) return;  // no lines to wrap
    QFont font = node.designFont();
    setFont(node.widget(), font);
    while (node.wrappedHeight(room.width()) > room.height() &&
           font.pointSizeF() - 0.25 >= kSmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        node.widget()->setFont(font);
    }
}

}  // namespace

double fitChildren(std::vector<PlacedChild>& children) {
    for (PlacedChild& c : children) {
        if (!c.node->showsRows()) continue;
        const int height = bottomLimit(c, children) - c.rect.top();
        c.rect.setHeight(c.node->wholeRowsHeight(std::min(height, c.rect.height())));
    }
    for (PlacedChild& c : children) {
        if (!c.node->endsAtNeighbour()) continue;
        for (const PlacedChild& s : children)
            if (siblings(c, s) && s.rect.left() > c.rect.left() &&
                overlapVertically(c.rect, s.rect) && s.rect.left() <= c.rect.right())
                c.rect.setRight(s.rect.left() - 1);
    }
    double shortfall = 0;
    for (PlacedChild& c : children) {
        fitLines(*c.node, c.rect.size());
        if (const int lines = c.node->wrappedHeight(c.rect.width()); lines > 0)
            shortfall = std::max(shortfall, double(lines) / std::max(1, c.rect.height()));
        fitFont(*c.node, std::numeric_limits<int>::max());  // the design's size
        const int needed = c.node->captionWidth();
        if (needed <= c.rect.width()) continue;
        const int room = rightLimit(c, children) - c.rect.left();
        c.rect.setWidth(std::max(c.rect.width(), std::min(needed, room)));
        fitFont(*c.node, c.rect.width());
        shortfall =
            std::max(shortfall, double(c.node->captionWidth()) / std::max(1, c.rect.width()));
    }
    return shortfall;
}

}  // namespace ryx::qt
