// The small caption above or beside a part of the demo screen.
#pragma once

#include <QLabel>
#include <QString>
#include <algorithm>

// In the palette's own text colour, so that it reads under a dark palette too.
inline QLabel* demoCaption(const QString& what) {
    auto* label = new QLabel(what);
    QFont small = label->font();
    small.setPointSizeF(std::max(8.0, small.pointSizeF() * 0.9));
    label->setFont(small);
    return label;
}
