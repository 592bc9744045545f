/*
 * Keeps at most one of the library's translators installed in QCoreApplication at a time, held in
 * a function-local static. installTranslation removes the one installed, then picks the locale's
 * first carried language and loads its embedded data. installPseudoTranslation replaces whatever
 * is installed with a PseudoTranslator.
 */
#include "ryx/qt/translation.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

#include "embedded_translations.h"
#include "pseudo_translator.h"

namespace ryx::qt {
namespace {

std::unique_ptr<QTranslator>& installedTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// The first of the locale's languages the library carries; none when English, the widgets' own
// language, comes first.
const EmbeddedTranslation* translationFor(const QLocale& locale) {
    for (const QString& name : locale.uiLanguages()) {
        // Only the part before the first hyphen is compared, so "de-CH" matches "de". An "en"
        // earlier in the list than any carried language ends the search.
        const QString language = name.section(QLatin1Char('-'), 0, 0).toLower();
        if (language == QLatin1String("en")) return nullptr;
        for (const EmbeddedTranslation& t : embeddedTranslations())
            if (language == QLatin1String(t.language)) return &t;
    }
    return nullptr;
}

}  // namespace

bool installTranslation(const QLocale& locale) {
    std::unique_ptr<QTranslator>& installed = installedTranslator();
    // The old translator goes first, so a locale with no match or a failed load leaves none
    // installed and returns false.
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const EmbeddedTranslation* t = translationFor(locale);
    if (!t) return false;
    auto translator = std::make_unique<QTranslator>();
    // On a failed load the new translator is discarded and nothing is installed.
    if (!translator->load(t->data, t->size)) return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

void installPseudoTranslation() {
    std::unique_ptr<QTranslator>& installed = installedTranslator();
    // Unlike installTranslation, this always installs a translator, replacing any earlier one.
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed = std::make_unique<PseudoTranslator>();
    QCoreApplication::installTranslator(installed.get());
}

QStringList translationLanguages() {
    QStringList languages;
    // The languages come in the same order as embeddedTranslations, which is the order
    // translationFor searches.
    for (const EmbeddedTranslation& t : embeddedTranslations())
        languages << QString::fromLatin1(t.language);
    return languages;
}

}  // namespace ryx::qt
