// The widgets in the clerk's language: a translation installed changes the words of every part
// a screen reader reads at once, in widgets already shown; the texts the host sets stay; and
// English comes back exactly as it was.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <functional>
#include <map>
#include <sstream>
#include <variant>

#include "demo_window.h"
#include "qt_fixture.h"
#include "report_query.h"
#include "ryx/criteria/criteria_set.h"
#include "ryx/criteria/summary.h"
#include "ryx/qt/summary_words.h"
#include "ryx/qt/translation.h"
#include "ryx/qt/widgets.h"

using namespace ryx;
using namespace ryx::qt;

namespace {

void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit) {
    if (!node) return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), visit);
}

// The names and descriptions of the focusable parts shown, by the order a walk meets them.
std::vector<std::pair<QString, QString>> partWords(const std::vector<QWidget*>& widgets) {
    QApplication::processEvents();
    std::vector<std::pair<QString, QString>> words;
    for (QWidget* widget : widgets)
        walk(QAccessible::queryAccessibleInterface(widget), [&](QAccessibleInterface* n) {
            const auto* part = qobject_cast<QWidget*>(n->object());
            if (!n->state().focusable || (part && !part->isVisible())) return;
            words.emplace_back(n->text(QAccessible::Name), n->text(QAccessible::Description));
        });
    return words;
}

}  // namespace

TEST(Translation, EveryLanguageDescribesEveryPartAndEnglishComesBackAsItWas) {
    ryx::testing::QtWindow w;
    auto& range = w.add<RangeSelectorWidget>();
    auto& searching = w.add<AgencySelectionWidget>();
    const std::vector<QWidget*> widgets = {&w.add<PolicyStatusWidget>(), &w.add<DateRangeWidget>(),
                                           &range, &searching};
    w.finish();
    range.setControlType("policyno");
    searching.setShowSearch(true);
    const auto english = partWords(widgets);
    ASSERT_GT(english.size(), 20u);
    EXPECT_EQ(translationLanguages(), (QStringList{"ar", "de", "fr", "hi", "pl"}));
    for (const QString& language : translationLanguages()) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_TRUE(installTranslation(QLocale(language)));
        const auto translated = partWords(widgets);
        ASSERT_EQ(translated.size(), english.size());
        for (size_t i = 0; i < english.size(); ++i)
            EXPECT_NE(translated[i].second, english[i].second) << english[i].second.toStdString();
    }
    for (const char* locale : {"en_GB", "en_US", "ja_JP"}) {
        EXPECT_FALSE(installTranslation(QLocale(QString::fromLatin1(locale)))) << locale;
        EXPECT_EQ(partWords(widgets), english) << locale;
        ASSERT_TRUE(installTranslation(QLocale("de_DE")));
    }
    installTranslation(QLocale("en_GB"));
}

namespace {

QAction* menuItem(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

// English and left to right again, whatever a test chose.
struct EnglishAfterwards {
    ~EnglishAfterwards() {
        installTranslation(QLocale("en_GB"));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

}  // namespace

// In every language, the made-up long one too, Alt with each letter of the English captions
// reaches the part it reaches in English: the translated captions mark the same letters.
TEST(Translation, TheAccessLettersAreTheSameInEveryLanguage) {
    ryx::testing::QtWindow w;
    w.add<AgencySelectionWidget>().setShowSearch(true);
    w.add<DateRangeWidget>();
    w.add<PolicyStatusWidget>();
    w.addAndShow<RangeSelectorWidget>();
    const struct {
        Qt::Key letter;
        const char* part;
    } keys[] = {{Qt::Key_A, "LstAgMast"},
                {Qt::Key_S, "txtSearch"},
                {Qt::Key_D, "MskDate(0)"},
                {Qt::Key_T, "LstPolicyStatus"},
                {Qt::Key_R, "RYXT(0)"}};
    QStringList languages = translationLanguages();
    languages << "pseudo";
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        if (language == "pseudo")
            installPseudoTranslation();
        else
            installTranslation(QLocale(language));
        QApplication::processEvents();
        for (const auto& k : keys) {
            w.before->setFocus();
            QTest::keyClick(&w.window(), k.letter, Qt::AltModifier);
            EXPECT_EQ(w.focusName().toStdString(), k.part) << char(k.letter);
        }
    }
    installTranslation(QLocale("en_GB"));
}

// The demo's View menu chooses the widgets' language (Arabic right to left) and the order dates
// are typed in; the demo starts in the system's language and order.
TEST(DemoView, TheLanguageAndTheDateOrderChosenAreTheScreens) {
    EnglishAfterwards english;
    DemoWindow window(RYX_SAMPLE_DATABASE);
    window.show();
    QMenu* view = nullptr;
    for (QAction* a : window.menuBar()->actions())
        if (a->text() == "&View") view = a->menu();
    ASSERT_NE(view, nullptr);
    QMenu* languages = menuItem(view, "&Language")->menu();
    QMenu* orders = menuItem(view, "Date &order")->menu();
    auto* start = static_cast<QLineEdit*>(window.dateRange().childWidget("MskDate", 0));
    auto startName = [&] {
        QApplication::processEvents();
        return QAccessible::queryAccessibleInterface(start)->text(QAccessible::Name);
    };
    menuItem(languages, "Deutsch")->trigger();
    const QString german = QCoreApplication::translate("ryx::qt::DateRangeWidget", "Start date");
    EXPECT_NE(german, "Start date");
    EXPECT_EQ(startName(), german);
    EXPECT_EQ(start->locale().language(), QLocale::German);
    // The list's count in German words and German numbers.
    QWidget* agencyList = window.agencies().childWidget("LstAgMast");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(agencyList)
                    ->text(QAccessible::Description)
                    .contains("von 4.520 ausgewählt"))
        << QAccessible::queryAccessibleInterface(agencyList)
               ->text(QAccessible::Description)
               .toStdString();
    menuItem(languages, QString::fromUtf8("العربية"))->trigger();
    EXPECT_EQ(window.layoutDirection(), Qt::RightToLeft);
    menuItem(languages, "English")->trigger();
    EXPECT_EQ(startName(), "Start date");
    EXPECT_EQ(window.layoutDirection(), Qt::LeftToRight);

    menuItem(orders, "&Month first (05/15/2001)")->trigger();
    start->setFocus();
    start->setCursorPosition(0);
    QTest::keyClicks(start, "5/15/2001");
    EXPECT_EQ(start->text(), "05/15/2001");
    EXPECT_EQ(window.dateRange().startDate(), QDate(2001, 5, 15));

    const struct {
        const char* locale;
        int order;
        bool translated;
    } systems[] = {{"en_US", 1, false}, {"ja_JP", 2, false}, {"de_DE", 0, true}, {"C", 0, false}};
    for (const auto& s : systems) {
        window.followLocale(QLocale(QString::fromLatin1(s.locale)));
        EXPECT_EQ(window.dateRange().dateOrder(), s.order) << s.locale;
        if (QString(s.locale) != "C") {
            EXPECT_EQ(startName() == "Start date", !s.translated) << s.locale;
        }
        EXPECT_TRUE(orders->actions()[s.order]->isChecked()) << s.locale;
    }
}

// In German the date box's menu offers the periods and the edit commands in German, and picking
// "Letzter Monat" runs the period the control knows as "Last month"; the agency list's count
// line is German with German numbers. The English words the widgets give the control are the
// control's own.
TEST(Translation, MenusAndTheCountLineAreInTheLanguageAndRunAsInEnglish) {
    EnglishAfterwards english;
    ryx::testing::QtWindow w;
    auto& dr = w.add<DateRangeWidget>();
    auto& agencies = w.addAndShow<AgencySelectionWidget>();
    agencies.control().setDatabaseName(RYX_SAMPLE_DATABASE);
    EXPECT_EQ(agencies.control().countTexts(), CountTexts{});
    EXPECT_EQ(dr.control().ruleTexts(), DateRuleTexts{});
    ASSERT_TRUE(installTranslation(QLocale("de_DE")));
    w.window().setLocale(QLocale("de_DE"));
    agencies.setShowSearch(true);
    const QString lastMonth = QCoreApplication::translate("ryx::qt::MenuWords", "Last month");
    ASSERT_NE(lastMonth, "Last month");
    QStringList offered;
    QWidget* end = dr.childWidget("MskDate", 1);
    end->setFocus();
    QTimer::singleShot(0, &w.window(), [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions()) {
            if (!a->isSeparator()) offered << a->text();
            if (a->text() == lastMonth) menu->setActiveAction(a);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(end, Qt::Key_Menu);
    EXPECT_TRUE(QTest::qWaitForWindowActive(end->window()));
    for (const char* english : {"This month", "Last month", "Last quarter", "Cu&t", "Select &All"})
        EXPECT_FALSE(offered.contains(english)) << english;
    EXPECT_EQ(offered.size(), 8 + 5);
    const QDate month = QDate::currentDate().addMonths(-1);
    EXPECT_EQ(dr.startDate(), QDate(month.year(), month.month(), 1));

    // A rule's words in German, with the dates as the boxes show them.
    dr.control().setDateStyle(3);
    dr.control().setStartDate("15/05/2001");
    auto* endBox = static_cast<QLineEdit*>(end);
    endBox->setFocus();
    endBox->selectAll();
    QTest::keyClicks(endBox, "10022003");
    dr.childWidget("MskDate", 0)->setFocus();
    const QString germanEnd = QCoreApplication::translate("ryx::qt::RuleWords", "The end date");
    EXPECT_NE(germanEnd, "The end date");
    EXPECT_TRUE(QString::fromStdString(dr.control().RuleNote()).startsWith(germanEnd))
        << dr.control().RuleNote();
    EXPECT_TRUE(QString::fromStdString(dr.control().RuleNote()).contains("10/02/2002"));

    const std::string count = agencies.control().CountText();
    EXPECT_EQ(count.find("picked"), std::string::npos) << count;
    EXPECT_NE(count.find("4.520"), std::string::npos) << count;
    installTranslation(QLocale("en_GB"));
    w.window().setLocale(QLocale::c());
    QApplication::processEvents();  // the change of language comes as an event
    EXPECT_EQ(agencies.control().countTexts(), CountTexts{});
    EXPECT_EQ(agencies.control().CountText(), "0 of 4,520 picked");
    EXPECT_EQ(dr.control().ruleTexts(), DateRuleTexts{});
}

namespace {

// What reaches a report engine from the same clerk's session on the demo screen: the saved
// criteria set, and the report's SQL with its parameters. The dates are typed in the order the
// boxes take them.
std::string whatTheReportReceives(RYXDtRgDateOrder order) {
    DemoWindow window(RYX_SAMPLE_DATABASE);
    window.show();
    window.dateRange().control().setDateOrder(order);
    ryx::testing::clickRow(window.policyStatus().childWidget("LstPolicyStatus"), 1);
    ryx::testing::clickRow(window.policyStatus().childWidget("LstPolicyStatus"), 2);
    window.agencies().control().pickCodes("AH2944 AH3605");
    const char* const typed[][2] = {
        {"15052001", "10022003"}, {"05152001", "02102003"}, {"20010515", "20030210"}};
    for (int box : {0, 1}) {
        QWidget* date = window.dateRange().childWidget("MskDate", static_cast<int16_t>(box));
        date->setFocus();
        QTest::keyClicks(date, typed[static_cast<int>(order)][box]);
    }
    for (int box : {0, 1}) {
        QWidget* number = window.rangeSelector().childWidget("RYXT", static_cast<int16_t>(box));
        number->setFocus();
        QTest::keyClicks(number, box == 0 ? "1000100" : "1050000");
    }
    window.policyStatus().childWidget("LstPolicyStatus")->setFocus();
    std::vector<ryx::criteria::NamedControl> named;
    for (ControlHost* host :
         std::initializer_list<ControlHost*>{&window.policyStatus(), &window.agencies(),
                                             &window.dateRange(), &window.rangeSelector()})
        named.push_back({host->objectName().toStdString(), &host->hostedControl(),
                         host->childList("LstAgMast")});
    std::ostringstream out;
    out << ryx::criteria::toJson(ryx::criteria::captureCriteria(named)) << "\n";
    const PolicyQuery query = policyQuery(
        window.policyStatus().control(), window.agencies().control(), window.dateRange().control(),
        window.rangeSelector().control(), ryx::criteria::Dialect::SQLite);
    out << query.where.sql << "\n";
    for (const ryx::criteria::Parameter& p : query.where.parameters)
        std::visit(
            [&out](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, CivilDate>)
                    out << ryx::criteria::isoDate(v) << " ";
                else
                    out << v << " ";
            },
            p);
    return out.str();
}

}  // namespace

// The criteria and their SQL are the same bytes in every language, the made-up long one too,
// and in every date order.
TEST(Translation, WhatTheReportReceivesIsTheSameInEveryLanguageAndOrder) {
    EnglishAfterwards english;
    const std::string dayFirst = whatTheReportReceives(RYXDtRgDateOrder::RYXDtRgDayMonthYear);
    ASSERT_NE(dayFirst.find("2001-05-15 2002-02-10"), std::string::npos) << dayFirst;
    ASSERT_NE(dayFirst.find("AH3605"), std::string::npos) << dayFirst;
    QStringList languages = translationLanguages();
    languages << "pseudo";
    for (const QString& language : languages) {
        if (language == "pseudo")
            installPseudoTranslation();
        else
            installTranslation(QLocale(language));
        for (const RYXDtRgDateOrder order :
             {RYXDtRgDateOrder::RYXDtRgDayMonthYear, RYXDtRgDateOrder::RYXDtRgMonthDayYear,
              RYXDtRgDateOrder::RYXDtRgYearMonthDay})
            EXPECT_EQ(whatTheReportReceives(order), dayFirst)
                << language.toStdString() << " order " << static_cast<int>(order);
    }
}

// The report's heading in the clerk's language, with the locale's month names and thousands
// separator; without a translation, in the C locale, exactly the English heading it always was.
TEST(Translation, TheReportHeadingIsInTheClerksLanguage) {
    EnglishAfterwards english;
    const criteria::DateCriterion period{CivilDate{2001, 5, 15}, CivilDate{2002, 2, 10}};
    const criteria::RangeCriterion numbers{"1000100", "1050000", true, "Policies"};
    const criteria::StatusCriterion statuses{{{"I", "In - Force"}, {"F", "Fully PaidUp"}}};
    auto heading = [&](const criteria::SummaryTexts& words) {
        return criteria::summary(period, words) + " | " + criteria::summary(numbers, words) +
               " | " + criteria::summary(statuses, words);
    };
    installTranslation(QLocale("en_GB"));
    const std::string inEnglish = heading(criteria::englishTexts());
    EXPECT_EQ(heading(summaryTexts(QLocale::c())), inEnglish);
    EXPECT_EQ(heading(summaryTexts(QLocale("en_GB"))), inEnglish);
    EXPECT_EQ(summaryTexts(QLocale::c()).thousandsSeparator, ",");

    ASSERT_TRUE(installTranslation(QLocale("de_DE")));
    const criteria::SummaryTexts german = summaryTexts(QLocale("de_DE"));
    EXPECT_EQ(criteria::summary(period, german), "15. Mai 2001 bis 10. Februar 2002");
    EXPECT_EQ(german.thousandsSeparator, ".");
    for (const QString& language : translationLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const QLocale locale(language);
        installTranslation(locale);
        const criteria::SummaryTexts words = summaryTexts(locale);
        const std::string translated = heading(words);
        EXPECT_NE(translated.find(locale.monthName(5).toStdString()), std::string::npos)
            << translated;
        EXPECT_EQ(translated.find("May"), std::string::npos) << translated;
        EXPECT_NE(criteria::summary(numbers, words), criteria::summary(numbers)) << translated;
        // The statuses' names are the list's own, in every language.
        EXPECT_NE(translated.find("In - Force"), std::string::npos) << translated;
    }
}
