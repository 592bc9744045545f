#include "ryx/qt/date_calendar.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <string>

#include "ryx/errors.h"
#include "ryx/qt/date_range_widget.h"
#include "spoken_notice.h"

namespace ryx::qt {
namespace {

// The parts of QCalendarWidget, by the names Qt gives them.
constexpr const char* kDayGrid = "qt_calendar_calendarview";
constexpr const char* kPreviousMonth = "qt_calendar_prevmonth";
constexpr const char* kNextMonth = "qt_calendar_nextmonth";
constexpr const char* kMonthButton = "qt_calendar_monthbutton";
constexpr const char* kYearButton = "qt_calendar_yearbutton";
constexpr const char* kYearEdit = "qt_calendar_yearedit";

void describe(QWidget* w, const QString& name, const QString& description) {
    if (!w) return;
    if (w->accessibleName() != name) w->setAccessibleName(name);
    if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

// The day the keyboard is on, as a clerk says it: "Tuesday, 15 May 2001". A screen reader
// reads the grid's cells as bare numbers, a week at a time.
void sayDay(QCalendarWidget* calendar) {
    auto* notice = calendar->findChild<SpokenNotice*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice) notice = new SpokenNotice(calendar);
    notice->say(
        calendar->locale().toString(calendar->selectedDate(), QStringLiteral("dddd, d MMMM yyyy")));
}

// While it lives, accessibility events go nowhere. A calendar being set up (its first page,
// the year box's text, the parts' names) is nothing a screen reader should hear: the opening is
// told by the pop-up showing and its focus. Left in, the setting up would double the events of
// the opening and pass the count at which Orca drops what is not the focus, the day's words
// among them.
class QuietWhileSettingUp {
  public:
    QuietWhileSettingUp() : previous_(QAccessible::installUpdateHandler(&drop)) {}
    ~QuietWhileSettingUp() { QAccessible::installUpdateHandler(previous_); }
    QuietWhileSettingUp(const QuietWhileSettingUp&) = delete;
    QuietWhileSettingUp& operator=(const QuietWhileSettingUp&) = delete;

  private:
    static void drop(QAccessibleEvent*) {}
    QAccessible::UpdateHandler previous_;
};

}  // namespace

DateCalendar* DateCalendar::open(DateRangeWidget* range, int box) {
    if (!range) throw InvalidValueError("no date range widget to open a calendar for");
    if (box != 0 && box != 1)
        throw IndexError("date box " + std::to_string(box) +
                         " does not exist: 0 is the start, 1 the end");
    for (DateCalendar* other : range->findChildren<DateCalendar*>(Qt::FindDirectChildrenOnly))
        other->close();
    DateCalendar* calendar = nullptr;
    {
        const QuietWhileSettingUp quiet;
        calendar = new DateCalendar(range, box);
    }
    calendar->show();
    // The grid's focus is told on the day once it has come (the event filter).
    if (QWidget* grid = calendar->findChild<QWidget*>(kDayGrid))
        grid->setFocus(Qt::PopupFocusReason);
    return calendar;
}

// A pop-up of the range widget: deleted with it, and with it once closed. Only the days a date
// box holds can be shown.
DateCalendar::DateCalendar(DateRangeWidget* range, int box)
    : QCalendarWidget(range), range_(range), box_(box) {
    setWindowFlags(Qt::Popup);
    setAttribute(Qt::WA_DeleteOnClose);
    setDateRange(QDate(1000, 1, 1), QDate(9999, 12, 31));
    // The box's date as it stands, without the rules of leaving it or the defaults of a read.
    range->control().ImageClick = true;
    showBoxDate();
    makeNavigationReachable();
    describeParts();
    connect(this, &QCalendarWidget::activated, this, &DateCalendar::take);
    connect(this, &QCalendarWidget::clicked, this, &DateCalendar::take);
    connect(this, &QCalendarWidget::currentPageChanged, this, &DateCalendar::keepDayInPage);
    connect(this, &QCalendarWidget::currentPageChanged, this, &DateCalendar::describeParts);
    connect(this, &QCalendarWidget::selectionChanged, this, [this] { sayDay(this); });
    if (auto* yearEdit = findChild<QSpinBox*>(kYearEdit))
        connect(yearEdit, &QAbstractSpinBox::editingFinished, this, &DateCalendar::backToTheDays);
    if (QWidget* grid = findChild<QWidget*>(kDayGrid)) grid->installEventFilter(this);
    // The widget's children go after it says it is going: from then on it is not touched.
    connect(range, &QObject::destroyed, this, [this] { range_ = nullptr; });
    if (QWidget* window = range->window(); window != range) window->installEventFilter(this);
    QWidget* picture = range->childWidget("ImgCalendar", static_cast<int16_t>(box));
    placeUnder(picture && picture->isVisible() ? picture : dateBox());
}

DateCalendar::~DateCalendar() {
    finish();
}

QWidget* DateCalendar::dateBox() const {
    return range_ ? range_->childWidget("MskDate", static_cast<int16_t>(box_)) : nullptr;
}

void DateCalendar::showBoxDate() {
    const QDate date = box_ == 0 ? range_->previewStartDate() : range_->previewEndDate();
    const CivilDate today = range_->site().clock().today();
    setSelectedDate(date.isValid() ? date : QDate(today.year, today.month, today.day));
}

// Below the anchor, or above it when the screen ends first; never beyond the screen's sides.
void DateCalendar::placeUnder(QWidget* anchor) {
    const QSize size = sizeHint();
    resize(size);
    if (!anchor) return;
    const QPoint top = anchor->mapToGlobal(QPoint(0, 0));
    QPoint at(top.x(), top.y() + anchor->height());
    if (const QScreen* screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        if (at.y() + size.height() > area.bottom() && top.y() - size.height() >= area.top())
            at.setY(top.y() - size.height());
        at.setX(
            std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    }
    move(at);
}

// The month and year buttons and the month arrows are Tab stops after the day grid, so that
// the keyboard reaches everything the mouse does.
void DateCalendar::makeNavigationReachable() {
    QWidget* previous = findChild<QWidget*>(kDayGrid);
    for (const char* name : {kPreviousMonth, kMonthButton, kYearButton, kNextMonth}) {
        auto* button = findChild<QToolButton*>(name);
        if (!button) continue;
        button->setFocusPolicy(Qt::TabFocus);
        if (previous) setTabOrder(previous, button);
        previous = button;
    }
}

// Names that say what each part is for; the grid and the buttons name the month shown.
void DateCalendar::describeParts() {
    const QString month = locale().standaloneMonthName(monthShown());
    const QString year = QString::number(yearShown());
    describe(this, box_ == 0 ? tr("Calendar for the start date") : tr("Calendar for the end date"),
             box_ == 0 ? tr("Picks the first day the report covers")
                       : tr("Picks the last day the report covers"));
    describe(findChild<QWidget*>(kDayGrid), tr("Days of %1 %2").arg(month, year),
             tr("Arrows move by a day or a week, Page Up and Page Down by a month, Home and End "
                "to the month's first and last day; Enter takes the day, Escape closes"));
    describe(findChild<QWidget*>(kPreviousMonth), tr("Previous month"),
             tr("Shows the month before %1").arg(month));
    describe(findChild<QWidget*>(kNextMonth), tr("Next month"),
             tr("Shows the month after %1").arg(month));
    describe(findChild<QWidget*>(kMonthButton), tr("Month, %1").arg(month),
             tr("Chooses the month shown"));
    describe(findChild<QWidget*>(kYearButton), tr("Year, %1").arg(year),
             tr("Changes the year shown: type the year and press Enter"));
    auto* yearEdit = findChild<QSpinBox*>(kYearEdit);
    describe(yearEdit, tr("Year"), tr("The year to show; Enter shows it"));
    if (yearEdit)
        for (QWidget* part : yearEdit->findChildren<QWidget*>())
            describe(part, tr("Year"), tr("The year to show; Enter shows it"));
}

// The day the keyboard is on follows the month shown by the arrows, the month menu and the
// year box, so that Enter takes the day the grid shows as current.
void DateCalendar::keepDayInPage(int year, int month) {
    const QDate selected = selectedDate();
    if (selected.year() == year && selected.month() == month) return;
    setSelectedDate(
        QDate(year, month, std::min(selected.day(), QDate(year, month, 1).daysInMonth())));
}

// A year typed in the year box is followed by the choice of a day.
void DateCalendar::backToTheDays() {
    if (!isVisible()) return;
    if (QWidget* grid = findChild<QWidget*>(kDayGrid)) grid->setFocus(Qt::OtherFocusReason);
}

// The focus is reported on the day that has it, not on the grid as a whole: the last focus
// event of the opening names the cell.
void DateCalendar::announceCurrentDay() {
    auto* grid = findChild<QAbstractItemView*>(kDayGrid);
    if (!QAccessible::isActive() || !grid) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    const QModelIndex current = grid->currentIndex();
    if (!table || !table->tableInterface() || !current.isValid()) return;
    QAccessibleInterface* cell = table->tableInterface()->cellAt(current.row(), current.column());
    if (!cell) return;
    QAccessibleEvent event(grid, QAccessible::Focus);
    event.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&event);
    sayDay(this);
}

// The date goes into the box as the box's date set by the host: the rules of leaving the box
// run when the clerk leaves it, as after typing the date.
void DateCalendar::take(QDate date) {
    if (finished_ || !date.isValid()) return;
    const QPointer<DateCalendar> self(this);
    if (range_) {
        range_->control().ImageClick = false;
        if (box_ == 0)
            range_->setStartDate(date);
        else
            range_->setEndDate(date);
    }
    if (self) close();
}

void DateCalendar::hideEvent(QHideEvent* e) {
    QCalendarWidget::hideEvent(e);
    finish();
}

// The range widget's window closing takes the calendar with it. The grid taking the focus is
// reported on the grid as a whole first; the day's report follows it.
bool DateCalendar::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn && watched->objectName() == QLatin1String(kDayGrid))
        QTimer::singleShot(0, this, &DateCalendar::announceCurrentDay);
    if (e->type() == QEvent::Hide && range_ && watched == range_->window() && isVisible()) close();
    return QCalendarWidget::eventFilter(watched, e);
}

// The control answers clicks on its pictures again, and the box has the focus back.
void DateCalendar::finish() {
    if (finished_) return;
    finished_ = true;
    if (!range_) return;
    range_->control().ImageClick = false;
    QWidget* box = dateBox();
    if (box && box->isVisible() && box->isEnabled()) box->setFocus(Qt::PopupFocusReason);
}

}  // namespace ryx::qt
