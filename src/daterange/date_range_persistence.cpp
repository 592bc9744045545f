/*
 * Resets, loads and saves the control's design properties. InitProperties gives a new instance its
 * defaults. ReadProperties hands each saved key, with its default, to a callback through
 * PropertyLoader, with plain steps between them. WriteProperties writes each key with its default.
 * The load order matters: DateStyle comes before the footer step, the footer step before FootNote,
 * and the size is forced last.
 */
#include "date_range_design.h"

namespace ryx {
using namespace daterange;

// ---- persistence -------------------------------------------------------------------------

void RYXDateRange::InitProperties() {
    // CrystalStyle is stored directly here, without its setter.
    crystal_ = true;
    setAllowBlank(0);
    setDateStyle(0);
    // Year and month are cleared directly, so no change is announced.
    year_ = 0;
    month_ = 0;
    setEnabled(true);
    setLocked(false);
    // These defaults match the 2 and 4 used when loading and saving.
    calendarPosition_ = 2;
    financialYearStart_ = 4;
}

void RYXDateRange::ReadProperties(const PropertyBag& bag) {
    PropertyLoader load(bag);
    // A damaged form cannot give impossible default dates: values out of range are ignored.
    load.number("Month", 0, [&](int32_t month) {
        // Out-of-range months from the bag are dropped and the current value is kept.
        if (month >= 0 && month <= 12) month_ = static_cast<uint8_t>(month);
    });
    load.number("Year", 0, [&](int32_t year) {
        // Unlike setYear, 0 is accepted here, so a saved "no year" loads back.
        if (year == 0 || (year >= 1600 && year <= 2200)) year_ = static_cast<int16_t>(year);
    });
    load.number("AllowBlank", 0, [&](int32_t v) { setAllowBlank(v); });
    load.number("DateStyle", 0, [&](int32_t v) { setDateStyle(v); });
    load.flag("CrystalStyle", true, [&](bool v) { setCrystalStyle(v); });
    load.flag("Enabled", true, [&](bool v) { setEnabled(v); });
    load.flag("Locked", false, [&](bool v) { setLocked(v); });
    // Runs after DateStyle has loaded, so the footer shows that style's message before FootNote is
    // read.
    load.step([&] { d_SetFooter(); });
    // The key spelt "Forecolor" feeds setForeColor, which colours both boxes' backgrounds.
    load.number("Forecolor", kEntryBackColor, [&](Color c) { setForeColor(c); });
    // The frame's colours and captions are set on the frame itself, so nothing is announced.
    load.number("BackColor", kFrameBackColor, [&](Color c) { fraDateRange_.setBackColor(c); });
    load.number("TitleColor", kTitleColor, [&](Color c) { fraDateRange_.setForeColor(c); });
    load.flag("ShowCalendar", true, [&](bool v) { setShowCalendar(v); });
    load.number("CalendarPosition", 2,
                [&](int32_t v) { calendarPosition_ = byteSetting(v, "CalendarPosition"); });
    // The saved footnote comes after the style's message, so the saved text wins.
    load.text("FootNote", kDefaultFootNote,
              [&](const std::string& v) { lblFooter_.setCaption(v); });
    load.text("Caption", kDefaultCaption,
              [&](const std::string& v) { fraDateRange_.setCaption(v); });
    load.number("FinancialYearStart", 4, [&](int32_t v) { setFinancialYearStart(v); });
    // Loaded values cannot change the size: the fixed dimensions are put back at the end.
    load.step([&] { site().setSize(kWidth, kHeight); });
}

void RYXDateRange::WriteProperties(PropertyBag& bag) const {
    // Byte fields are widened to int16_t for the bag.
    bag.writeProperty("Month", int16_t{month_}, int16_t{0});
    bag.writeProperty("Year", year_, int16_t{0});
    bag.writeProperty("AllowBlank", int16_t{allowBlank_}, int16_t{0});
    bag.writeProperty("DateStyle", int16_t{dateStyle_}, int16_t{0});
    bag.writeProperty("Enabled", enabled_, true);
    bag.writeProperty("Locked", locked_, false);
    // ShowCalendar is saved from the first image alone.
    bag.writeProperty("ShowCalendar", ImgCalendar0_.visible(), true);
    bag.writeProperty("CrystalStyle", crystal_, true);
    bag.writeProperty("Forecolor", MskDate0_.backColor(), kEntryBackColor);
    bag.writeProperty("Backcolor", fraDateRange_.backColor(), kFrameBackColor);
    bag.writeProperty("Titlecolor", fraDateRange_.foreColor(), kTitleColor);
    bag.writeProperty("CalendarPosition", int16_t{calendarPosition_}, int16_t{2});
    bag.writeProperty("FootNote", lblFooter_.caption(), kDefaultFootNote);
    bag.writeProperty("Caption", fraDateRange_.caption(), kDefaultCaption);
    bag.writeProperty("FinancialYearStart", int16_t{financialYearStart_}, int16_t{4});
}

}  // namespace ryx
