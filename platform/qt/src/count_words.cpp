/*
 * Supplies the count line's texts: each template is looked up in the installed translation and the
 * thousands separator taken from the widget's locale, then handed to the control with
 * setCountTexts(), at construction and again on every language or locale change of the widget.
 */
#include "count_words.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QWidget>

#include "ryx/agency_selection.h"

namespace ryx::qt {
namespace {

// The English words, which are also the control's own (ryx/count_texts.h).
const char* const kPicked =
    QT_TRANSLATE_NOOP("ryx::qt::CountWords", "{picked} of {agencies} picked");
const char* const kShown = QT_TRANSLATE_NOOP("ryx::qt::CountWords", "{shown} shown");
const char* const kNotFound = QT_TRANSLATE_NOOP("ryx::qt::CountWords", "not found: {codes}");
const char* const kMore = QT_TRANSLATE_NOOP("ryx::qt::CountWords", "{codes} and {count} more");
const char* const kCodeSeparator = QT_TRANSLATE_NOOP("ryx::qt::CountWords", ", ");
const char* const kReading = QT_TRANSLATE_NOOP("ryx::qt::CountWords", "Reading agencies… {read}");

// Looks the text up under the same context its QT_TRANSLATE_NOOP marked; without a translation
// QCoreApplication::translate gives the English back.
std::string translate(const char* english) {
    return QCoreApplication::translate("ryx::qt::CountWords", english).toStdString();
}

// Digits are written as "0" to "9" in every language: a locale that writes others (Arabic)
// keeps the comma between their groups.
std::string thousandsSeparator(const QLocale& locale) {
    // The C locale, or one whose zero digit is not "0" (one writing Arabic-Indic digits, say),
    // gets "," instead.
    if (locale.language() == QLocale::C || locale.zeroDigit() != QLatin1String("0")) return ",";
    return locale.groupSeparator().toStdString();
}

}  // namespace

CountWords::CountWords(QWidget* widget, RYXAgencySelection& control)
    : QObject(widget), widget_(widget), control_(control) {
    // The filter is installed first, so no change after the initial texts below is missed.
    widget->installEventFilter(this);
    control_.setCountTexts(translated(widget->locale()));
}

bool CountWords::eventFilter(QObject* watched, QEvent* e) {
    if (watched == widget_ &&
        (e->type() == QEvent::LanguageChange || e->type() == QEvent::LocaleChange))
        control_.setCountTexts(translated(widget_->locale()));
    // Always false: the widget still receives the language and locale events itself.
    return false;
}

CountTexts CountWords::translated(const QLocale& locale) {
    CountTexts t;
    t.picked = translate(kPicked);
    t.shown = translate(kShown);
    t.notFound = translate(kNotFound);
    t.more = translate(kMore);
    t.codeSeparator = translate(kCodeSeparator);
    t.reading = translate(kReading);
    t.thousandsSeparator = thousandsSeparator(locale);
    return t;
}

}  // namespace ryx::qt
