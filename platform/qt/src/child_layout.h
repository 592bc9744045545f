// The children of a control as this platform's fonts need them. The design places every child
// in twips for the fonts it was drawn with; here a list is a whole number of rows high and ends
// above the widget under it, a caption that needs more room takes it on its right up to the next
// widget or the edge of its frame, and a label that runs into the widget on its right ends where
// that widget begins. A caption that still needs more room than there is takes a smaller size
// of its font. Nothing then overlaps and no caption is clipped, at any dpi.
#pragma once

#include <QRect>
#include <vector>

class QWidget;

namespace ryx::qt {

class QtNode;

struct PlacedChild {
    QtNode* node;
    QRect rect;  // in its parent's coordinates
};

// Adjusts the rects of `children` (each starting at its design place), and the fonts of their
// widgets, as described above. Returns how many times its room the caption that fits least
// needs at the smallest font: 1 or less when every caption fits.
double fitChildren(std::vector<PlacedChild>& children);

}  // namespace ryx::qt
