/*
 * Builds a View menu with two exclusive groups of checkable actions: languages, each carrying its
 * locale name as data, and three date orders whose indices 0 to 2 are passed to DateRangeWidget as
 * its order. A language installs its translation and sets the window's locale and the
 * application's layout direction; an order is set on the date range and its action checked.
 * followLocale applies both from one locale.
 */
#include "view_menu.h"

#include <QActionGroup>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "ryx/qt/date_range_widget.h"
#include "ryx/qt/translation.h"

namespace {

// The languages of the menu, each named in itself.
const struct {
    const char* name;
    const char* locale;
} kLanguages[] = {{"English", "en_GB"}, {"Deutsch", "de_DE"}, {"Français", "fr_FR"},
                  {"Polski", "pl_PL"},  {"हिन्दी", "hi_IN"},   {"العربية", "ar_EG"}};

const char* const kOrders[] = {"&Day first (15/05/2001)", "&Month first (05/15/2001)",
                               "&Year first (2001/05/15)"};

// The order of day, month and year in a locale's short dates ("M/d/yy": month first).
int dateOrderOf(const QLocale& locale) {
    if (locale.language() == QLocale::C) return 0;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // For "M/d/yy": month 0, day 2, year 4, so month first (1). For "yyyy-MM-dd" year precedes
    // both (2). For "dd.MM.yy" day precedes month (0); a letter not found gives -1, which fails
    // the tests it is in.
    const qsizetype day = format.indexOf('d'), month = format.indexOf('M'),
                    year = format.indexOf('y');
    if (year >= 0 && year < month && year < day) return 2;
    if (month >= 0 && month < day) return 1;
    return 0;
}

}  // namespace

ViewMenu::ViewMenu(QMainWindow& window, ryx::qt::DateRangeWidget& dates)
    : QObject(&window), window_(window), dates_(dates) {
    QMenu* menu = window.menuBar()->addMenu("&View");
    QMenu* languages = menu->addMenu("&Language");
    languages_ = new QActionGroup(this);
    for (const auto& language : kLanguages) {
        QAction* action = languages->addAction(QString::fromUtf8(language.name));
        action->setCheckable(true);
        action->setData(QString::fromLatin1(language.locale));
        languages_->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, action] { showLanguage(QLocale(action->data().toString())); });
    }
    QMenu* orders = menu->addMenu("Date &order");
    orders_ = new QActionGroup(this);
    for (int order = 0; order < 3; ++order) {
        QAction* action = orders->addAction(kOrders[order]);
        action->setCheckable(true);
        orders_->addAction(action);
        connect(action, &QAction::triggered, this, [this, order] { setDateOrder(order); });
    }
    // The order check follows the widget's current order; English, the first language, is checked
    // until followLocale or a choice changes it.
    orders_->actions()[dates.dateOrder()]->setChecked(true);
    languages_->actions().front()->setChecked(true);
}

void ViewMenu::followLocale(const QLocale& locale) {
    // The C locale leaves the language as it is but still sets the date order, day first.
    if (locale.language() != QLocale::C) showLanguage(locale);
    setDateOrder(dateOrderOf(locale));
}

// The window's locale reaches every widget in it: the date boxes read pasted month names in it
// and the calendar names its months and days in it.
void ViewMenu::showLanguage(const QLocale& locale) {
    const bool translated = ryx::qt::installTranslation(locale);
    window_.setLocale(locale);
    QApplication::setLayoutDirection(locale.textDirection());
    for (QAction* action : languages_->actions()) {
        const QLocale offered(action->data().toString());
        const bool english = offered.language() == QLocale::English;
        // When installTranslation returns false only English is checked; the locale and direction
        // above are set either way.
        action->setChecked(translated ? offered.language() == locale.language() : english);
    }
}

void ViewMenu::setDateOrder(int order) {
    dates_.setDateOrder(static_cast<ryx::qt::DateRangeWidget::RYXDtRgDateOrder>(order));
    orders_->actions()[order]->setChecked(true);
}
