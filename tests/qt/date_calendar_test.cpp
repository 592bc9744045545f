#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>

#include "qt_fixture.h"
#include "ryx/qt/date_calendar.h"
#include "ryx/qt/widgets.h"

using namespace ryx;
using namespace ryx::qt;

namespace {

// A window with a date range whose host answers the calendar pictures with the pop-up.
struct CalendarHost {
    CalendarHost() : dr(w.addAndShow<DateRangeWidget>()) {
        QObject::connect(&dr, &ControlHost::ButtonClick, &dr, [this](EventArgs& a) {
            calendar = DateCalendar::open(&dr, a.Index.toInt32());
        });
    }
    QLineEdit* box(int index) {
        return static_cast<QLineEdit*>(dr.childWidget("MskDate", static_cast<int16_t>(index)));
    }
    // Types `text` into a box as the clerk does.
    void type(int index, const char* text) {
        box(index)->setFocus();
        QTest::keyClicks(box(index), text);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }

    ryx::testing::QtWindow w;
    DateRangeWidget& dr;
    QPointer<DateCalendar> calendar;
};

}  // namespace

// F4 or Alt+Down in a box opens its calendar on the box's date with the focus on that day; the
// keys move the day, Enter or Return take it into the box and give the box the focus back,
// Escape leaves the box as it was.
TEST(DateCalendar, TheKeysMoveTheDayAndEnterTakesIt) {
    struct Case {
        Qt::Key move;
        Qt::Key close;
        const char* box;
    } cases[] = {
        {Qt::Key_Right, Qt::Key_Return, "16/05/2001"},
        {Qt::Key_Down, Qt::Key_Enter, "22/05/2001"},
        {Qt::Key_PageDown, Qt::Key_Return, "15/06/2001"},
        {Qt::Key_Home, Qt::Key_Return, "01/05/2001"},
        {Qt::Key_End, Qt::Key_Enter, "31/05/2001"},
        {Qt::Key_PageUp, Qt::Key_Return, "15/04/2001"},
        {Qt::Key_Right, Qt::Key_Escape, "15/05/2001"},
    };
    for (const Case& c : cases) {
        CalendarHost h;
        h.type(0, "15/05/2001");
        const bool byAltDown = c.close == Qt::Key_Enter;
        h.press(byAltDown ? Qt::Key_Down : Qt::Key_F4,
                byAltDown ? Qt::AltModifier : Qt::NoModifier);
        ASSERT_TRUE(h.calendar) << c.box;
        EXPECT_EQ(QApplication::focusWidget(), h.calendar->focusProxy()) << c.box;
        EXPECT_EQ(h.calendar->selectedDate(), QDate(2001, 5, 15)) << c.box;
        EXPECT_TRUE(h.dr.control().ImageClick) << c.box;
        h.press(c.move);
        h.press(c.close);
        EXPECT_FALSE(h.calendar && h.calendar->isVisible()) << c.box;
        EXPECT_EQ(h.box(0)->text().toStdString(), c.box);
        EXPECT_EQ(h.dr.previewStartDate(), QDate::fromString(c.box, "dd/MM/yyyy")) << c.box;
        EXPECT_EQ(QApplication::focusWidget(), h.box(0)) << c.box;
        EXPECT_FALSE(h.dr.control().ImageClick) << c.box;
    }
}

// A box with no date, blank or half typed, opens on today's date; a click on a day takes it.
TEST(DateCalendar, ABoxWithNoDateOpensOnTodayAndAClickTakesADay) {
    for (const char* typed : {"", "1505"}) {
        CalendarHost h;
        h.type(1, typed);
        h.press(Qt::Key_F4);
        ASSERT_TRUE(h.calendar) << typed;
        EXPECT_EQ(h.calendar->selectedDate(), QDate::currentDate()) << typed;
        h.calendar->setCurrentPage(2001, 5);
        auto* grid = h.calendar->findChild<QAbstractItemView*>("qt_calendar_calendarview");
        const QModelIndex day = grid->model()->index(3, 3);  // the third week: in May
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(day).center());
        EXPECT_EQ(h.box(1)->text(), QDate(2001, 5, day.data().toInt()).toString("dd/MM/yyyy"));
        EXPECT_EQ(QApplication::focusWidget(), h.box(1)) << typed;
    }
}

// A date taken from the calendar and the same date typed end the same way once the clerk
// leaves the box: the rules that tie the end to the start run on both alike.
TEST(DateCalendar, ATakenDateMeetsTheRulesOfATypedDate) {
    struct Case {
        RYXDtRgStyle style;
        QDate end;
    } cases[] = {
        {RYXDtRgStyle::RYXDtRgFinancialYear, QDate(2003, 2, 10)},
        {RYXDtRgStyle::RYXDtRgSameMonth, QDate(2001, 3, 2)},
        {RYXDtRgStyle::RYXDtRgNone, QDate(2000, 2, 10)},
    };
    for (const Case& c : cases) {
        const QString endText = c.end.toString("dd/MM/yyyy");
        QString typedBox;
        QDate typedEnd;
        {
            CalendarHost typed;
            typed.dr.control().setDateStyle(c.style);
            typed.type(0, "15/05/2001");
            typed.type(1, endText.toLatin1().constData());
            typed.press(Qt::Key_Tab);
            typedBox = typed.box(1)->text();
            typedEnd = typed.dr.endDate();
        }
        CalendarHost picked;
        picked.dr.control().setDateStyle(c.style);
        picked.type(0, "15/05/2001");
        picked.box(1)->setFocus();
        picked.press(Qt::Key_F4);
        ASSERT_TRUE(picked.calendar);
        picked.calendar->setSelectedDate(c.end);
        picked.press(Qt::Key_Return);
        EXPECT_EQ(picked.box(1)->text(), endText);  // as picked until the box is left
        picked.press(Qt::Key_Tab);
        EXPECT_EQ(picked.box(1)->text(), typedBox) << endText.toStdString();
        EXPECT_EQ(picked.dr.endDate(), typedEnd) << endText.toStdString();
    }
}

// Every part the focus can reach has a name and a description; the grid names the day that
// has the focus, and Tab goes on to the month arrows and buttons.
TEST(DateCalendar, EveryFocusablePartHasANameAndTheGridReportsTheFocusedDay) {
    CalendarHost h;
    h.type(1, "15/05/2001");
    h.press(Qt::Key_F4);
    ASSERT_TRUE(h.calendar);
    EXPECT_EQ(h.calendar->accessibleName(), "Calendar for the end date");
    int focusable = 0;
    for (QWidget* part : h.calendar->findChildren<QWidget*>()) {
        if (part->focusPolicy() == Qt::NoFocus) continue;
        ++focusable;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(part);
        const std::string what = part->objectName().toStdString();
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << what;
        EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << what;
    }
    EXPECT_GE(focusable, 6);  // the grid, four buttons, the year box
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    ASSERT_NE(grid->focusChild(), nullptr);
    EXPECT_EQ(grid->focusChild()->text(QAccessible::Name), "15");
    h.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Previous month");
    h.press(Qt::Key_Space);
    EXPECT_EQ(h.box(1)->text(), "15/05/2001");  // nothing taken yet
    // The year box: the year typed and Enter give the grid the focus on the same day.
    h.press(Qt::Key_Tab);
    h.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Year, 2001");
    h.press(Qt::Key_Space);
    QTest::keyClicks(QApplication::focusWidget(), "1999");
    h.press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Days of April 1999");
    h.press(Qt::Key_Return);
    EXPECT_EQ(h.box(1)->text(), "15/04/1999");
}

// Deleting the range widget or its window, or closing the window, while the calendar is open
// takes the calendar with it and crashes nothing.
TEST(DateCalendar, TheCalendarGoesWithItsWidgetOrWindow) {
    enum Way { DeleteWidget, DeleteWindow, CloseWindow };
    for (Way way : {DeleteWidget, DeleteWindow, CloseWindow}) {
        auto* window = new QWidget;
        auto* dr = new DateRangeWidget(window);
        window->show();
        QPointer<DateCalendar> calendar = DateCalendar::open(dr, 0);
        ASSERT_TRUE(calendar->isVisible()) << way;
        if (way == DeleteWidget) delete dr;
        if (way == DeleteWindow) delete window;
        if (way == CloseWindow) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(calendar.isNull()) << way;
        if (way == CloseWindow) {
            EXPECT_FALSE(dr->control().ImageClick);
        }
        if (way != DeleteWindow) delete window;
    }
    EXPECT_THROW(DateCalendar::open(nullptr, 0), InvalidValueError);
    DateRangeWidget dr;
    EXPECT_THROW(DateCalendar::open(&dr, 2), IndexError);
}
