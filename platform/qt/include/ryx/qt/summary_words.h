/// \file
/// The report headings in the clerk's language: the words of criteria::SummaryTexts from the
/// translation installed (ryx/qt/translation.h), the month names and the thousands separator
/// from the locale. Header only, so that the widgets need no criteria library: a host that
/// writes headings links ryx::criteria, as it does for criteria::summary().
///
/// ```
///   const auto words = ryx::qt::summaryTexts(widget->locale());
///   heading = ryx::criteria::summary(ryx::criteria::criterionOf(dates->control()), words);
///   // "15. Mai 2001 bis 10. Februar 2002" with the German translation and locale
/// ```
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <string>

#include "ryx/criteria/summary_texts.h"

namespace ryx::qt {

namespace summary_words {

/// The item words of the range selector's catalogue (criteria::SummaryTexts::rangeWords), as
/// the translations hold them.
inline const char* const kRangeWords[] = {
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Policy numbers"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "policy numbers"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Clients"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "clients"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Persons"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "persons"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Family codes"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "family codes"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Branches"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "branches"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Locations"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "locations"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Pin codes"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "pin codes"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Plans"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "plans"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Proposal numbers"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "proposal numbers"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Departments"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "departments"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Bank branches"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "bank branches"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Account numbers"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "account numbers"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Company names"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "company names"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Application numbers"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "application numbers"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Certificate numbers"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "certificate numbers"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Receipt numbers"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "receipt numbers"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Items"),
    QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "items"),
};

/// One text in the translation installed; English when none holds it.
inline std::string translated(const char* english) {
    return QCoreApplication::translate("ryx::qt::SummaryWords", english).toStdString();
}

}  // namespace summary_words

/// The words of the report headings in the translation installed (English, the defaults of
/// criteria::SummaryTexts, when none is), the month names of `locale` as its dates write them
/// and its thousands separator ("1.204" in German). A locale that writes digits of another
/// script, and the C locale, keep the comma: the headings write "0" to "9".
inline criteria::SummaryTexts summaryTexts(const QLocale& locale = QLocale()) {
    using summary_words::translated;
    criteria::SummaryTexts t;
    t.listSeparator = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", ", "));
    t.lastSeparator = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", " and "));
    if (locale.language() != QLocale::C && locale.zeroDigit() == QLatin1String("0"))
        t.thousandsSeparator = locale.groupSeparator().toStdString();
    t.allPolicies = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "All policies"));
    t.policies = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Policies: {list}"));
    t.allAgencies = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "All agencies"));
    t.tableAgencies =
        translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Agencies in the table"));
    t.onlyOtherAgencies =
        translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Agencies not in the table"));
    t.agencies = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Agencies: {list}"));
    t.otherAgencies =
        translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "agencies not in the table"));
    t.moreAgencies = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "{count} more"));
    t.allAgenciesExcept =
        translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "All agencies except {list}"));
    t.tableAgenciesExcept = translated(
        QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Agencies in the table except {list}"));
    t.emptyCode = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "(no code)"));
    t.anyDate = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Any date"));
    t.period = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "{start} to {end}"));
    t.periodFrom = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "From {start}"));
    t.periodUpTo = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "Up to {end}"));
    t.date = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "{day} {month} {year}"));
    if (locale.language() != QLocale::C)
        for (int month = 1; month <= 12; ++month)
            t.months[month - 1] = locale.monthName(month, QLocale::LongFormat).toStdString();
    t.range = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "{Items} {start} to {end}"));
    t.rangeFrom = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "{Items} from {start}"));
    t.rangeUpTo = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "{Items} up to {end}"));
    t.rangeAll = translated(QT_TRANSLATE_NOOP("ryx::qt::SummaryWords", "All {items}"));
    t.otherItems.Items = translated(t.otherItems.Items.c_str());
    t.otherItems.items = translated(t.otherItems.items.c_str());
    for (criteria::SummaryTexts::RangeWords& words : t.rangeWords) {
        words.Items = translated(words.Items.c_str());
        words.items = translated(words.items.c_str());
    }
    return t;
}

}  // namespace ryx::qt
