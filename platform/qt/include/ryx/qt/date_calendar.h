/// \file
/// The calendar a host shows for a date box of a DateRangeWidget: a pop-up on the box's date
/// that a keyboard, a mouse and a screen reader can all use, and that puts the date taken into
/// the box as the clerk's own date.
#pragma once

#include <QCalendarWidget>
#include <QPointer>

#include "ryx/qt_export.h"

namespace ryx::qt {

class DateRangeWidget;

/// A pop-up calendar for the start (box 0) or the end date (box 1) of a DateRangeWidget.
///
/// A host opens it when the control raises ButtonClick for a calendar picture (a click on it,
/// or F4 or Alt+Down in a box):
/// \code
/// connect(range, &ryx::qt::ControlHost::ButtonClick, this, [range](ryx::EventArgs& a) {
///     ryx::qt::DateCalendar::open(range, a.Index.toInt32());
/// });
/// \endcode
/// It opens under the box's picture (under the box when the pictures are hidden) on the box's
/// date, today's when the box holds none, with the keyboard focus on that day. The arrows move
/// by a day or a week, Page Up and Page Down by a month, Home and End to the month's first and
/// last day; Tab reaches the month and year buttons. Enter, Return or a click on a day takes
/// the date: it goes into the box as setting the box's date does (the control's rules run when
/// the clerk leaves the box, as after typing) and the focus returns to the box. Escape, or a
/// click elsewhere, closes it and leaves the box as it was.
///
/// While it is open the control's ImageClick stays True, so that leaving the box for the
/// calendar runs no rule; it is False again once the calendar closes. The calendar belongs to
/// the range widget: deleting the widget or its window while the calendar is open closes it.
class RYX_QT_EXPORT DateCalendar : public QCalendarWidget {
    Q_OBJECT
  public:
    /// Shows the calendar of box `box` (0 the start date, 1 the end date) of `range` and
    /// returns it; it deletes itself once closed. A calendar of the same widget already open
    /// closes first. A null `range` is an InvalidValueError, another box an IndexError.
    static DateCalendar* open(DateRangeWidget* range, int box);
    /// A calendar deleted while open closes as Escape closes it.
    ~DateCalendar() override;

    /// The widget and the box the calendar is for; the widget is null once deleted.
    ///@{
    DateRangeWidget* range() const { return range_; }
    int box() const { return box_; }
    ///@}

  protected:
    /// Closing gives the focus back to the box and lets the control read its dates again.
    void hideEvent(QHideEvent* e) override;
    /// Closes the pop-up when the range widget's window hides, and tells assistive technology
    /// of the focused day when the day grid takes the focus.
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    DateCalendar(DateRangeWidget* range, int box);
    QWidget* dateBox() const;
    void showBoxDate();
    void placeUnder(QWidget* anchor);
    void makeNavigationReachable();
    void describeParts();
    void keepDayInPage(int year, int month);
    void backToTheDays();
    void announceCurrentDay();
    void take(QDate date);
    void finish();

    QPointer<DateRangeWidget> range_;
    int box_;
    bool finished_ = false;
};

}  // namespace ryx::qt
