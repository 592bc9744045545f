/// \file
/// The widgets in the clerk's language: their names and descriptions for a screen reader, the
/// calendar's names and the edit menu, translated into the languages the library carries.
/// The texts a host sets (captions, footnotes, list items) stay exactly as it sets them.
#pragma once

#include <QLocale>
#include <QStringList>

#include "ryx/qt_export.h"

namespace ryx::qt {

/// Installs in the application the widgets' translation for the language of `locale` (the
/// system's by default); widgets already shown change their texts at once. False, and the
/// translation installed before removed, for a language the library carries none of: the
/// widgets speak English. Needs a QCoreApplication.
RYX_QT_EXPORT bool installTranslation(const QLocale& locale = QLocale());

/// Installs in the application, in place of a translation, a made-up language for layout
/// checks: every text of the widgets, their captions among them, with its letters accented and
/// 40 % longer; access letters and numbers stay as they are. installTranslation() takes it away.
/// Needs a QCoreApplication.
RYX_QT_EXPORT void installPseudoTranslation();

/// The languages the widgets are translated into, as ISO 639 codes ("ar", "de", ...).
RYX_QT_EXPORT QStringList translationLanguages();

}  // namespace ryx::qt
