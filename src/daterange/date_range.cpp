#include "date_range_design.h"

namespace ryx {
using namespace daterange;
namespace {

// The period each date style keeps both dates in, as an error message names it.
constexpr std::array<std::string_view, 4> kStylePeriods{
    "any period",
    "one month",
    "one calendar year",
    "one financial year",
};

constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

}  // namespace

RYXDateRange::RYXDateRange(Container& site)
    : Control(site),
      fraDateRange_(site.addFrame(kFrame)),
      MskDate0_(site.addMaskedEdit(kStartBox)),
      MskDate1_(site.addMaskedEdit(kEndBox)),
      ImgCalendar0_(site.addImage(kStartImage)),
      ImgCalendar1_(site.addImage(kEndImage)),
      lblStart_(site.addLabel(kStartLabel)),
      lblEnd_(site.addLabel(kEndLabel)),
      lblFooter_(site.addLabel(kFooterLabel)) {
    MskDate0_.setHandler([this](Notify what, EventArgs& a) { onDateBox(0, what, a); });
    MskDate1_.setHandler([this](Notify what, EventArgs& a) { onDateBox(1, what, a); });
    ImgCalendar0_.setHandler([this](Notify what, EventArgs&) {
        if (what == Notify::Click) imageClicked(0);
    });
    ImgCalendar1_.setHandler([this](Notify what, EventArgs&) {
        if (what == Notify::Click) imageClicked(1);
    });
}

// ---- the dates the host reads and sets ---------------------------------------------------

Variant RYXDateRange::StartDate() {
    return returnedDate(0);
}

Variant RYXDateRange::EndDate() {
    return returnedDate(1);
}

void RYXDateRange::setStartDate(const Variant& v) {
    setDate(0, v, "StartDate");
}

void RYXDateRange::setEndDate(const Variant& v) {
    setDate(1, v, "EndDate");
}

// What the host reads is what the clerk would see once the focus had left the control: a date
// typed and never left is tidied, the range rules of leaving the control run, and blank dates
// that may not be blank are filled. A host reading from a menu or a toolbar, while the focus is
// still in a box, so never gets an end before the start or a half-typed date taken as blank.
// Only while the host answers a calendar image (ImageClick) are the dates read as they stand.
void RYXDateRange::settleForRead(Boxes& b, uint8_t index) const {
    tidyDate(b, 0);
    tidyDate(b, 1);
    if (ImageClick) return;
    d_RangeCheck(b, 2);
    fillBlankDates(b, index);
}

Variant RYXDateRange::returnedDate(uint8_t index) {
    Boxes b = boxes();
    settleForRead(b, index);
    apply(b);
    return criterionDate(dateIn(b, index), crystal_);
}

RYXDateRange::Period RYXDateRange::previewPeriod() const {
    Boxes b = boxes();
    settleForRead(b, 0);
    settleForRead(b, 1);
    return {dateIn(b, 0), dateIn(b, 1)};
}

void RYXDateRange::setDate(uint8_t index, const Variant& v, std::string_view name) {
    Boxes b = boxes();
    setDate(b, index, v.toString(), name);
    apply(b);
}

// ---- the boxes as the rules see them -----------------------------------------------------

RYXDateRange::Boxes RYXDateRange::boxes() const {
    return {{MskDate0_.text(), MskDate1_.text()}, {}};
}

// A box is only rewritten when its text changes, so the caret of the box the clerk is typing
// in stays where it is.
void RYXDateRange::apply(const Boxes& b) {
    for (uint8_t i = 0; i < 2; ++i) {
        if (b.text[i] == MskDate(i).text()) continue;
        if (b.text[i] == kEmptyBox)
            clearDate(i);
        else
            MskDate(i).setText(b.text[i]);
    }
    for (std::string_view name : b.changed)
        notifyChanged(name);
}

// Emptying a masked box takes the empty mask: with its mask on, it keeps its literals.
void RYXDateRange::clearDate(uint8_t index) {
    MaskedEdit& box = MskDate(index);
    box.setMask("");
    box.setText("");
    box.setMask(kDateMask);
}

// StartDate or EndDate set, by the host or by the rules: a value that is no date (the empty
// text, the blank marker) clears the box.
void RYXDateRange::setDate(Boxes& b, uint8_t index, const std::string& value,
                           std::string_view name) const {
    std::string text = value;
    if (!isDate(text) || text == kBlankDate)
        b.text[index] = kEmptyBox;
    else
        b.text[index] = ryx::d_DateCheck(text).toString();
    b.changed.push_back(name);
}

// A default that is not a date (a DateStyle above 3 has no period) leaves the box empty
// rather than half filled.
void RYXDateRange::writeDate(Boxes& b, uint8_t index, const std::string& text) {
    b.text[index] = isDate(text) ? text : std::string(kEmptyBox);
}

// A valid date in the box is rewritten as "dd/mm/yyyy" (‘1 /5 /2000’ becomes ‘01/05/2000’).
void RYXDateRange::tidyDate(Boxes& b, uint8_t index) {
    std::string text = b.text[index];
    const std::string tidy = ryx::d_DateCheck(text).toString();
    if (isDate(tidy)) b.text[index] = tidy;
}

std::optional<CivilDate> RYXDateRange::dateIn(const Boxes& b, uint8_t index) {
    std::string text = b.text[index];
    return dateOf(ryx::d_RemovePromptChar(text));
}

// AllowBlank names the dates that may stay blank: 1 the first, 2 the second, 3 both.
bool RYXDateRange::startMayBeBlank() const {
    return (allowBlank_ & 1) != 0;
}

bool RYXDateRange::endMayBeBlank() const {
    return (allowBlank_ & 2) != 0;
}

// ---- preset periods ----------------------------------------------------------------------

void RYXDateRange::SelectPeriod(RYXDtRgPeriod period) {
    if (const std::string why = periodRefusal(period); !why.empty()) throw InvalidValueError(why);
    const DateSpan span = periodDates(period, site().clock().today(), financialYearStart_);
    setStartDate(formatDate(span.first));
    setEndDate(formatDate(span.last));
}

bool RYXDateRange::acceptsPeriod(RYXDtRgPeriod period) const {
    return periodRefusal(period).empty();
}

std::vector<RYXDtRgPeriod> RYXDateRange::AcceptedPeriods() const {
    std::vector<RYXDtRgPeriod> accepted;
    for (RYXDtRgPeriod period : kPeriods)
        if (acceptsPeriod(period)) accepted.push_back(period);
    return accepted;
}

// Why DateStyle refuses a preset today; empty when it accepts it. An accepted period is one
// the range rules leave as it is: both dates lie in the style's month, year or financial year.
std::string RYXDateRange::periodRefusal(RYXDtRgPeriod period) const {
    const DateSpan span = periodDates(period, site().clock().today(), financialYearStart_);
    const std::string first = formatDate(span.first), last = formatDate(span.last);
    const std::string what =
        "the period \"" + std::string(periodName(period)) + "\" (" + first + " to " + last + ")";
    const std::string style = "DateStyle " + std::to_string(dateStyle_);
    if (!isDate(first) || !isDate(last)) return what + " has a year a date box cannot hold";
    if (dateStyle_ > kFinancialYear) return what + " cannot be set: " + style + " has no period";
    if (endInStartPeriod(span.first, span.last)) return {};
    std::string kept = std::string(kStylePeriods[dateStyle_]);
    if (dateStyle_ == kFinancialYear)
        kept += " starting in " + std::string(kMonthNames[financialYearStart_ - 1]);
    return what + " does not lie in " + kept + " as " + style + " asks";
}

std::vector<std::string> RYXDateRange::menuCommands(std::string_view child, int16_t index) const {
    std::vector<std::string> names;
    if (child != "MskDate" || index < 0 || index > 1 || !acceptsInput()) return names;
    for (RYXDtRgPeriod period : AcceptedPeriods())
        names.emplace_back(periodName(period));
    return names;
}

// A name the menu no longer offers (the day changed while it was open) is an
// InvalidValueError, like a period the style refuses.
void RYXDateRange::runMenuCommand(std::string_view child, int16_t index, std::string_view name) {
    const bool dateBox = child == "MskDate" && (index == 0 || index == 1);
    for (RYXDtRgPeriod period : kPeriods) {
        if (dateBox && acceptsInput() && periodName(period) == name) {
            SelectPeriod(period);
            return;
        }
    }
    throw InvalidValueError("the date boxes offer no command \"" + std::string(name) + "\"");
}

// ---- focus loss --------------------------------------------------------------------------

void RYXDateRange::dateBoxLeft(uint8_t index) {
    if (!rulesOn()) return;
    Boxes b = boxes();
    tidyDate(b, index);
    d_RangeCheck(b, index);
    apply(b);
}

void RYXDateRange::ExitFocus() {
    if (!rulesOn()) return;
    Boxes b = boxes();
    d_RangeCheck(b, 2);
    apply(b);
}

}  // namespace ryx
