/*
 * Keeps the date range control's rule notes in the current translation. Each note is an English
 * template marked with QT_TRANSLATE_NOOP under the context "ryx::qt::RuleWords", so translation
 * tools collect it without translating it there. translate looks each one up, when it is called,
 * in that same context. The constructor sets the notes once, and then, as an event filter on the
 * widget, sets them again on each LanguageChange the widget receives; the filter never swallows an
 * event.
 */
#include "rule_words.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "ryx/date_range.h"

namespace ryx::qt {
namespace {

// The English words, which are also the control's own (ryx/date_rule_texts.h).
const char* const kStartBox = QT_TRANSLATE_NOOP("ryx::qt::RuleWords", "The start date");
const char* const kEndBox = QT_TRANSLATE_NOOP("ryx::qt::RuleWords", "The end date");
// The braced names ({box}, {date}, {typed}) are part of the text being translated, so a
// translation that renames them changes what the control receives.
const char* const kBlankFilled =
    QT_TRANSLATE_NOOP("ryx::qt::RuleWords", "{box} was blank: it is set to the default, {date}.");
const char* const kNotADateFilled = QT_TRANSLATE_NOOP(
    "ryx::qt::RuleWords", "{box} \"{typed}\" is not a date: it is set to the default, {date}.");
const char* const kNotADateCleared =
    QT_TRANSLATE_NOOP("ryx::qt::RuleWords", "{box} \"{typed}\" is not a date: it is cleared.");
const char* const kWrittenInFull =
    QT_TRANSLATE_NOOP("ryx::qt::RuleWords", "{box} {typed} is written in full: {date}.");
// {end} and {start} name the two dates involved, and {date} names the one that results.
const char* const kEndBeforeStartSet =
    QT_TRANSLATE_NOOP("ryx::qt::RuleWords",
                      "The end date {end} lay before the start date {start}: it is set to {date}.");
const char* const kEndBeforeStartCleared = QT_TRANSLATE_NOOP(
    "ryx::qt::RuleWords", "The end date {end} lay before the start date {start}: it is cleared.");
const char* const kEndUntied =
    QT_TRANSLATE_NOOP("ryx::qt::RuleWords",
                      "The end date {end} is cleared: this date style ties no end to the start.");
const char* const kEndIntoMonth =
    QT_TRANSLATE_NOOP("ryx::qt::RuleWords",
                      "The end date {end} is moved to {date} to lie in the start date's month.");
const char* const kEndIntoYear = QT_TRANSLATE_NOOP(
    "ryx::qt::RuleWords",
    "The end date {end} is moved to {date} to lie in the start date's calendar year.");
const char* const kEndIntoFinancialYear = QT_TRANSLATE_NOOP(
    "ryx::qt::RuleWords",
    "The end date {end} is moved to {date} to lie in the start date's financial year.");
const char* const kEndChanged =
    QT_TRANSLATE_NOOP("ryx::qt::RuleWords", "The end date {end} is changed to {date}.");
const char* const kStartCleared =
    QT_TRANSLATE_NOOP("ryx::qt::RuleWords", "The start date {start} is cleared.");
const char* const kStartChanged =
    QT_TRANSLATE_NOOP("ryx::qt::RuleWords", "The start date {start} is changed to {date}.");

// The context must match the one in the macros above, or the lookup misses and
// QCoreApplication::translate returns the English text unchanged.
std::string translate(const char* english) {
    return QCoreApplication::translate("ryx::qt::RuleWords", english).toStdString();
}

}  // namespace

RuleWords::RuleWords(QWidget* widget, RYXDateRange& control)
    : QObject(widget), widget_(widget), control_(control) {
    // The filter's QObject parent is the widget, so it is deleted with the widget; it is installed
    // before the first notes are set.
    widget->installEventFilter(this);
    control_.setRuleTexts(translated());
}

// Only the watched widget's LanguageChange counts; returning false lets the widget handle the
// event as well.
bool RuleWords::eventFilter(QObject* watched, QEvent* e) {
    if (watched == widget_ && e->type() == QEvent::LanguageChange)
        control_.setRuleTexts(translated());
    return false;
}

// Keeps no state: each call builds a new DateRuleTexts from whatever translation is installed at
// that moment.
DateRuleTexts RuleWords::translated() {
    DateRuleTexts t;
    t.startBox = translate(kStartBox);
    t.endBox = translate(kEndBox);
    t.blankFilled = translate(kBlankFilled);
    t.notADateFilled = translate(kNotADateFilled);
    t.notADateCleared = translate(kNotADateCleared);
    t.writtenInFull = translate(kWrittenInFull);
    t.endBeforeStartSet = translate(kEndBeforeStartSet);
    t.endBeforeStartCleared = translate(kEndBeforeStartCleared);
    t.endUntied = translate(kEndUntied);
    t.endIntoMonth = translate(kEndIntoMonth);
    t.endIntoYear = translate(kEndIntoYear);
    t.endIntoFinancialYear = translate(kEndIntoFinancialYear);
    t.endChanged = translate(kEndChanged);
    t.startCleared = translate(kStartCleared);
    t.startChanged = translate(kStartChanged);
    return t;
}

}  // namespace ryx::qt
