/// \file
/// Colours that stay readable whatever the palette: the contrast of two colours as the web's
/// accessibility guidelines measure it (relative luminance), and the colours the widgets pick
/// from it for text, picked rows and focus frames.
#pragma once

#include <QColor>
#include <QPalette>

#include "ryx/qt_export.h"

namespace ryx::qt {

/// The least contrast of text with its background.
inline constexpr double kTextContrast = 4.5;
/// The least contrast of a focus frame with the colours beside it.
inline constexpr double kFocusContrast = 3.0;

/// The relative luminance of a colour, 0 (black) to 1 (white).
RYX_QT_EXPORT double relativeLuminance(const QColor& c);
/// The contrast of two colours, 1:1 (the same) to 21:1 (black and white).
RYX_QT_EXPORT double contrastRatio(const QColor& a, const QColor& b);

/// The colour of text on `background`: `preferred` when it stands out enough, else black or
/// white, whichever stands out more.
RYX_QT_EXPORT QColor readableOn(const QColor& background, const QColor& preferred,
                                double least = kTextContrast);

/// A picked row of a list: its background and its text.
struct RowColors {
    QColor background;  ///< the row's background
    QColor text;        ///< the row's text
};
/// The palette's highlight for a picked row, its text black or white when the palette's
/// highlighted text stands out too little, and the highlight itself darker or lighter when
/// even that is not enough.
RYX_QT_EXPORT RowColors pickedRowColors(const QPalette& palette);

/// The colour of a focus frame between `inside` and `outside` (the same colour twice for a frame
/// on one background): the grey or the palette's `highlight` whose smaller contrast with the
/// two is the largest.
RYX_QT_EXPORT QColor focusColor(const QColor& inside, const QColor& outside,
                                const QColor& highlight);

}  // namespace ryx::qt
