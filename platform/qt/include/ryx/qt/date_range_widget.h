/// \file
/// RYXDateRange in a QWidget of its own: its design-time properties as Qt properties, and the
/// period as QDates with a signal whenever the period a read would give changes, even while the
/// clerk is typing.
#pragma once

#include <QColor>
#include <QDate>

#include <memory>

#include "ryx/date_range.h"
#include "ryx/qt/blank_dates.h"
#include "ryx/qt/control_host.h"
#include "ryx/qt_export.h"

namespace ryx::qt {

/// RYXDateRange as a Qt widget.
class RYX_QT_EXPORT DateRangeWidget : public ControlWidget<RYXDateRange> {
    Q_OBJECT
  public:
    /// The values of DateStyle, CalendarPosition and DateOrder (those of RYXDtRgStyle,
    /// RYXDtRgCalPos and RYXDtRgDateOrder).
    /// Plain enumerations, as code generated from a form names them:
    /// DateRangeWidget::RYXDtRgSameYear.
    ///@{
    enum RYXDtRgStyle : int {
        RYXDtRgNone,
        RYXDtRgSameMonth,
        RYXDtRgSameYear,
        RYXDtRgFinancialYear
    };
    Q_ENUM(RYXDtRgStyle)
    enum RYXDtRgCalPos : int {
        RYXDtRgTopLeft,
        RYXDtRgTopRight,
        RYXDtRgBottomLeft,
        RYXDtRgBottomRight
    };
    Q_ENUM(RYXDtRgCalPos)
    enum RYXDtRgDateOrder : int { RYXDtRgDayMonthYear, RYXDtRgMonthDayYear, RYXDtRgYearMonthDay };
    Q_ENUM(RYXDtRgDateOrder)
    ///@}
    using RYXDtRgBlankDate = BlankDates::RYXDtRgBlankDate;  ///< the values of AllowBlank

  private:
    /// The control's design-time properties, by the names a form file uses; the accessors of
    /// the same name in camelCase read and write them.
    ///@{
    // In the order a saved form loads them: DateStyle sets the footer that FootNote replaces.
    Q_PROPERTY(int Month READ month WRITE setMonth NOTIFY MonthChanged)
    Q_PROPERTY(int Year READ year WRITE setYear NOTIFY YearChanged)
    Q_PROPERTY(int FinancialYearStart READ financialYearStart WRITE setFinancialYearStart NOTIFY
                   FinancialYearStartChanged)
    Q_PROPERTY(ryx::qt::BlankDates::RYXDtRgBlankDate AllowBlank READ allowBlank WRITE setAllowBlank
                   NOTIFY AllowBlankChanged)
    Q_PROPERTY(RYXDtRgStyle DateStyle READ dateStyle WRITE setDateStyle NOTIFY DateStyleChanged)
    Q_PROPERTY(bool CrystalStyle READ crystalStyle WRITE setCrystalStyle NOTIFY CrystalStyleChanged)
    Q_PROPERTY(bool Enabled READ controlEnabled WRITE setEnabled NOTIFY EnabledChanged)
    Q_PROPERTY(bool Locked READ locked WRITE setLocked NOTIFY LockedChanged)
    Q_PROPERTY(bool FollowFont READ followFont WRITE setFollowFont NOTIFY FollowFontChanged)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor NOTIFY ForeColorChanged)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor NOTIFY BackColorChanged)
    Q_PROPERTY(QColor TitleColor READ titleColor WRITE setTitleColor NOTIFY TitleColorChanged)
    Q_PROPERTY(bool ShowCalendar READ showCalendar WRITE setShowCalendar NOTIFY ShowCalendarChanged)
    Q_PROPERTY(RYXDtRgCalPos CalendarPosition READ calendarPosition WRITE setCalendarPosition NOTIFY
                   CalendarPositionChanged)
    Q_PROPERTY(QString FootNote READ footNote WRITE setFootNote NOTIFY FootNoteChanged)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption NOTIFY CaptionChanged)
    Q_PROPERTY(RYXDtRgDateOrder DateOrder READ dateOrder WRITE setDateOrder NOTIFY DateOrderChanged)
    ///@}
    /// The dates as startDate() and endDate() read them; not saved with a form.
    ///@{
    Q_PROPERTY(QDate startDate READ startDate WRITE setStartDate DESIGNABLE false STORED false)
    Q_PROPERTY(QDate endDate READ endDate WRITE setEndDate DESIGNABLE false STORED false)
    ///@}

  public:
    /// A new control under `parent`, at the design size; `newInstance` false when
    /// ReadProperties is to follow.
    explicit DateRangeWidget(QWidget* parent = nullptr, bool newInstance = true);
    ~DateRangeWidget() override;

    /// The dates as the host reads them: StartDate and EndDate, which tidy and fill the boxes
    /// first, as QDates; a null QDate for a blank date. A null QDate set clears the box.
    ///@{
    QDate startDate();
    QDate endDate();
    void setStartDate(const QDate& d);
    void setEndDate(const QDate& d);
    ///@}
    /// The period a read would give now, leaving the boxes as they are.
    ///@{
    QDate previewStartDate() const;
    QDate previewEndDate() const;
    ///@}

    /// The default month and year (RYXDateRange::Month, RYXDateRange::Year). A value that the
    /// control ignores (out of range) is reported by propertyRefused().
    ///@{
    int month() const { return control().Month(); }
    void setMonth(int v);
    int year() const { return control().Year(); }
    void setYear(int v);
    ///@}
    /// The month the financial year starts in (1 to 12; 4, April, by default). Any other value,
    /// as a property editor may give, is refused (propertyRefused()); the control's own setter
    /// throws an InvalidValueError instead.
    ///@{
    int financialYearStart() const { return control().FinancialYearStart(); }
    void setFinancialYearStart(int v);
    ///@}
    /// Which dates may stay blank (RYXDateRange::AllowBlank). Here and in DateStyle and
    /// CalendarPosition a value that is none of the enumeration's (a misspelt enumerator in a
    /// .ui file reads as -1) is refused (propertyRefused()); the control's own setter takes any
    /// value from 0 to 255 and throws an OverflowError for others.
    ///@{
    RYXDtRgBlankDate allowBlank() const;
    void setAllowBlank(RYXDtRgBlankDate v);
    ///@}
    /// How the two dates are tied together (RYXDateRange::DateStyle).
    ///@{
    RYXDtRgStyle dateStyle() const;
    void setDateStyle(RYXDtRgStyle v);
    ///@}
    /// Whether the calendar images show (RYXDateRange::ShowCalendar).
    ///@{
    bool showCalendar() const { return control().ShowCalendar(); }
    void setShowCalendar(bool v) { set("ShowCalendar", &RYXDateRange::setShowCalendar, v); }
    ///@}
    /// Where the calendar images belong (RYXDateRange::CalendarPosition).
    ///@{
    RYXDtRgCalPos calendarPosition() const;
    void setCalendarPosition(RYXDtRgCalPos v);
    ///@}
    /// The footer (RYXDateRange::FootNote).
    ///@{
    QString footNote() const;
    void setFootNote(const QString& text);
    ///@}
    /// The frame caption (RYXDateRange::Caption).
    ///@{
    QString caption() const;
    void setCaption(const QString& text);
    ///@}
    /// The order the boxes show and take dates in (RYXDateRange::DateOrder; day first by
    /// default); the dates the host reads keep their one form.
    ///@{
    RYXDtRgDateOrder dateOrder() const;
    void setDateOrder(RYXDtRgDateOrder v);
    ///@}
    /// What the date rules last did to the dates typed, in words (RYXDateRange::RuleNote);
    /// the date boxes' accessible descriptions end with it.
    QString ruleNote() const;

  signals:
    /// A date rule changed a date the clerk typed (an end moved into the start's period, a
    /// blank filled with its default, a date written in full): `note` says what and why, in
    /// words a host may show beside the control.
    void ruleApplied(const QString& note);
    /// The period a read would give changed: by the clerk's typing, a calendar, the host, a
    /// load or a change of the rules (DateStyle, AllowBlank, Month, Year).
    void datesChanged(const QDate& start, const QDate& end);
    /// The property of that name changed.
    ///@{
    void MonthChanged();
    void YearChanged();
    void FinancialYearStartChanged();
    void AllowBlankChanged();
    void DateStyleChanged();
    void CrystalStyleChanged();
    void EnabledChanged();
    void LockedChanged();
    void FollowFontChanged();
    void ForeColorChanged();
    void BackColorChanged();
    void TitleColorChanged();
    void ShowCalendarChanged();
    void CalendarPositionChanged();
    void FootNoteChanged();
    void CaptionChanged();
    void DateOrderChanged();
    ///@}

  protected:
    void announceCriterion() override;
    void describeParts() override;

  private:
    void setDate(uint8_t index, const QDate& d);
    template <class Setter>
    void setReportingIgnored(const char* name, Setter setter, int v,
                             int (DateRangeWidget::*read)() const);

    // What the widget announced last, behind its public header.
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace ryx::qt
