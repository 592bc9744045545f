// The small caption above or beside a part of the demo screen.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QString>
#include <algorithm>

#include "ryx/qt/spoken_words.h"

// In the palette's own text colour, so that it reads under a dark palette too.
inline QLabel* demoCaption(const QString& what) {
    auto* label = new QLabel(what);
    QFont small = label->font();
    small.setPointSizeF(std::max(8.0, small.pointSizeF() * 0.9));
    label->setFont(small);
    return label;
}

// A chooser labelled by `label`, whose access key is the label's. A screen reader reads a chooser
// by its label, and in Qt 6.4, where the chooser's list offers no selection to read, not by its
// value: the label is read with the value chosen, "Financial year starts in April", and a value
// chosen with the arrows is said as it changes.
inline void labelChooser(QLabel* label, QComboBox* chooser) {
    label->setBuddy(chooser);
    const QString caption = QString(label->text()).remove('&');
    const auto follow = [label, chooser, caption] {
        label->setAccessibleName(caption + ' ' + chooser->currentText());
        if (chooser->hasFocus()) ryx::qt::speak(chooser, chooser->currentText());
    };
    QObject::connect(chooser, &QComboBox::currentTextChanged, label, follow);
    follow();
}
