// The day in focus in a date box's calendar, as a screen reader follows it: each move of the
// arrows or the page keys tells the day's cell focused, named with its weekday, month and year.
#pragma once

#include <QObject>

namespace ryx::quick {

class CalendarFocus : public QObject {
    Q_OBJECT
  public:
    // Follows the day of `calendar` (a calendar popup); deleted with it.
    explicit CalendarFocus(QObject* calendar);

  private slots:
    void dayMoved();
    void tellDay();
};

}  // namespace ryx::quick
