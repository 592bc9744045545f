/*
 * Wraps the date-range control in a Qt widget whose properties read and write the control through
 * ControlWidget's writeProperty, writeEnumProperty and set, turning CivilDate into QDate and back.
 * Two helper objects parented to the widget keep the control supplied: LocaleNames hands it the
 * month and weekday names of the widget's locale, and RuleWords is built on the same control.
 * announceCriterion compares the control's preview period and syntax with what it last announced,
 * kept in Private, and emits signals for what differs. describeParts gives the two date boxes and
 * two calendar buttons their accessible names and descriptions.
 */
#include "ryx/qt/date_range_widget.h"

#include <QEvent>
#include <QLocale>
#include <utility>

#include "rule_words.h"

namespace ryx::qt {
namespace {

// The names of the months and weekdays in a locale, as a date pasted in its language writes
// them: long and short, in a date and standing alone.
PastedDateNames pastedDateNames(const QLocale& locale) {
    PastedDateNames names;
    // Long names are pushed before short ones, so months ends with four arrays in the order long
    // in-date, long alone, short in-date, short alone, and weekdays holds 14 names, seven per
    // format.
    for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
        std::array<std::string, 12> inDate, alone;
        for (int m = 1; m <= 12; ++m) {
            // Qt numbers months 1 to 12, so m - 1 maps them onto indices 0 to 11.
            inDate[static_cast<size_t>(m - 1)] = locale.monthName(m, format).toStdString();
            alone[static_cast<size_t>(m - 1)] = locale.standaloneMonthName(m, format).toStdString();
        }
        names.months.push_back(std::move(inDate));
        names.months.push_back(std::move(alone));
        for (int day = 1; day <= 7; ++day)
            names.weekdays.push_back(locale.dayName(day, format).toStdString());
    }
    return names;
}

// Gives the control the names of the widget's locale, and again whenever it changes.
class LocaleNames : public QObject {
  public:
    // Being a child of the widget, it is deleted with it; the first update gives the control its
    // names before any locale event arrives.
    explicit LocaleNames(DateRangeWidget* range) : QObject(range), range_(range) {
        range->installEventFilter(this);
        update();
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Returning false lets the LocaleChange event go on to the widget as well.
        if (watched == range_ && e->type() == QEvent::LocaleChange) update();
        return false;
    }

  private:
    void update() { range_->control().setPastedDateNames(pastedDateNames(range_->locale())); }
    DateRangeWidget* range_;
};

// An empty optional becomes a null QDate, whose isValid is false, so a blank date reads as an
// invalid QDate.
QDate toQDate(const std::optional<CivilDate>& d) {
    return d ? QDate(d->year, d->month, d->day) : QDate();
}

// Each check pins one member of a widget enum to the engine enum's member of the same name, which
// the static_casts between the two enums below rely on.
static_assert(DateRangeWidget::RYXDtRgFinancialYear ==
              static_cast<int>(ryx::RYXDtRgStyle::RYXDtRgFinancialYear));
static_assert(BlankDates::RYXDtRgBoth == static_cast<int>(ryx::RYXDtRgBlankDate::RYXDtRgBoth));
static_assert(DateRangeWidget::RYXDtRgBottomRight ==
              static_cast<int>(ryx::RYXDtRgCalPos::RYXDtRgBottomRight));

}  // namespace

// start, end and crystal hold what announceCriterion last announced: start and end begin null and
// crystal true. So a first announcement reports dates only when a date is set, and a syntax change
// only when the control is not crystal and a date is set.
struct DateRangeWidget::Private {
    QDate start, end;
    bool crystal = true;
    bool ruleNoted = false;  // a rule changed a date since the last announcement
};

// ruleNoted is raised by any change of the RuleNote property and lowered by announceCriterion,
// which then emits ruleApplied.
DateRangeWidget::DateRangeWidget(QWidget* parent, bool newInstance)
    : ControlWidget(parent, 2430, 1305, newInstance), d(std::make_unique<Private>()) {
    connect(this, &ControlHost::propertyChangedNamed, this, [this](const QString& name) {
        if (name == QLatin1String("RuleNote")) d->ruleNoted = true;
    });
    new LocaleNames(this);
    new RuleWords(this, control());
    startAnnouncing();
}

QString DateRangeWidget::ruleNote() const {
    return QString::fromStdString(control().RuleNote());
}

DateRangeWidget::~DateRangeWidget() = default;

// A read tidies and fills the boxes; the date read is then the one the boxes hold.
QDate DateRangeWidget::startDate() {
    // The read runs in a ChangeScope since StartDate may rewrite the boxes; its result is dropped
    // and the date comes from the preview of the tidied boxes.
    ChangeScope scope(*this);
    control().StartDate();
    return previewStartDate();
}

QDate DateRangeWidget::endDate() {
    ChangeScope scope(*this);
    control().EndDate();
    return previewEndDate();
}

void DateRangeWidget::setStartDate(const QDate& d) {
    setDate(0, d);
}

void DateRangeWidget::setEndDate(const QDate& d) {
    setDate(1, d);
}

// Index 0 is the start box and 1 the end box, the same indices describeParts uses; an invalid
// QDate is handed over as nullopt, a blank date.
void DateRangeWidget::setDate(uint8_t index, const QDate& d) {
    writeProperty(index == 0 ? "startDate" : "endDate", [&] {
        control().setCalendarDate(
            index,
            d.isValid() ? std::optional<CivilDate>({d.year(), d.month(), d.day()}) : std::nullopt);
    });
}

// Month and Year ignore a value out of range; the property system tells of it.
template <class Setter>
void DateRangeWidget::setReportingIgnored(const char* name, Setter setter, int v,
                                          int (DateRangeWidget::*read)() const) {
    // kept is read before the set so a refusal can name the value that stays: setMonth(13) with
    // month 4 leaves month() at 4, which differs from 13, so the refusal reads "Month 13 is out of
    // range: it stays 4".
    const int kept = (this->*read)();
    set(name, setter, v);
    if ((this->*read)() != v)
        refuseProperty(name, QStringLiteral("%1 %2 is out of range: it stays %3")
                                 .arg(QLatin1String(name))
                                 .arg(v)
                                 .arg(kept));
}

void DateRangeWidget::setMonth(int v) {
    setReportingIgnored("Month", &RYXDateRange::setMonth, v, &DateRangeWidget::month);
}

void DateRangeWidget::setYear(int v) {
    setReportingIgnored("Year", &RYXDateRange::setYear, v, &DateRangeWidget::year);
}

// Unlike Month and Year, nothing is refused here when the control keeps its old value.
void DateRangeWidget::setFinancialYearStart(int v) {
    set("FinancialYearStart", &RYXDateRange::setFinancialYearStart, v);
}

QDate DateRangeWidget::previewStartDate() const {
    return toQDate(control().previewPeriod().start);
}

QDate DateRangeWidget::previewEndDate() const {
    return toQDate(control().previewPeriod().end);
}

DateRangeWidget::RYXDtRgBlankDate DateRangeWidget::allowBlank() const {
    return static_cast<RYXDtRgBlankDate>(control().AllowBlank());
}

void DateRangeWidget::setAllowBlank(RYXDtRgBlankDate v) {
    writeEnumProperty("AllowBlank", v, [&] { control().setAllowBlank(static_cast<int32_t>(v)); });
}

DateRangeWidget::RYXDtRgStyle DateRangeWidget::dateStyle() const {
    return static_cast<RYXDtRgStyle>(control().DateStyle());
}

void DateRangeWidget::setDateStyle(RYXDtRgStyle v) {
    writeEnumProperty("DateStyle", v, [&] { control().setDateStyle(static_cast<int32_t>(v)); });
}

DateRangeWidget::RYXDtRgCalPos DateRangeWidget::calendarPosition() const {
    return static_cast<RYXDtRgCalPos>(control().CalendarPosition());
}

void DateRangeWidget::setCalendarPosition(RYXDtRgCalPos v) {
    writeEnumProperty("CalendarPosition", v,
                      [&] { control().setCalendarPosition(static_cast<int32_t>(v)); });
}

DateRangeWidget::RYXDtRgDateOrder DateRangeWidget::dateOrder() const {
    return static_cast<RYXDtRgDateOrder>(control().DateOrder());
}

void DateRangeWidget::setDateOrder(RYXDtRgDateOrder v) {
    writeEnumProperty("DateOrder", v, [&] { control().setDateOrder(static_cast<int32_t>(v)); });
}

QString DateRangeWidget::footNote() const {
    return QString::fromStdString(control().FootNote());
}

void DateRangeWidget::setFootNote(const QString& text) {
    writeProperty("FootNote", [&] { control().setFootNote(text.toStdString()); });
}

QString DateRangeWidget::caption() const {
    return QString::fromStdString(control().Caption());
}

void DateRangeWidget::setCaption(const QString& text) {
    writeProperty("Caption", [&] { control().setCaption(text.toStdString()); });
}

// The dates come from the control's preview, which changes no box: the signal may go while
// the clerk is typing. The syntax shows only in a date, not in a blank.
void DateRangeWidget::announceCriterion() {
    const RYXDateRange::Period period = control().previewPeriod();
    const QDate start = toQDate(period.start), end = toQDate(period.end);
    const bool crystal = control().CrystalStyle();
    // Comparing with the last announced pair means reading the same dates twice emits nothing.
    const bool dates = start != d->start || end != d->end;
    // A change of syntax alone counts only while a date is shown: with both boxes blank, a new
    // crystal value is stored without a signal.
    const bool syntax = crystal != d->crystal && (start.isValid() || end.isValid());
    // The stored values are updated before any emit, so a slot that announces again finds nothing
    // new.
    d->start = start;
    d->end = end;
    d->crystal = crystal;
    if (dates) emit datesChanged(start, end);
    if (dates || syntax) emit criterionChanged();
    // std::exchange lowers the flag as it tests it, so each batch of rule changes is told once,
    // with the note as it stands now.
    if (std::exchange(d->ruleNoted, false)) emit ruleApplied(ruleNote());
}

void DateRangeWidget::describeParts() {
    const QString period = frameCaption();
    // With no frame caption there is no "caption: " prefix.
    const QString of = period.isEmpty() ? QString() : period + ": ";
    // A date changed by a rule is told where a screen reader reads the boxes.
    const QString note = ruleNote();
    // The note, when there is one, is added after a full stop to both date boxes' descriptions.
    const QString last = note.isEmpty() ? QString() : ". " + note;
    const QString pattern =
        QString::fromUtf8(datePattern(static_cast<ryx::RYXDtRgDateOrder>(control().DateOrder())));
    describePart("MskDate", 0, tr("Start date"),
                 of +
                     tr("the first day the report covers, as %1; F4 or Alt+Down opens "
                        "the calendar")
                         .arg(pattern) +
                     last);
    describePart("MskDate", 1, tr("End date"),
                 of +
                     tr("the last day the report covers, as %1; F4 or Alt+Down opens "
                        "the calendar")
                         .arg(pattern) +
                     last);
    tellOnLeaving(note);
    describePart("ImgCalendar", 0, tr("Calendar for the start date"),
                 tr("Opens a calendar to pick the start date"));
    describePart("ImgCalendar", 1, tr("Calendar for the end date"),
                 tr("Opens a calendar to pick the end date"));
}

}  // namespace ryx::qt
