/// \file
/// The date range control as a Qt Quick item: `RYXDateRange` in the QML module RYXReport.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDate>

#include "ryx/date_range.h"
#include "ryx/quick/control_item.h"

namespace ryx::quick {

/// The period a report covers, typed as a start and an end date with the widgets' typing help
/// and rules. `startDate` and `endDate` are what a read would give now, without changing what
/// the clerk is typing; readStartDate() and readEndDate() are the reads themselves.
class RYX_QUICK_EXPORT DateRangeItem : public ryx::quick::ControlItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(RYXDateRange)
    /// DateStyle: which periods the range may span (0: any).
    Q_PROPERTY(int dateStyle READ dateStyle WRITE setDateStyle NOTIFY designChanged)
    /// AllowBlank: which dates may stay blank.
    Q_PROPERTY(int allowBlank READ allowBlank WRITE setAllowBlank NOTIFY designChanged)
    /// DateOrder: 0 day first, 1 month first, 2 year first.
    Q_PROPERTY(int dateOrder READ dateOrder WRITE setDateOrder NOTIFY designChanged)
    /// The month in which the financial year starts (4: April).
    Q_PROPERTY(int financialYearStart READ financialYearStart WRITE setFinancialYearStart NOTIFY
                   designChanged)
    /// Month and Year: the defaults of a blank date under some styles.
    ///@{
    Q_PROPERTY(int month READ month WRITE setMonth NOTIFY designChanged)
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY designChanged)
    ///@}
    /// ShowCalendar: the calendar pictures beside the boxes.
    Q_PROPERTY(bool showCalendar READ showCalendar WRITE setShowCalendar NOTIFY designChanged)
    /// CrystalStyle: the dates as ‘Date( 2001,05,15)’ (true) or ‘15/05/2001’.
    Q_PROPERTY(bool crystalStyle READ crystalStyle WRITE setCrystalStyle NOTIFY criterionChanged)
    /// The frame's caption and the line under the boxes.
    ///@{
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY designChanged)
    Q_PROPERTY(QString footNote READ footNote WRITE setFootNote NOTIFY designChanged)
    ///@}
    /// The period as a read would give it now; writing one sets that box.
    ///@{
    Q_PROPERTY(QDate startDate READ startDate WRITE setStartDate NOTIFY datesChanged)
    Q_PROPERTY(QDate endDate READ endDate WRITE setEndDate NOTIFY datesChanged)
    ///@}
    /// What the date rules last did to the dates the clerk typed, in words ("The end date
    /// 10/02/2003 is moved to 10/02/2002 ..."); the date boxes' accessible descriptions say it.
    Q_PROPERTY(QString ruleNote READ ruleNote NOTIFY ruleApplied)
    /// Whether a date box's calendar is open.
    Q_PROPERTY(bool calendarOpen READ calendarOpen NOTIFY calendarOpenChanged)
  public:
    /// A new date range under `parent`, placed as a designer places it.
    explicit DateRangeItem(QQuickItem* parent = nullptr);
    RYXDateRange& control() const { return *control_; }  ///< the control, with its whole API

    /// The accessors of the properties above, as QML and C++ read and write them; a value the
    /// control refuses is told by propertyRefused() and leaves the property as it was.
    ///@{
    int dateStyle() const;
    void setDateStyle(int v);
    int allowBlank() const;
    void setAllowBlank(int v);
    int dateOrder() const;
    void setDateOrder(int v);
    int financialYearStart() const;
    void setFinancialYearStart(int v);
    int month() const;
    void setMonth(int v);
    int year() const;
    void setYear(int v);
    bool showCalendar() const;
    void setShowCalendar(bool v);
    bool crystalStyle() const;
    void setCrystalStyle(bool v);
    QString caption() const;
    void setCaption(const QString& text);
    QString footNote() const;
    void setFootNote(const QString& text);
    QDate startDate() const;
    void setStartDate(const QDate& d);
    QDate endDate() const;
    void setEndDate(const QDate& d);
    ///@}
    /// The criterion texts, read as a report reads them: the boxes are tidied first.
    ///@{
    Q_INVOKABLE QString readStartDate();
    Q_INVOKABLE QString readEndDate();
    ///@}
    /// Opens the calendar of box `box` (0 the start date, 1 the end date) on the box's date,
    /// today's when it holds none, as a click on its picture, F4 or Alt+Down in the box does. A
    /// day taken goes into the box as the clerk's own date; the focus returns to the box.
    Q_INVOKABLE void openCalendar(int box);
    bool calendarOpen() const { return calendar_ != nullptr; }  ///< whether a calendar is open
    QString ruleNote() const;                                   ///< the last note of the date rules

  signals:
    void datesChanged(const QDate& start, const QDate& end);  ///< the period a read gives
    void designChanged();                                     ///< a design property changed
    void calendarOpenChanged();                               ///< the calendar opened or closed
    void ruleApplied(const QString& note);                    ///< a rule changed a date

  protected:
    std::unique_ptr<Control> makeControl(Container& site) override;
    void announceCriterion() override;
    void nameParts() override;
    void controlEvent(EventId id, const EventArgs& args) override;

  private slots:
    void takeCalendarDay(const QDateTime& day);
    void calendarClosed();

  private:
    void setDate(uint8_t index, const QDate& d);
    RYXDateRange* control_ = nullptr;
    QObject* calendar_ = nullptr;
    int calendarBox_ = 0;
    bool ruleNoted_ = false;  // a rule changed a date since the last announcement
    QDate start_, end_;
    bool crystal_ = false;
};

}  // namespace ryx::quick
