#include "date_range_design.h"

namespace ryx {
using namespace daterange;

// ---- appearance --------------------------------------------------------------------------

Color RYXDateRange::BackColor() const {
    return fraDateRange_.backColor();
}

void RYXDateRange::setBackColor(Color c) {
    fraDateRange_.setBackColor(c);
    changed("BackColor");
}

Color RYXDateRange::ForeColor() const {
    return MskDate0_.backColor();
}

void RYXDateRange::setForeColor(Color c) {
    site().setSurfaceBackColor(c);
    MskDate0_.setBackColor(c);
    MskDate1_.setBackColor(c);
    changed("ForeColor");
}

Color RYXDateRange::TitleColor() const {
    return fraDateRange_.foreColor();
}

void RYXDateRange::setTitleColor(Color c) {
    fraDateRange_.setForeColor(c);
    changed("TitleColor");
}

bool RYXDateRange::ShowCalendar() const {
    return ImgCalendar0_.visible();
}

void RYXDateRange::setShowCalendar(bool v) {
    ImgCalendar0_.setVisible(v);
    ImgCalendar1_.setVisible(v);
    changed("ShowCalendar");
}

std::string RYXDateRange::Caption() const {
    return fraDateRange_.caption();
}

void RYXDateRange::setCaption(std::string_view text) {
    requireUtf8(text, "Caption");
    fraDateRange_.setCaption(text);
    changed("Caption");
}

std::string RYXDateRange::FootNote() const {
    return lblFooter_.caption();
}

void RYXDateRange::setFootNote(std::string_view text) {
    requireUtf8(text, "FootNote");
    lblFooter_.setCaption(text);
    changed("FootNote");
}

void RYXDateRange::setCrystalStyle(bool v) {
    crystal_ = v;
    changed("CrystalStyle");
}

void RYXDateRange::setDateStyle(int32_t v) {
    dateStyle_ = byteSetting(v, "DateStyle");
    changed("DateStyle");
    d_SetFooter();
}

void RYXDateRange::setAllowBlank(int32_t v) {
    allowBlank_ = byteSetting(v, "AllowBlank");
}

void RYXDateRange::setCalendarPosition(int32_t v) {
    calendarPosition_ = byteSetting(v, "CalendarPosition");
    changed("CalendarPosition");
}

void RYXDateRange::setMonth(int v) {
    if (v < 0 || v > 12) return;
    month_ = static_cast<uint8_t>(v);
    changed("Month");
}

void RYXDateRange::setYear(int v) {
    if (v < 1600 || v > 2200) return;
    year_ = static_cast<int16_t>(v);
    changed("Year");
}

void RYXDateRange::setFinancialYearStart(int v) {
    if (v < 1 || v > 12)
        throw InvalidValueError("FinancialYearStart " + std::to_string(v) +
                                " is not a month (1 to 12)");
    financialYearStart_ = static_cast<uint8_t>(v);
    changed("FinancialYearStart");
}

// A style above 3 keeps the footer's message as it is.
void RYXDateRange::d_SetFooter() {
    if (dateStyle_ < kFooters.size()) lblFooter_.setCaption(kFooters[dateStyle_]);
}

// Disabled: the frame passes no input to the date boxes, whose text turns grey.
void RYXDateRange::applyEnabled(bool v) {
    fraDateRange_.setEnabled(v);
    lblFooter_.setEnabled(v);
    lblEnd_.setEnabled(v);
    lblStart_.setEnabled(v);
    MskDate0_.setForeColor(v ? kBlack : kSystemLight3D);
    MskDate1_.setForeColor(v ? kBlack : kSystemLight3D);
}

void RYXDateRange::Resize() {
    site().setSize(kWidth, kHeight);
}

}  // namespace ryx
