/// \file
/// RYXDateRange: the period a report covers, as a start and an end date in two masked boxes,
/// kept in one month, one calendar year or one financial year (April to March unless
/// FinancialYearStart names another month) as DateStyle asks, with default dates from Month,
/// Year and today's date where a date is left blank, and preset periods around today.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ryx/control.h"
#include "ryx/core_export.h"
#include "ryx/date_order.h"
#include "ryx/date_period.h"
#include "ryx/date_rules.h"
#include "ryx/date_text.h"
#include "ryx/property_table.h"

namespace ryx {

/// How the two dates are tied together.
enum class RYXDtRgStyle : uint8_t {
    RYXDtRgNone = 0,
    RYXDtRgSameMonth = 1,
    RYXDtRgSameYear = 2,
    RYXDtRgFinancialYear = 3,
};

/// Which dates the user may leave blank.
enum class RYXDtRgBlankDate : uint8_t {
    RYXDtRgNone = 0,
    RYXDtRgFirstDate = 1,
    RYXDtRgSecondDate = 2,
    RYXDtRgBoth = 3,
};

/// Where the calendar images belong; stored and saved, the images stay right of the boxes.
enum class RYXDtRgCalPos : uint8_t {
    RYXDtRgTopLeft = 0,
    RYXDtRgTopRight = 1,
    RYXDtRgBottomLeft = 2,
    RYXDtRgBottomRight = 3,
};

/// The names that a date pasted in words may use beside the English ones, as the clerk's
/// language writes them ("15. Mai 2001", "Dienstag, 15. Mai 2001", "15 mai 2001"). A name
/// matches in its own case or with its basic Latin letters in any case; a final "." of a
/// short name ("févr.") may be left out.
struct PastedDateNames {
    /// Sets of the twelve months' names, January first: the long names, the short names, and
    /// any other form the language gives them (the genitive "maja" beside "maj").
    std::vector<std::array<std::string, 12>> months;
    /// The names of the weekdays, long or short, in any order: a pasted date may start with
    /// one, followed by a comma.
    std::vector<std::string> weekdays;
};

/// The date range control: the period a report covers, as a start and an end date.
class RYX_CORE_EXPORT RYXDateRange : public Control {
  public:
    /// Initialize: builds the children through the container `site`.
    explicit RYXDateRange(Container& site);
    ~RYXDateRange() override;
    std::string_view typeName() const override { return "RYXDateRange"; }
    /// The letter the caption marks ("&Date Range": Alt+D puts the focus in the start box).
    std::string accessKeys() const override { return accessLetters(Caption()); }

    /// True once the user has clicked a calendar image; the host clears it when it has
    /// answered the click. While it is true, leaving a box or the control checks nothing and
    /// reading a date fills no default.
    bool ImageClick = false;

    /// The dates as ‘Date( 2001,05,15)’ (CrystalStyle True) or ‘15/05/2001’, an empty Variant
    /// for a blank date. Reading first tidies what the user typed and fills blank dates that
    /// AllowBlank does not allow.
    ///@{
    Variant StartDate();
    Variant EndDate();
    ///@}
    /// Any value that is not a valid date (the empty text, the blank marker) clears the box.
    ///@{
    void setStartDate(const Variant& v);
    void setEndDate(const Variant& v);
    ///@}
    /// Sets the start (Index 0) or the end (Index 1) date to a calendar day, as setting
    /// StartDate or EndDate to its text ("dd/mm/yyyy") does, with the same notification: no
    /// day, a day a box cannot hold (a year outside 1000 to 9999) or the blank marker
    /// 11/11/1111 clears the box. Another Index is an IndexError.
    void setCalendarDate(uint8_t Index, const std::optional<CivilDate>& day);

    /// A period as calendar dates.
    struct Period {
        std::optional<CivilDate> start;  ///< the first day; nothing for a blank start date
        std::optional<CivilDate> end;    ///< the last day; nothing for a blank end date
    };
    /// The period as reading StartDate and then EndDate would give it now, as calendar dates
    /// (nothing for a blank date), without changing the boxes: what the host would read while
    /// the clerk is still typing.
    Period previewPeriod() const;

    /// Sets both dates to a preset period around today's date, through setStartDate and
    /// setEndDate. A period reaching past 01/01/1000 or 31/12/9999 is cut there (presetDays);
    /// one wholly past them, or one that DateStyle does not accept today (last quarter under
    /// the same-month style, any period under a style above 3), is an InvalidValueError naming
    /// the period and the style, and changes nothing.
    void SelectPeriod(RYXDtRgPeriod period);
    /// The preset period the dates still come from: the one SelectPeriod set last, as long as
    /// neither date box nor FinancialYearStart has changed since; nothing otherwise. A saved
    /// criterion keeps such a period by name, so that it means the same period seen from
    /// another day.
    std::optional<RYXDtRgPeriod> selectedPeriod() const;
    /// The presets DateStyle accepts today: those whose first and last day lie in one month,
    /// calendar year or financial year as the style asks; every one for style 0.
    std::vector<RYXDtRgPeriod> AcceptedPeriods() const;
    /// Whether DateStyle accepts a preset today: one of AcceptedPeriods().
    bool acceptsPeriod(RYXDtRgPeriod period) const;
    /// Why SelectPeriod would refuse a preset today were FinancialYearStart `financialYearStart`;
    /// empty when it would take it.
    std::string periodRefusal(RYXDtRgPeriod period, int financialYearStart) const;

    /// The clerk's language's names of months and weekdays that a pasted date may use; the
    /// English ones are always known. A toolkit's widget sets its locale's.
    void setPastedDateNames(PastedDateNames names);

    /// The date boxes' menu offers the names of the accepted presets while the control takes
    /// input; running one selects that period.
    ///@{
    std::vector<std::string> menuCommands(std::string_view child, int16_t index) const override;
    void runMenuCommand(std::string_view child, int16_t index, std::string_view name) override;
    ///@}

    /// The default start (Index 0) or end (Index 1) date of the period DateStyle describes, cut
    /// to the days a box holds (01/01/1000 to 31/12/9999): a financial year from April 9999
    /// ends on 31/12/9999.
    std::string d_DefaultDate(uint8_t Index) const;

    /// The date text routines, also usable without a control (date_text.h).
    ///@{
    std::string d_RemovePromptChar(std::string& mMskDate) const {
        return ryx::d_RemovePromptChar(mMskDate);
    }
    std::string d_ValidateDay(std::string_view mMskDate) const {
        return ryx::d_ValidateDay(mMskDate);
    }
    std::string d_ValidateMonth(std::string_view mMskDate) const {
        return ryx::d_ValidateMonth(mMskDate);
    }
    Variant d_DateCheck(std::string& mDate) const { return ryx::d_DateCheck(mDate); }
    ///@}

    /// The frame background.
    ///@{
    void setBackColor(Color c);
    ///@}
    /// The background of the date boxes and of the surface.
    ///@{
    Color ForeColor() const;
    void setForeColor(Color c);
    ///@}
    /// Accepted and ignored.
    ///@{
    Color InnerColor() const { return 0; }
    void setInnerColor(Color) {}
    ///@}
    const ryx::Font& Font() const { return site().font(); }  ///< the container's font

    /// Whether the calendar images beside the boxes show.
    ///@{
    bool ShowCalendar() const;
    void setShowCalendar(bool v);
    ///@}
    /// The frame caption and the footer; a text that is not UTF-8 is a TypeMismatchError.
    ///@{
    std::string Caption() const;
    void setCaption(std::string_view text);
    std::string FootNote() const;
    void setFootNote(std::string_view text);
    ///@}
    /// The syntax of StartDate and EndDate: the formula one (‘Date( 2001,05,15)’) when true,
    /// the plain one (‘15/05/2001’) when false.
    ///@{
    using Control::CrystalStyle;
    using Control::setCrystalStyle;
    ///@}

    /// DateStyle (how the dates are tied together, RYXDtRgStyle; it also sets the footer's
    /// wording), AllowBlank (which dates may stay blank, RYXDtRgBlankDate) and CalendarPosition
    /// (RYXDtRgCalPos). Stored as bytes: a value outside 0 to 255 is an OverflowError and keeps
    /// the old one.
    ///@{
    int32_t DateStyle() const;
    void setDateStyle(int32_t v);
    void setDateStyle(RYXDtRgStyle v) { setDateStyle(static_cast<int32_t>(v)); }
    int32_t AllowBlank() const;
    void setAllowBlank(int32_t v);
    void setAllowBlank(RYXDtRgBlankDate v) { setAllowBlank(static_cast<int32_t>(v)); }
    int32_t CalendarPosition() const;
    void setCalendarPosition(int32_t v);
    void setCalendarPosition(RYXDtRgCalPos v) { setCalendarPosition(static_cast<int32_t>(v)); }
    ///@}

    /// The default month (0: the current one) and year (0: the current one); a value out of
    /// range (Month above 12, Year outside 1600 to 2200) is ignored.
    ///@{
    uint8_t Month() const;
    void setMonth(int v);
    int16_t Year() const;
    void setYear(int v);
    ///@}
    /// The month the financial year starts in, 1 to 12 (4: April to March). The financial-year
    /// style, its default dates and the quarters of the preset periods follow it. Any other
    /// value is an InvalidValueError and keeps the old one.
    ///@{
    uint8_t FinancialYearStart() const;
    void setFinancialYearStart(int v);
    ///@}

    /// The order the boxes show and take the day, the month and the year in
    /// (RYXDtRgDateOrder; day first by default). Whatever the order, StartDate and EndDate
    /// keep their one form, and the rules, the typing help and the rule notes work on the
    /// fields as they stand: "/" completes the day or the month it ends in, and a year typed
    /// first with two digits ("01/") is written in full. A change shows the dates already in
    /// the boxes in the new order. Any value other than 0 to 2 is an InvalidValueError and
    /// keeps the old one.
    ///@{
    int32_t DateOrder() const;
    void setDateOrder(int32_t v);
    void setDateOrder(RYXDtRgDateOrder v) { setDateOrder(static_cast<int32_t>(v)); }
    ///@}

    /// The words of the rule notes (English by default); the next note is written in them.
    ///@{
    const DateRuleTexts& ruleTexts() const;
    void setRuleTexts(DateRuleTexts texts);
    ///@}

    /// What the date rules last did to the dates the clerk typed, in words ("The end date
    /// 10/02/2003 is moved to 10/02/2002 to lie in the start date's financial year."), from the
    /// moment a box or the control is left or the dates are read; empty before any rule changed
    /// a date. Each new note is announced as a change of RuleNote.
    const std::string& RuleNote() const;

    /// The design properties: name, saved key, announced name, kind and default of each, in
    /// the order a form loads them. Saving and loading follow this table.
    static const std::vector<PropertyInfo>& designProperties();

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void Resize() override;
    void ExitFocus() override;
    void AccessKeyPress(int16_t& KeyAscii) override;
    void SurfaceEvent(Notify what, EventArgs& args) override;

  private:
    struct Properties;  // the rows of designProperties() with their save and load steps

    // The texts of the two date boxes as the date rules read and change them, with the
    // property-changed notifications their changes send. The rules only compute on it; a read
    // or a focus loss then applies it to the boxes, a preview does not.
    struct Boxes {
        std::array<std::string, 2> text;
        std::vector<std::string_view> changed;
    };
    RYX_CORE_NO_EXPORT Boxes boxes() const;
    RYX_CORE_NO_EXPORT void apply(const Boxes& b);
    // Tells in words what the rules changed of the boxes as the clerk left them.
    RYX_CORE_NO_EXPORT void noteRules(const std::array<std::string, 2>& typed, const Boxes& b);

    void applyEnabled(bool v) override;
    RYX_CORE_NO_EXPORT void onDateBox(uint8_t index, Notify what, EventArgs& args);
    RYX_CORE_NO_EXPORT void pasteDate(uint8_t index, EventArgs& args);
    RYX_CORE_NO_EXPORT void dateKeyPress(uint8_t index, int16_t& KeyAscii);
    RYX_CORE_NO_EXPORT void slashKey(MaskedEdit& box, const std::string& text, int16_t& KeyAscii);
    RYX_CORE_NO_EXPORT RYXDtRgDateOrder order() const;
    RYX_CORE_NO_EXPORT void imageClicked(int16_t index);
    RYX_CORE_NO_EXPORT void dateBoxLeft(uint8_t index);
    RYX_CORE_NO_EXPORT bool rulesOn() const { return !ImageClick && acceptsInput(); }

    // The date rules (date_rules.h) applied to the boxes.
    RYX_CORE_NO_EXPORT DateRules rules() const;
    RYX_CORE_NO_EXPORT void settleForRead(Boxes& b, uint8_t index) const;
    RYX_CORE_NO_EXPORT void d_RangeCheck(Boxes& b, uint8_t mode) const;
    RYX_CORE_NO_EXPORT void fillBlankDates(Boxes& b, uint8_t index) const;
    RYX_CORE_NO_EXPORT Variant returnedDate(uint8_t index);
    RYX_CORE_NO_EXPORT void setDate(uint8_t index, const Variant& v, std::string_view name);
    static RYX_CORE_NO_EXPORT void setDate(Boxes& b, uint8_t index, const std::string& value,
                                           std::string_view name);
    static RYX_CORE_NO_EXPORT void setDate(Boxes& b, uint8_t index,
                                           const std::optional<CivilDate>& day,
                                           std::string_view name);
    static RYX_CORE_NO_EXPORT void writeDate(Boxes& b, uint8_t index,
                                             const std::optional<CivilDate>& day);
    static RYX_CORE_NO_EXPORT void tidyDate(Boxes& b, uint8_t index);
    static RYX_CORE_NO_EXPORT std::optional<CivilDate> dateIn(const Boxes& b, uint8_t index);
    RYX_CORE_NO_EXPORT void overwriteHelp(MaskedEdit& box, const std::string& text);
    RYX_CORE_NO_EXPORT void clearDate(uint8_t index);
    RYX_CORE_NO_EXPORT void d_SetFooter();

    struct Private;  // the control's state, behind the header
    std::unique_ptr<Private> d_;
};

}  // namespace ryx
