/*
 * Computes the relative luminance and contrast ratio of sRGB colours and picks colours from them.
 * readableOn() keeps a preferred text colour or falls back to black or white; pickedRowColors()
 * makes the palette's highlight readable by stepping the background away from the text;
 * focusColor() chooses a grey that stands out against two neighbouring colours.
 */
#include "ryx/qt/contrast.h"

#include <algorithm>
#include <cmath>

namespace ryx::qt {
namespace {

// Turns a gamma-encoded channel from 0 to 1 into linear light: for example 0.5 gives ((0.5 +
// 0.055) / 1.055) ^ 2.4, about 0.214.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double leastContrast(const QColor& c, const QColor& a, const QColor& b) {
    return std::min(contrastRatio(c, a), contrastRatio(c, b));
}

// `c` a step darker (towards black) or lighter.
QColor stepped(const QColor& c, bool darker) {
    // Darker scales each channel by 9/10 (200 → 180); lighter adds a tenth of the distance to 255,
    // rounded up (100 → 116), so any channel below 255 moves by at least 1.
    const auto move = [darker](int v) { return darker ? v * 9 / 10 : v + (255 - v + 9) / 10; };
    return QColor(move(c.red()), move(c.green()), move(c.blue()));
}

}  // namespace

double relativeLuminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // The ratio is the same whichever colour comes first; it runs from 1 for equal luminance to 21
    // for black on white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& background, const QColor& preferred, double least) {
    if (contrastRatio(background, preferred) >= least) return preferred;
    const QColor black(Qt::black), white(Qt::white);
    // When the preferred colour falls short, the better of black and white wins; a tie gives
    // black.
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

RowColors pickedRowColors(const QPalette& palette) {
    RowColors row{palette.color(QPalette::Active, QPalette::Highlight),
                  palette.color(QPalette::Active, QPalette::HighlightedText)};
    row.text = readableOn(row.background, row.text);
    // Black text wants a lighter highlight, white text a darker one; each step gets closer.
    const bool darker = relativeLuminance(row.text) > 0.5;
    while (contrastRatio(row.background, row.text) < kTextContrast)
        row.background = stepped(row.background, darker);
    return row;
}

QColor focusColor(const QColor& inside, const QColor& outside, const QColor& highlight) {
    QColor best = highlight;
    // Tries the 18 greys 0, 15, …, 255; the highlight stays unless a grey beats it strictly, and
    // an earlier grey wins a tie.
    for (int grey = 0; grey <= 255; grey += 15) {
        const QColor candidate(grey, grey, grey);
        if (leastContrast(candidate, inside, outside) > leastContrast(best, inside, outside))
            best = candidate;
    }
    return best;
}

}  // namespace ryx::qt
