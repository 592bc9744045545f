/// \file
/// Words a screen reader speaks at once, wherever the keyboard focus is: the end of work the
/// clerk started and waits for ("2,987 policies, premium total 92,746,597.17"). Qt 6.4 has no
/// announcement; the controls tell their own changes this way too.
#pragma once

#include <QString>

#include "ryx/qt_export.h"

class QWidget;

namespace ryx::qt {

/// Tells `words` to assistive technology as a notification of `owner` (a window, or the part
/// the words are about); nothing is drawn. Each call is spoken, the same words again too. Does
/// nothing while no assistive technology listens, or for empty words.
RYX_QT_EXPORT void speak(QWidget* owner, const QString& words);

}  // namespace ryx::qt
