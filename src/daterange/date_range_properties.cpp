/*
 * Describes the control's design properties once, as a static table of rows. Each row pairs a
 * property's names, kind and default with a getter for its saved value, its place in the save
 * order and a loader. Rows with only a step run code between loads. designProperties,
 * ReadProperties and WriteProperties all walk the same table, so loading follows row order and
 * saving follows savedAt. InitProperties resets the control to the defaults the rows name.
 */
#include "../frame/property_table.h"
#include "date_range_design.h"
#include "date_range_private.h"

namespace ryx {
using namespace daterange;

// The design properties in the order a form loads them; savedAt gives the order of the saved
// keys. Where loading differs from the public setter (Month, Year and CalendarPosition refuse
// nothing from a damaged form; the colours, captions and footnote are applied without an
// announcement), the row's step says so.
struct RYX_CORE_NO_EXPORT RYXDateRange::Properties {
    using Row = PropertyRow<RYXDateRange>;
    using K = PropertyKind;

    // The 19 counts every row, steps and the font row included; adding a row without raising it
    // fails to compile.
    static const std::array<Row, 19>& rows() {
        // Built on the first call and kept for the program's life. The savedAt values 0 to 16 are
        // each used once and differ from row order: CrystalStyle loads fifth but saves eighth,
        // after ShowCalendar.
        static const std::array<Row, 19> table{{
            {.info = {"Month", "Month", "Month", K::Number, int16_t{0}},
             .saved = [](const RYXDateRange& c) { return Variant(int16_t{c.d_->month_}); },
             .savedAt = 0,
             // A damaged form cannot give impossible default dates: values out of range are
             // ignored.
             .number =
                 [](RYXDateRange& c, int32_t v) {
                     // A month outside 0 to 12 leaves month_ unchanged, with no error or
                     // announcement.
                     if (v >= 0 && v <= 12) c.d_->month_ = static_cast<uint8_t>(v);
                 }},
            {.info = {"Year", "Year", "Year", K::Number, int16_t{0}},
             .saved = [](const RYXDateRange& c) { return Variant(c.d_->year_); },
             .savedAt = 1,
             .number =
                 [](RYXDateRange& c, int32_t v) {
                     // 0 means no year and is kept; 1599 or 2201 is ignored.
                     if (v == 0 || (v >= 1600 && v <= 2200)) c.d_->year_ = static_cast<int16_t>(v);
                 }},
            // AllowBlank announces no change.
            {.info = {"AllowBlank", "AllowBlank", "", K::Number, int16_t{0}},
             .saved = [](const RYXDateRange& c) { return Variant(int16_t{c.d_->allowBlank_}); },
             .savedAt = 2,
             .number = [](RYXDateRange& c, int32_t v) { c.setAllowBlank(v); }},
            {.info = {"DateStyle", "DateStyle", "DateStyle", K::Number, int16_t{0}},
             .saved = [](const RYXDateRange& c) { return Variant(int16_t{c.d_->dateStyle_}); },
             .savedAt = 3,
             .number = [](RYXDateRange& c, int32_t v) { c.setDateStyle(v); }},
            {.info = {"CrystalStyle", "CrystalStyle", "CrystalStyle", K::Flag, true},
             .saved = [](const RYXDateRange& c) { return Variant(c.CrystalStyle()); },
             .savedAt = 7,
             .flag = [](RYXDateRange& c, bool v) { c.setCrystalStyle(v); }},
            {.info = {"Enabled", "Enabled", "Enabled", K::Flag, true},
             .saved = [](const RYXDateRange& c) { return Variant(c.Enabled()); },
             .savedAt = 4,
             .flag = [](RYXDateRange& c, bool v) { c.setEnabled(v); }},
            {.info = {"Locked", "Locked", "Locked", K::Flag, false},
             .saved = [](const RYXDateRange& c) { return Variant(c.Locked()); },
             .savedAt = 5,
             .flag = [](RYXDateRange& c, bool v) { c.setLocked(v); }},
            {.info = {}, .step = [](RYXDateRange& c) { c.d_SetFooter(); }},
            {.info = {"ForeColor", "Forecolor", "ForeColor", K::Color, kEntryBackColor},
             .saved = [](const RYXDateRange& c) { return Variant(c.d_->MskDate0_.backColor()); },
             .savedAt = 8,
             .number = [](RYXDateRange& c, int32_t v) { c.setForeColor(v); }},
            {.info = {"BackColor", "Backcolor", "BackColor", K::Color, kFrameBackColor},
             .saved = [](const RYXDateRange& c) { return Variant(c.frame().backColor()); },
             .savedAt = 9,
             .number = [](RYXDateRange& c, int32_t v) { c.frame().setBackColor(v); }},
            // Announced as "Titlecolor", as hosts have always seen it.
            {.info = {"TitleColor", "Titlecolor", "Titlecolor", K::Color, kTitleColor},
             .saved = [](const RYXDateRange& c) { return Variant(c.frame().foreColor()); },
             .savedAt = 10,
             .number = [](RYXDateRange& c, int32_t v) { c.frame().setForeColor(v); }},
            {.info = {"ShowCalendar", "ShowCalendar", "ShowCalendar", K::Flag, true},
             .saved = [](const RYXDateRange& c) { return Variant(c.d_->ImgCalendar0_.visible()); },
             .savedAt = 6,
             .flag = [](RYXDateRange& c, bool v) { c.setShowCalendar(v); }},
            {.info = {"CalendarPosition", "CalendarPosition", "CalendarPosition", K::Number,
                      int16_t{2}},
             .saved =
                 [](const RYXDateRange& c) { return Variant(int16_t{c.d_->calendarPosition_}); },
             .savedAt = 11,
             .number =
                 [](RYXDateRange& c, int32_t v) {
                     // Stored without setCalendarPosition, but a value outside a byte still
                     // throws.
                     c.d_->calendarPosition_ = byteSetting(v, "CalendarPosition");
                 }},
            // The saved footnote comes after the style's message, so the saved text wins.
            {.info = {"FootNote", "FootNote", "FootNote", K::Text, kDefaultFootNote},
             .saved = [](const RYXDateRange& c) { return Variant(c.d_->lblFooter_.caption()); },
             .savedAt = 12,
             .text = [](RYXDateRange& c, const std::string& v) { c.d_->lblFooter_.setCaption(v); }},
            {.info = {"Caption", "Caption", "Caption", K::Text, kDefaultCaption},
             .saved = [](const RYXDateRange& c) { return Variant(c.frame().caption()); },
             .savedAt = 13,
             .text = [](RYXDateRange& c, const std::string& v) { c.frame().setCaption(v); }},
            {.info = {"FinancialYearStart", "FinancialYearStart", "FinancialYearStart", K::Number,
                      int16_t{4}},
             .saved =
                 [](const RYXDateRange& c) { return Variant(int16_t{c.d_->financialYearStart_}); },
             .savedAt = 14,
             .number = [](RYXDateRange& c, int32_t v) { c.setFinancialYearStart(v); }},
            followFontRow<RYXDateRange>(15),
            {.info = {"DateOrder", "DateOrder", "DateOrder", K::Number, int16_t{0}},
             .saved = [](const RYXDateRange& c) { return Variant(int16_t{c.d_->dateOrder_}); },
             .savedAt = 16,
             .number = [](RYXDateRange& c, int32_t v) { c.setDateOrder(v); }},
            {.info = {}, .step = [](RYXDateRange& c) { c.site().setSize(kWidth, kHeight); }},
        }};
        // Callers get a reference to the single static table.
        return table;
    }
};

const std::vector<PropertyInfo>& RYXDateRange::designProperties() {
    // Computed once from the rows on first use, so it follows the table's row order.
    static const std::vector<PropertyInfo> infos = propertyInfos<RYXDateRange>(Properties::rows());
    return infos;
}

void RYXDateRange::InitProperties() {
    // Goes through the setters, so setDateStyle(0) also puts the style-0 footer in place.
    setCrystalStyle(true);
    setAllowBlank(0);
    setDateStyle(0);
    d_->year_ = 0;
    d_->month_ = 0;
    setEnabled(true);
    setLocked(false);
    d_->calendarPosition_ = 2;
    d_->financialYearStart_ = 4;
    // DateOrder is reset through its setter, the same one the DateOrder row uses when loading.
    setDateOrder(0);
}

void RYXDateRange::ReadProperties(const PropertyBag& bag) {
    // Applies the rows in table order, so DateStyle and its footer step come before FootNote, and
    // the size step comes last.
    loadProperties<RYXDateRange>(*this, Properties::rows(), bag);
}

void RYXDateRange::WriteProperties(PropertyBag& bag) const {
    // Saves through each row's getter, in the order savedAt gives.
    saveProperties<RYXDateRange>(*this, Properties::rows(), bag);
}

}  // namespace ryx
