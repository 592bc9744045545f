#include "date_range_design.h"
#include "date_range_private.h"

namespace ryx {
using namespace daterange;

RYXDateRange::RYXDateRange(Container& site)
    : Control(site, kFrame, designProperties()),
      d_(std::make_unique<Private>(
          Private{site.addMaskedEdit(kStartBox), site.addMaskedEdit(kEndBox),
                  site.addImage(kStartImage), site.addImage(kEndImage), site.addLabel(kStartLabel),
                  site.addLabel(kEndLabel), site.addLabel(kFooterLabel)})) {
    d_->MskDate0_.setHandler([this](Notify what, EventArgs& a) { onDateBox(0, what, a); });
    d_->MskDate1_.setHandler([this](Notify what, EventArgs& a) { onDateBox(1, what, a); });
    d_->ImgCalendar0_.setHandler([this](Notify what, EventArgs&) {
        if (what == Notify::Click) imageClicked(0);
    });
    d_->ImgCalendar1_.setHandler([this](Notify what, EventArgs&) {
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

void RYXDateRange::setCalendarDate(uint8_t Index, const std::optional<CivilDate>& day) {
    if (Index > 1)
        throw IndexError("date box " + std::to_string(Index) +
                         " does not exist: 0 is the start, 1 the end");
    Boxes b = boxes();
    setDate(b, Index, day, Index == 0 ? "StartDate" : "EndDate");
    apply(b);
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
    const std::array<std::string, 2> typed = b.text;
    settleForRead(b, index);
    apply(b);
    noteRules(typed, b);
    return criterionDate(dateIn(b, index), CrystalStyle());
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

// The rules read each box day first, in whatever order it shows the date.
RYXDateRange::Boxes RYXDateRange::boxes() const {
    return {
        {dayFirstText(d_->MskDate0_.text(), order()), dayFirstText(d_->MskDate1_.text(), order())},
        {}};
}

// A box is only rewritten when its text changes, so the caret of the box the clerk is typing
// in stays where it is.
void RYXDateRange::apply(const Boxes& b) {
    for (uint8_t i = 0; i < 2; ++i) {
        const std::string shown = shownInOrder(b.text[i], order());
        if (shown == d_->MskDate(i).text()) continue;
        if (b.text[i] == kEmptyBox)
            clearDate(i);
        else
            d_->MskDate(i).setText(shown);
    }
    for (std::string_view name : b.changed)
        notifyChanged(name);
}

// Emptying a masked box takes the empty mask: with its mask on, it keeps its literals.
void RYXDateRange::clearDate(uint8_t index) {
    MaskedEdit& box = d_->MskDate(index);
    box.setMask("");
    box.setText("");
    box.setMask(dateMask(order()));
}

RYXDtRgDateOrder RYXDateRange::order() const {
    return static_cast<RYXDtRgDateOrder>(d_->dateOrder_);
}

int32_t RYXDateRange::DateOrder() const {
    return d_->dateOrder_;
}

// The dates in the boxes, typed or half typed, are shown again in the new order.
void RYXDateRange::setDateOrder(int32_t v) {
    if (v < 0 || v > 2)
        throw InvalidValueError("DateOrder " + std::to_string(v) +
                                " is no date order (0 day first, 1 month first, 2 year first)");
    if (v == d_->dateOrder_) return;
    const Boxes b = boxes();
    d_->dateOrder_ = static_cast<uint8_t>(v);
    for (uint8_t i = 0; i < 2; ++i) {
        clearDate(i);
        if (b.text[i] != kEmptyBox) d_->MskDate(i).setText(shownInOrder(b.text[i], order()));
    }
    changed("DateOrder");
}

// StartDate or EndDate set, by the host or by the rules: a value that is no date (the empty
// text, the blank marker) clears the box.
void RYXDateRange::setDate(Boxes& b, uint8_t index, const std::string& value,
                           std::string_view name) {
    std::string text = value;
    if (!isDate(text) || text == kBlankDate)
        b.text[index] = kEmptyBox;
    else
        b.text[index] = ryx::d_DateCheck(text).toString();
    b.changed.push_back(name);
}

// A day set as its text, by the same rule.
void RYXDateRange::setDate(Boxes& b, uint8_t index, const std::optional<CivilDate>& day,
                           std::string_view name) {
    setDate(b, index, day ? formatDate(*day) : std::string(), name);
}

// A default date written without a notification; no default (a DateStyle above 3 has no
// period) leaves the box empty rather than half filled.
void RYXDateRange::writeDate(Boxes& b, uint8_t index, const std::optional<CivilDate>& day) {
    const std::string text = day ? formatDate(*day) : std::string();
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

// ---- the date rules on the boxes ------------------------------------------------------

DateRules RYXDateRange::rules() const {
    return {.style = d_->dateStyle_,
            .allowBlank = d_->allowBlank_,
            .month = d_->month_,
            .year = d_->year_,
            .financialYearStart = d_->financialYearStart_,
            .today = site().clock().today()};
}

// A style with no period gives a text that is not a date.
std::string RYXDateRange::d_DefaultDate(uint8_t Index) const {
    const DateRules r = rules();
    if (!r.hasPeriod() || Index > 1)
        return "01//" + std::to_string(d_->year_ != 0 ? d_->year_ : r.today.year);
    if (Index == 0) return formatDate(*defaultStartDate(r));
    return formatDate(*defaultEndDate(r, dateIn(boxes(), 0)));
}

// Mode 0 checks the start, 1 the end, 2 both.
void RYXDateRange::d_RangeCheck(Boxes& b, uint8_t mode) const {
    const DateRules r = rules();
    if (mode != 1 && !dateIn(b, 0)) {
        if (r.startMayBeBlank())
            setDate(b, 0, std::string(kBlankDate), "StartDate");
        else
            writeDate(b, 0, defaultStartDate(r));
    }
    if (mode == 0) return;
    const EndChange end = rangeEnd(r, dateIn(b, 0), dateIn(b, 1));
    if (end.set) setDate(b, 1, end.day, "EndDate");
}

// Before a date is read: a blank start that may not be blank gets the default start; when the
// end is read, an end that may not be blank and is blank, or lies outside the start's period,
// gets the end of that period.
void RYXDateRange::fillBlankDates(Boxes& b, uint8_t index) const {
    const DateRules r = rules();
    const auto S = dateIn(b, 0);
    if (!S && index == 0 && !r.startMayBeBlank()) writeDate(b, 0, defaultStartDate(r));
    if (index == 1 && S && endNeedsDefault(r, *S, dateIn(b, 1)))
        writeDate(b, 1, defaultEndDate(r, S));
}

// ---- preset periods ----------------------------------------------------------------------

void RYXDateRange::SelectPeriod(RYXDtRgPeriod period) {
    const DateRules r = rules();
    if (const std::string why = ryx::periodRefusal(r, period); !why.empty())
        throw InvalidValueError(why);
    const DateSpan span = *presetDays(r, period);
    setCalendarDate(0, span.first);
    setCalendarDate(1, span.last);
    d_->selected_ = Private::SelectedPeriod{period, boxes().text, d_->financialYearStart_};
}

std::optional<RYXDtRgPeriod> RYXDateRange::selectedPeriod() const {
    if (!d_->selected_ || d_->selected_->boxes != boxes().text ||
        d_->selected_->financialYearStart != d_->financialYearStart_)
        return std::nullopt;
    return d_->selected_->period;
}

std::string RYXDateRange::periodRefusal(RYXDtRgPeriod period, int financialYearStart) const {
    DateRules r = rules();
    r.financialYearStart = static_cast<uint8_t>(financialYearStart);
    return ryx::periodRefusal(r, period);
}

bool RYXDateRange::acceptsPeriod(RYXDtRgPeriod period) const {
    return ryx::periodRefusal(rules(), period).empty();
}

std::vector<RYXDtRgPeriod> RYXDateRange::AcceptedPeriods() const {
    std::vector<RYXDtRgPeriod> accepted;
    for (RYXDtRgPeriod period : kPeriods)
        if (acceptsPeriod(period)) accepted.push_back(period);
    return accepted;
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
    const std::array<std::string, 2> typed = b.text;
    tidyDate(b, index);
    d_RangeCheck(b, index);
    apply(b);
    noteRules(typed, b);
}

void RYXDateRange::ExitFocus() {
    if (!rulesOn()) return;
    Boxes b = boxes();
    const std::array<std::string, 2> typed = b.text;
    d_RangeCheck(b, 2);
    apply(b);
    noteRules(typed, b);
}

void RYXDateRange::noteRules(const std::array<std::string, 2>& typed, const Boxes& b) {
    std::string note = ruleNote(rules(), typed, b.text, order(), d_->ruleTexts_);
    if (note.empty()) return;
    d_->ruleNote_ = std::move(note);
    notifyChanged("RuleNote");
}

RYXDateRange::~RYXDateRange() = default;

int32_t RYXDateRange::DateStyle() const {
    return d_->dateStyle_;
}

int32_t RYXDateRange::AllowBlank() const {
    return d_->allowBlank_;
}

int32_t RYXDateRange::CalendarPosition() const {
    return d_->calendarPosition_;
}

uint8_t RYXDateRange::Month() const {
    return d_->month_;
}

int16_t RYXDateRange::Year() const {
    return d_->year_;
}

uint8_t RYXDateRange::FinancialYearStart() const {
    return d_->financialYearStart_;
}

const DateRuleTexts& RYXDateRange::ruleTexts() const {
    return d_->ruleTexts_;
}

void RYXDateRange::setRuleTexts(DateRuleTexts texts) {
    d_->ruleTexts_ = std::move(texts);
}

const std::string& RYXDateRange::RuleNote() const {
    return d_->ruleNote_;
}

}  // namespace ryx
