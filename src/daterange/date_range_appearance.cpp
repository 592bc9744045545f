/*
 * Applies the date range control's look and simple settings to its child widgets. Colours,
 * captions, calendar images and the footer go to the frame, the two date boxes and the labels,
 * while byte and number settings are checked and stored in the private state. Each setter that
 * stores a value announces it through changed, except setAllowBlank, which stores silently.
 * setDateStyle also rewrites the footer from the style table, so a footnote set before it is lost.
 */
#include "date_range_design.h"
#include "date_range_private.h"

namespace ryx {
using namespace daterange;

// ---- appearance --------------------------------------------------------------------------

void RYXDateRange::setBackColor(Color c) {
    // The frame's colour is the control's background.
    frame().setBackColor(c);
    changed("BackColor");
}

Color RYXDateRange::ForeColor() const {
    // The foreground colour is read back from the start box's background; setForeColor keeps both
    // boxes equal, so box 0 stands for the pair.
    return d_->MskDate0_.backColor();
}

void RYXDateRange::setForeColor(Color c) {
    // The site surface takes the same colour as the two boxes.
    site().setSurfaceBackColor(c);
    d_->MskDate0_.setBackColor(c);
    d_->MskDate1_.setBackColor(c);
    changed("ForeColor");
}

bool RYXDateRange::ShowCalendar() const {
    // Only the first image is read; setShowCalendar keeps both images in step.
    return d_->ImgCalendar0_.visible();
}

void RYXDateRange::setShowCalendar(bool v) {
    d_->ImgCalendar0_.setVisible(v);
    d_->ImgCalendar1_.setVisible(v);
    changed("ShowCalendar");
}

std::string RYXDateRange::Caption() const {
    return frame().caption();
}

void RYXDateRange::setCaption(std::string_view text) {
    // The text is checked before the frame's caption or any announcement changes.
    requireUtf8(text, "Caption");
    frame().setCaption(text);
    changed("Caption");
}

std::string RYXDateRange::FootNote() const {
    return d_->lblFooter_.caption();
}

void RYXDateRange::setFootNote(std::string_view text) {
    requireUtf8(text, "FootNote");
    d_->lblFooter_.setCaption(text);
    changed("FootNote");
}

void RYXDateRange::setDateStyle(int32_t v) {
    // byteSetting throws for values outside 0 to 255, before dateStyle_ changes or anything is
    // announced.
    d_->dateStyle_ = byteSetting(v, "DateStyle");
    changed("DateStyle");
    // The footer is rewritten after the announcement, so the new style's message replaces any
    // footnote.
    d_SetFooter();
}

void RYXDateRange::setAllowBlank(int32_t v) {
    // Unlike the other setters, this one announces no change.
    d_->allowBlank_ = byteSetting(v, "AllowBlank");
}

void RYXDateRange::setCalendarPosition(int32_t v) {
    d_->calendarPosition_ = byteSetting(v, "CalendarPosition");
    changed("CalendarPosition");
}

void RYXDateRange::setMonth(int v) {
    // Out-of-range months are dropped silently: setMonth(13) leaves month_ as it was and announces
    // nothing; 0 is kept.
    if (v < 0 || v > 12) return;
    d_->month_ = static_cast<uint8_t>(v);
    changed("Month");
}

void RYXDateRange::setYear(int v) {
    // Only 1600 to 2200 are stored here, so 0 is refused by this setter.
    if (v < 1600 || v > 2200) return;
    d_->year_ = static_cast<int16_t>(v);
    changed("Year");
}

void RYXDateRange::setFinancialYearStart(int v) {
    // Unlike Month and Year, a bad value throws rather than being ignored.
    if (v < 1 || v > 12)
        throw InvalidValueError("FinancialYearStart " + std::to_string(v) +
                                " is not a month (1 to 12)");
    d_->financialYearStart_ = static_cast<uint8_t>(v);
    changed("FinancialYearStart");
}

// A style above 3 keeps the footer's message as it is.
void RYXDateRange::d_SetFooter() {
    // dateStyle_ indexes kFooters' four entries: style 2 shows the same-year message, and style 5
    // fails the size test and leaves the caption alone.
    if (d_->dateStyle_ < kFooters.size()) d_->lblFooter_.setCaption(kFooters[d_->dateStyle_]);
}

// Disabled: the frame passes no input to the date boxes, whose text turns grey.
void RYXDateRange::applyEnabled(bool v) {
    frame().setEnabled(v);
    d_->lblFooter_.setEnabled(v);
    d_->lblEnd_.setEnabled(v);
    d_->lblStart_.setEnabled(v);
    // The boxes' background stays as it is; only the text colour changes.
    d_->MskDate0_.setForeColor(v ? kBlack : kSystemLight3D);
    d_->MskDate1_.setForeColor(v ? kBlack : kSystemLight3D);
}

void RYXDateRange::Resize() {
    // The requested size is ignored: every resize puts back the fixed kWidth by kHeight.
    site().setSize(kWidth, kHeight);
}

}  // namespace ryx
