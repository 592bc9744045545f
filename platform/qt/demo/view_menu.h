// The demo's View menu: the clerk's language and the order dates are typed in.
#pragma once

#include <QLocale>
#include <QObject>

class QMainWindow;
class QActionGroup;
namespace ryx::qt {
class DateRangeWidget;
}

// Chooses the language of the widgets' words (the month names of pasted dates and of the
// calendar come with it, and Arabic lays the screen out right to left) and the date range's
// DateOrder. The window starts in the system's language and order (followLocale).
class ViewMenu : public QObject {
  public:
    ViewMenu(QMainWindow& window, ryx::qt::DateRangeWidget& dates);
    // The language of `locale` where the widgets have it (English otherwise), its direction
    // and its order of dates.
    void followLocale(const QLocale& locale);

  private:
    void showLanguage(const QLocale& locale);
    void setDateOrder(int order);

    QMainWindow& window_;
    ryx::qt::DateRangeWidget& dates_;
    QActionGroup* languages_;
    QActionGroup* orders_;
};
