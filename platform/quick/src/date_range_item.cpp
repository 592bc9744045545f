/*
 * Exposes a date-range control to QML as a Qt Quick item. Each getter reads the control and falls
 * back to a fixed default when there is none, and each setter routes its change through
 * writeProperty. The two boxes are addressed by index, 0 for the start and 1 for the end:
 * startDate and endDate read the control's preview period, while setDate writes a calendar day.
 * announceCriterion compares the dates and style with the values it last saw and emits only what
 * differs. A button click on a box opens a calendar popup, whose chosen day is written as setDate
 * writes it, and whose closing gives the focus back to that box.
 */
#include <QCoreApplication>

#include "ryx/quick/date_range_item.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <utility>

#include "child_components.h"
#include "ryx/errors.h"

namespace ryx::quick {
namespace {

// An absent date becomes a default-constructed QDate, which is invalid, so callers can test
// isValid() to mean "no day".
QDate toQDate(const std::optional<CivilDate>& d) {
    return d ? QDate(d->year, d->month, d->day) : QDate();
}

}  // namespace

DateRangeItem::DateRangeItem(QQuickItem* parent) : ControlItem(parent, 2430, 1305) {
    // Every named property change except RuleNote counts as a design change. RuleNote only sets a
    // flag, which announceCriterion later consumes and turns into ruleApplied.
    connect(this, &ControlItem::propertyChangedNamed, this, [this](const QString& name) {
        if (name == QLatin1String("RuleNote"))
            ruleNoted_ = true;
        else
            emit designChanged();
    });
}

QString DateRangeItem::ruleNote() const {
    return control_ ? QString::fromStdString(control_->RuleNote()) : QString();
}

std::unique_ptr<Control> DateRangeItem::makeControl(Container& site) {
    return newControl(site, control_);
}

int DateRangeItem::dateStyle() const {
    return control_ ? control_->DateStyle() : 0;
}

void DateRangeItem::setDateStyle(int v) {
    writeProperty("dateStyle", [&] { control_->setDateStyle(v); });
}

int DateRangeItem::allowBlank() const {
    return control_ ? control_->AllowBlank() : 0;
}

void DateRangeItem::setAllowBlank(int v) {
    writeProperty("allowBlank", [&] { control_->setAllowBlank(v); });
}

int DateRangeItem::dateOrder() const {
    return control_ ? control_->DateOrder() : 0;
}

void DateRangeItem::setDateOrder(int v) {
    writeProperty("dateOrder", [&] { control_->setDateOrder(v); });
}

// Without a control the financial year start reads as 4, while the other integer properties read
// 0.
int DateRangeItem::financialYearStart() const {
    return control_ ? control_->FinancialYearStart() : 4;
}

void DateRangeItem::setFinancialYearStart(int v) {
    writeProperty("financialYearStart", [&] { control_->setFinancialYearStart(v); });
}

int DateRangeItem::month() const {
    return control_ ? control_->Month() : 0;
}

void DateRangeItem::setMonth(int v) {
    writeProperty("month", [&] { control_->setMonth(v); });
}

int DateRangeItem::year() const {
    return control_ ? control_->Year() : 0;
}

void DateRangeItem::setYear(int v) {
    writeProperty("year", [&] { control_->setYear(v); });
}

bool DateRangeItem::showCalendar() const {
    return control_ && control_->ShowCalendar();
}

void DateRangeItem::setShowCalendar(bool v) {
    writeProperty("showCalendar", [&] { control_->setShowCalendar(v); });
}

bool DateRangeItem::crystalStyle() const {
    return control_ && control_->CrystalStyle();
}

void DateRangeItem::setCrystalStyle(bool v) {
    writeProperty("crystalStyle", [&] { control_->setCrystalStyle(v); });
}

QString DateRangeItem::caption() const {
    return control_ ? QString::fromStdString(control_->Caption()) : QString();
}

void DateRangeItem::setCaption(const QString& text) {
    writeProperty("caption", [&] { control_->setCaption(text.toStdString()); });
}

QString DateRangeItem::footNote() const {
    return control_ ? QString::fromStdString(control_->FootNote()) : QString();
}

void DateRangeItem::setFootNote(const QString& text) {
    writeProperty("footNote", [&] { control_->setFootNote(text.toStdString()); });
}

QDate DateRangeItem::startDate() const {
    return control_ ? toQDate(control_->previewPeriod().start) : QDate();
}

QDate DateRangeItem::endDate() const {
    return control_ ? toQDate(control_->previewPeriod().end) : QDate();
}

void DateRangeItem::setStartDate(const QDate& d) {
    setDate(0, d);
}

void DateRangeItem::setEndDate(const QDate& d) {
    setDate(1, d);
}

// An invalid QDate clears the box, as no day does.
void DateRangeItem::setDate(uint8_t index, const QDate& d) {
    // The property name follows the index: 0 writes startDate and any other index writes endDate.
    writeProperty(index == 0 ? "startDate" : "endDate", [&] {
        std::optional<CivilDate> day;
        if (d.isValid()) day = CivilDate{d.year(), d.month(), d.day()};
        control_->setCalendarDate(index, day);
    });
}

// The text is captured before stateChanged runs, so the caller gets the value the control gave for
// this read.
QString DateRangeItem::readStartDate() {
    const QString text = QString::fromStdString(control_->StartDate().toString());
    stateChanged();
    return text;
}

QString DateRangeItem::readEndDate() {
    const QString text = QString::fromStdString(control_->EndDate().toString());
    stateChanged();
    return text;
}

// start_, end_ and crystal_ hold the last values announced. For example, a start date going from
// empty to a day emits datesChanged and criterionChanged. Toggling crystal style while both boxes
// are empty emits nothing; with either box filled it emits only criterionChanged.
void DateRangeItem::announceCriterion() {
    const QDate start = startDate(), end = endDate();
    const bool crystal = crystalStyle();
    const bool dates = start != start_ || end != end_;
    const bool syntax = crystal != crystal_ && (start.isValid() || end.isValid());
    start_ = start;
    end_ = end;
    crystal_ = crystal;
    if (dates) emit datesChanged(start, end);
    if (dates || syntax) emit criterionChanged();
    // std::exchange returns the flag and clears it, so each RuleNote change yields one
    // ruleApplied, however often this runs afterwards.
    if (std::exchange(ruleNoted_, false)) emit ruleApplied(ruleNote());
}

// The parts are named in the widgets' words, which their translations hold.
void DateRangeItem::nameParts() {
    // The translation context under which the part names below are looked up.
    const char* words = "ryx::qt::DateRangeWidget";
    // A date changed by a rule is told where a screen reader reads the boxes.
    const QString note = ruleNote();
    namePart("MskDate", 0, QCoreApplication::translate(words, "Start date"), note);
    namePart("MskDate", 1, QCoreApplication::translate(words, "End date"), note);
    namePart("ImgCalendar", 0, QCoreApplication::translate(words, "Calendar for the start date"));
    namePart("ImgCalendar", 1, QCoreApplication::translate(words, "Calendar for the end date"));
}

// The calendar opens once the control's handling of the click or key has returned.
void DateRangeItem::controlEvent(EventId id, const EventArgs& args) {
    // Only ButtonClick opens a calendar. The event's Index carries the box number, which is
    // captured by value for the deferred call.
    if (id != EventId::ButtonClick) return;
    const int box = args.Index.toInt32();
    QMetaObject::invokeMethod(
        this, [this, box] { openCalendar(box); }, Qt::QueuedConnection);
}

void DateRangeItem::openCalendar(int box) {
    // Any index other than 0 or 1 throws IndexError before any state is touched.
    if (box != 0 && box != 1)
        throw IndexError("the calendar of box " + std::to_string(box) +
                         ": the boxes are 0 (start) and 1 (end)");
    // A popup left from an earlier opening is scheduled for deletion before calendar_ is replaced.
    if (calendar_) calendar_->deleteLater();
    QQuickItem* picture = childItem("ImgCalendar", static_cast<int16_t>(box));
    // The popup is anchored under the calendar picture when that is visible, otherwise under the
    // date box itself.
    QQuickItem* under =
        picture && picture->isVisible() ? picture : childItem("MskDate", static_cast<int16_t>(box));
    const QDate shown = box == 0 ? startDate() : endDate();
    // While the calendar is open, leaving the box for it runs no rule.
    control_->ImageClick = true;
    calendarBox_ = box;
    calendar_ =
        makeCalendarPopup(*qmlEngine(this), under, shown.isValid() ? shown : QDate::currentDate());
    // Setting y to the anchor's height places the popup just below the anchor.
    calendar_->setProperty("y", under->height());
    // The popup's signals are connected by name, so they are resolved at run time against the QML
    // object.
    connect(calendar_, SIGNAL(taken(QDateTime)), this, SLOT(takeCalendarDay(QDateTime)));
    connect(calendar_, SIGNAL(closed()), this, SLOT(calendarClosed()));
    QMetaObject::invokeMethod(calendar_, "open");
    emit calendarOpenChanged();
}

// The day taken goes into the box as setting the box's date does; the control's rules run when
// the clerk leaves the box, as after typing.
void DateRangeItem::takeCalendarDay(const QDateTime& day) {
    // calendarBox_ is the box recorded when openCalendar ran.
    const int box = calendarBox_;
    setDate(static_cast<uint8_t>(box), day.date());
    // Closing the popup leads through its closed signal to calendarClosed, which ends the
    // ImageClick state and refocuses the box.
    if (calendar_) QMetaObject::invokeMethod(calendar_, "close");
}

void DateRangeItem::calendarClosed() {
    // ImageClick is cleared before the focus returns, so leaving the box from now on runs the
    // rules again.
    control_->ImageClick = false;
    if (calendar_) {
        calendar_->deleteLater();
        calendar_ = nullptr;
    }
    // The focus goes back to the date box the calendar served, with PopupFocusReason.
    if (QQuickItem* field = childItem("MskDate", static_cast<int16_t>(calendarBox_)))
        field->forceActiveFocus(Qt::PopupFocusReason);
    emit calendarOpenChanged();
    stateChanged();
}

}  // namespace ryx::quick
