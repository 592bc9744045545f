#include "ryx/date_range.h"

#include <array>

namespace ryx {
namespace {

// The control has one size; the frame, 15 twips wider and higher, is clipped by it.
constexpr Twips kWidth = 2430;
constexpr Twips kHeight = 1305;

constexpr std::string_view kDefaultFootNote = "Enter Valid Dates";
constexpr std::string_view kDefaultCaption = "Date Range";

// What the footer tells the user under each date style.
constexpr std::array<std::string_view, 4> kFooters{
    "Enter Valid Dates",
    "Enter dates in same month",
    "Enter dates in same year",
    "Enter dates in a Financial Year",
};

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

constexpr uint8_t kSameMonth = 1;
constexpr uint8_t kSameYear = 2;
constexpr uint8_t kFinancialYear = 3;

// An empty date box: prompts in every editable position of "##/##/####".
constexpr std::string_view kEmptyBox = "__/__/____";

// Caret positions in a date box: the day field before 3, the month field from 3 to 5.
constexpr int32_t kMonthStart = 3;
constexpr int32_t kYearStart = 6;

// The fields of a date box: where typing starts one (at its first position, or just before the
// "/" ahead of it), its first position, and the position after it.
struct DateField {
    int32_t typingStarts, first, end;
};
constexpr DateField kDateFields[] = {{0, 0, 2}, {2, 3, 5}, {5, 6, 10}};

// The form design of the children.
constexpr WidgetDesign kFrame{.kind = WidgetKind::Frame,
                              .name = "fraDateRange",
                              .left = 0,
                              .top = 0,
                              .width = 2445,
                              .height = 1290,
                              .caption = "&Date Range",
                              .backColor = kFrameBackColor,
                              .foreColor = kTitleColor,
                              .font = kBoldFont,
                              .tabIndex = 0,
                              .inFrame = false};
constexpr WidgetDesign kStartBox{.kind = WidgetKind::MaskedEdit,
                                 .name = "MskDate",
                                 .index = 0,
                                 .left = 585,
                                 .top = 255,
                                 .width = 1335,
                                 .height = 330,
                                 .backColor = kEntryBackColor,
                                 .foreColor = kBlack,
                                 .font = kFixedFont,
                                 .tabIndex = 1,
                                 .mask = kDateMask};
constexpr WidgetDesign kEndBox{.kind = WidgetKind::MaskedEdit,
                               .name = "MskDate",
                               .index = 1,
                               .left = 570,
                               .top = 630,
                               .width = 1350,
                               .height = 330,
                               .backColor = kEntryBackColor,
                               .foreColor = kBlack,
                               .font = kFixedFont,
                               .tabIndex = 5,
                               .mask = kDateMask};
constexpr WidgetDesign kStartImage{.kind = WidgetKind::Image,
                                   .name = "ImgCalendar",
                                   .index = 0,
                                   .left = 1950,
                                   .top = 255,
                                   .width = 315,
                                   .height = 315,
                                   .picture = "calendar"};
constexpr WidgetDesign kEndImage{.kind = WidgetKind::Image,
                                 .name = "ImgCalendar",
                                 .index = 1,
                                 .left = 1950,
                                 .top = 630,
                                 .width = 315,
                                 .height = 315,
                                 .picture = "calendar"};
constexpr WidgetDesign kStartLabel{.kind = WidgetKind::Label,
                                   .name = "lblStart",
                                   .left = 135,
                                   .top = 315,
                                   .width = 450,
                                   .height = 210,
                                   .caption = "Start",
                                   .foreColor = kBlack,
                                   .tabIndex = 4};
constexpr WidgetDesign kEndLabel{.kind = WidgetKind::Label,
                                 .name = "lblEnd",
                                 .left = 135,
                                 .top = 675,
                                 .width = 345,
                                 .height = 225,
                                 .caption = "End",
                                 .foreColor = kBlack,
                                 .tabIndex = 3};
constexpr WidgetDesign kFooterLabel{.kind = WidgetKind::Label,
                                    .name = "lblFooter",
                                    .left = 75,
                                    .top = 1005,
                                    .width = 2250,
                                    .height = 195,
                                    .caption = "Leave it Blank for Whole Month",
                                    .backColor = kFrameBackColor,
                                    .foreColor = kBlack,
                                    .tabIndex = 2};

uint8_t byteSetting(int32_t v, std::string_view name) {
    if (v < 0 || v > 255)
        throw OverflowError(std::string(name) + " " + std::to_string(v) +
                            " does not fit in a byte (0 to 255)");
    return static_cast<uint8_t>(v);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Characters that the user types, as opposed to control keys (Ctrl+X, Ctrl+C, Escape).
bool isPrintable(int16_t keyChar) {
    return keyChar >= 32 && keyChar != 127;
}

std::string lastDayOfMonth(const CivilDate& d) {
    return formatDate({d.year, d.month, d_DaysInMonth(d.month, d.year)});
}

// The end's day and month with another year; not a date when that year lacks the day.
std::string withYear(const CivilDate& end, int year) {
    return formatDate({year, end.month, end.day});
}

// A date box holds the days of four-digit years, 01/01/1000 to 31/12/9999. A default date of a
// period that reaches past either end is cut to the last or first day a box holds: the financial
// year that starts on 01/04/9999 ends, in the boxes, on 31/12/9999, and the one that ends on
// 31/03/1000 starts on 01/01/1000. The cut period still holds the start, so the range rules keep
// the end, and a date that may not be blank never is for want of a year the box cannot show.
constexpr CivilDate kFirstBoxDay{1000, 1, 1};
constexpr CivilDate kLastBoxDay{9999, 12, 31};

CivilDate withinBoxes(const CivilDate& d) {
    if (earlier(d, kFirstBoxDay)) return kFirstBoxDay;
    if (earlier(kLastBoxDay, d)) return kLastBoxDay;
    return d;
}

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

// ---- default dates -----------------------------------------------------------------------

// The first day of the month Month names (0: this month; in the same-year style January, in
// the financial-year style the first month of the financial year), in Year or this year. In
// the financial-year style with no Year, it is the year before unless that month and today
// lie on the same side of the financial year's first month (April, unless FinancialYearStart
// names another).
CivilDate RYXDateRange::defaultStart(const CivilDate& today) const {
    int month = month_ != 0 ? month_ : today.month;
    int year = year_ != 0 ? year_ : today.year;
    if (dateStyle_ == kSameYear && month_ == 0) month = 1;
    if (dateStyle_ == kFinancialYear) {
        if (month_ == 0) month = financialYearStart_;
        if (year_ == 0 && (month < financialYearStart_) != (today.month < financialYearStart_))
            year = today.year - 1;
    }
    return withinBoxes({year, month, 1});
}

std::string RYXDateRange::d_DefaultDate(uint8_t Index) const {
    return defaultDate(Index, boxes());
}

std::string RYXDateRange::defaultDate(uint8_t Index, const Boxes& b) const {
    const CivilDate today = site().clock().today();
    if (dateStyle_ > kFinancialYear || Index > 1)  // no period: a text that is not a date
        return "01//" + std::to_string(year_ != 0 ? year_ : today.year);
    if (Index == 0) return formatDate(defaultStart(today));
    // The end of the period that holds the start date, or the default start date.
    return periodEnd(dateIn(b, 0).value_or(defaultStart(today)));
}

// The last day of the month, calendar year or financial year that holds S.
std::string RYXDateRange::periodEnd(const CivilDate& S) const {
    switch (dateStyle_) {
        case kSameYear:
            return formatDate({S.year, 12, 31});
        case kFinancialYear:
            return formatDate(withinBoxes(financialYearOf(S, financialYearStart_).last));
        default:
            return lastDayOfMonth(S);
    }
}

bool RYXDateRange::endInStartPeriod(const CivilDate& S, const CivilDate& E) const {
    switch (dateStyle_) {
        case kSameMonth:
            return S.month == E.month && S.year == E.year;
        case kSameYear:
            return S.year == E.year;
        case kFinancialYear:
            return financialYear(S, financialYearStart_) == financialYear(E, financialYearStart_);
        default:
            return true;
    }
}

// Before a date is read: a blank start that may not be blank gets the default start; when the
// end is read, an end that may not be blank and is blank, or lies outside the start's period,
// gets the end of that period.
void RYXDateRange::fillBlankDates(Boxes& b, uint8_t index) const {
    const auto S = dateIn(b, 0);
    auto E = dateIn(b, 1);
    if (!S && index == 0 && !startMayBeBlank()) writeDate(b, 0, defaultDate(0, b));
    if (index != 1 || !S || endMayBeBlank()) return;
    if (E && !earlier(*E, *S) && !endInStartPeriod(*S, *E)) E.reset();
    if (!E) writeDate(b, 1, defaultDate(1, b));
}

// ---- range rules -------------------------------------------------------------------------

// Mode 0 checks the start, 1 the end, 2 both.
void RYXDateRange::d_RangeCheck(Boxes& b, uint8_t mode) const {
    if (mode != 1 && !dateIn(b, 0)) {
        if (startMayBeBlank())
            setDate(b, 0, std::string(kBlankDate), "StartDate");
        else
            writeDate(b, 0, defaultDate(0, b));
    }
    if (mode == 0) return;
    if (const auto end = newEnd(b, dateIn(b, 0), dateIn(b, 1))) setDate(b, 1, *end, "EndDate");
}

// The end date the rules give, "" to clear the end box, or nothing to leave it as it is.
std::optional<std::string> RYXDateRange::newEnd(const Boxes& b, const std::optional<CivilDate>& S,
                                                const std::optional<CivilDate>& E) const {
    if (!E) return endMayBeBlank() ? "" : defaultDate(1, b);
    if (!S) return formatDate(*E);
    if (dateStyle_ == 0) {
        if (!earlier(*E, *S)) return std::nullopt;
        return endMayBeBlank() ? lastDayOfMonth(*S) : "";
    }
    if (sameDay(*E, *S)) return formatDate(*E);
    if (earlier(*E, *S) || dateStyle_ > kFinancialYear) return "";
    // An end moved into the start's period never lands before the start: it becomes the
    // period's last day (a start in February and an end in June would otherwise give June of
    // the year before).
    const std::string moved = movedEnd(b, *S, *E);
    if (const auto date = dateOf(moved); date && earlier(*date, *S)) return periodEnd(*S);
    return moved;
}

// An end after the start, moved into the start's month, year or financial year.
std::string RYXDateRange::movedEnd(const Boxes& b, const CivilDate& S, const CivilDate& E) const {
    switch (dateStyle_) {
        case kSameMonth:
            return formatDate({S.year, S.month, E.day});
        case kSameYear:
            return sameYearEnd(b, S, E);
        default:
            return financialYearEnd(b, S, E);
    }
}

std::string RYXDateRange::sameYearEnd(const Boxes& b, const CivilDate& S,
                                      const CivilDate& E) const {
    if (S.month > E.month) return "";
    if (S.month < E.month || S.day <= E.day) return withYear(E, S.year);
    return endMayBeBlank() ? "" : defaultDate(1, b);
}

// The end's day and month in the year that puts them in the start's financial year: the
// months before the financial year's first month (January to March when it starts in April)
// belong to the year after the others.
std::string RYXDateRange::financialYearEnd(const Boxes& b, const CivilDate& S,
                                           const CivilDate& E) const {
    if (E.month == S.month) {
        if (E.day < S.day) return defaultDate(1, b);
        if (E.day == S.day) return formatDate(S);
        return withYear(E, S.year);
    }
    const bool startInLaterYear = S.month < financialYearStart_;
    const bool endInLaterYear = E.month < financialYearStart_;
    if (startInLaterYear == endInLaterYear) return withYear(E, S.year);
    const int year = startInLaterYear ? S.year - 1 : S.year + 1;
    // A year before any a box holds lies before the start: the end is the period's last day.
    if (year < kFirstBoxDay.year) return periodEnd(S);
    return withYear(E, year);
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

// ---- keys --------------------------------------------------------------------------------

void RYXDateRange::onDateBox(uint8_t index, Notify what, EventArgs& args) {
    switch (what) {
        case Notify::KeyDown:
            relay(what, args, Variant(int16_t{index}));
            // F4 and Alt+Down open the box's calendar, as a click on its image does.
            if (opensPicker(args.KeyCode, args.Shift)) {
                if ((index == 0 ? ImgCalendar0_ : ImgCalendar1_).visible()) imageClicked(index);
            } else {
                arrowMovesFocus(args.KeyCode);
            }
            break;
        case Notify::KeyPress:
            relay(what, args, Variant(int16_t{index}));
            dateKeyPress(index, args.KeyAscii);
            break;
        case Notify::LostFocus:
            dateBoxLeft(index);
            break;
        default:
            break;  // clicks, key up, mouse and focus gain stay inside
    }
}

// Typing help, on the key as the host's KeyPress handler left it. Enter stays in the box.
void RYXDateRange::dateKeyPress(uint8_t index, int16_t& KeyAscii) {
    if (KeyAscii == vk::Return) {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii == 0 || KeyAscii == vk::Back) return;
    MaskedEdit& box = MskDate(index);
    std::string text = box.text();
    ryx::d_RemovePromptChar(text);
    if (KeyAscii == '/')
        slashKey(box, text, KeyAscii);
    else if (isPrintable(KeyAscii))  // a control key acts on the whole selection
        overwriteHelp(box, text);
}

// "/" in the day or month field completes what the clerk typed in it before the caret with its
// leading zero ("5/" gives 05) and moves on; a day above 31 or a month above 12 is cleared and
// the "/" dropped. Old digits after the caret (a date typed over a filled box) take no part:
// ‘1/’ typed at the start of ‘15/08/2001’ gives the 1st, not the 15th. The retyped field
// arrives after the "/" itself, which the box refuses at the month's first digit.
void RYXDateRange::slashKey(MaskedEdit& box, const std::string& text, int16_t& KeyAscii) {
    const int32_t caret = box.selStart();
    auto typedPart = [&](int32_t from) {
        std::string field(static_cast<size_t>(from), ' ');
        field += text.substr(static_cast<size_t>(from), static_cast<size_t>(caret - from));
        field.resize(static_cast<size_t>(from) + 2, ' ');
        return field;
    };
    if (caret < kMonthStart) {
        const std::string day = ryx::d_ValidateDay(typedPart(0));
        inject("{HOME}{DEL}{DEL}");
        if (day.empty()) {
            KeyAscii = 0;
            return;
        }
        inject(day);
        box.setSelStart(kMonthStart);
    } else if (caret < kYearStart) {
        const std::string month = ryx::d_ValidateMonth(typedPart(kMonthStart));
        box.setSelStart(kMonthStart);
        inject("{DEL}{DEL}");
        if (month.empty())
            KeyAscii = 0;
        else
            inject(month);
    }
}

// A key typed at the start of a field (the day, the month after its "/", the year after its
// "/") replaces the whole field, so a date typed over a filled box is the date typed: ‘4’ over
// the month of ‘15/08/2001’ leaves ‘15/4_/2001’, and a two-digit year typed over ‘2001’ stays
// a two-digit year. Inside a field a key typed after a digit replaces the character after
// the caret instead of pushing the field on. A selection the clerk made (the whole box after
// Tab, Ctrl+A or a double click) is replaced as it is.
void RYXDateRange::overwriteHelp(MaskedEdit& box, const std::string& text) {
    if (box.selLength() > 0) return;
    const int32_t caret = box.selStart();
    for (const DateField& field : kDateFields) {
        if (caret == field.typingStarts || caret == field.first) {
            box.setSelLength(field.end - caret);
            return;
        }
    }
    const bool afterDigit = caret > 0 && caret <= static_cast<int32_t>(text.size()) &&
                            isDigit(text[static_cast<size_t>(caret - 1)]);
    if (afterDigit) box.setSelLength(1);
}

void RYXDateRange::imageClicked(int16_t index) {
    if (!acceptsInput()) return;
    ImageClick = true;
    EventArgs args;
    args.Index = Variant(index);
    raise(EventId::ButtonClick, args);
}

void RYXDateRange::SurfaceEvent(Notify what, EventArgs& args) {
    if (what == Notify::KeyPress && args.KeyAscii == vk::Return) inject("{tab}");
}

void RYXDateRange::AccessKeyPress(int16_t& KeyAscii) {
    if (!enterMovesFocus(KeyAscii)) accessLetterFocuses(KeyAscii, MskDate0_);
}

// ---- appearance --------------------------------------------------------------------------

Color RYXDateRange::BackColor() const {
    return fraDateRange_.backColor();
}

void RYXDateRange::setBackColor(Color c) {
    fraDateRange_.setBackColor(c);
    notifyChanged("BackColor");
}

Color RYXDateRange::ForeColor() const {
    return MskDate0_.backColor();
}

void RYXDateRange::setForeColor(Color c) {
    site().setSurfaceBackColor(c);
    MskDate0_.setBackColor(c);
    MskDate1_.setBackColor(c);
    notifyChanged("ForeColor");
}

Color RYXDateRange::TitleColor() const {
    return fraDateRange_.foreColor();
}

void RYXDateRange::setTitleColor(Color c) {
    fraDateRange_.setForeColor(c);
    notifyChanged("Titlecolor");
}

bool RYXDateRange::ShowCalendar() const {
    return ImgCalendar0_.visible();
}

void RYXDateRange::setShowCalendar(bool v) {
    ImgCalendar0_.setVisible(v);
    ImgCalendar1_.setVisible(v);
    notifyChanged("ShowCalendar");
}

std::string RYXDateRange::Caption() const {
    return fraDateRange_.caption();
}

void RYXDateRange::setCaption(std::string_view text) {
    requireUtf8(text, "Caption");
    fraDateRange_.setCaption(text);
    notifyChanged("Caption");
}

std::string RYXDateRange::FootNote() const {
    return lblFooter_.caption();
}

void RYXDateRange::setFootNote(std::string_view text) {
    requireUtf8(text, "FootNote");
    lblFooter_.setCaption(text);
    notifyChanged("FootNote");
}

void RYXDateRange::setCrystalStyle(bool v) {
    crystal_ = v;
    notifyChanged("CrystalStyle");
}

void RYXDateRange::setDateStyle(int32_t v) {
    dateStyle_ = byteSetting(v, "DateStyle");
    notifyChanged("DateStyle");
    d_SetFooter();
}

void RYXDateRange::setAllowBlank(int32_t v) {
    allowBlank_ = byteSetting(v, "AllowBlank");
}

void RYXDateRange::setCalendarPosition(int32_t v) {
    calendarPosition_ = byteSetting(v, "CalendarPosition");
    notifyChanged("CalendarPosition");
}

void RYXDateRange::setMonth(int v) {
    if (v < 0 || v > 12) return;
    month_ = static_cast<uint8_t>(v);
    notifyChanged("Month");
}

void RYXDateRange::setYear(int v) {
    if (v < 1600 || v > 2200) return;
    year_ = static_cast<int16_t>(v);
    notifyChanged("Year");
}

void RYXDateRange::setFinancialYearStart(int v) {
    if (v < 1 || v > 12)
        throw InvalidValueError("FinancialYearStart " + std::to_string(v) +
                                " is not a month (1 to 12)");
    financialYearStart_ = static_cast<uint8_t>(v);
    notifyChanged("FinancialYearStart");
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

// ---- persistence -------------------------------------------------------------------------

void RYXDateRange::InitProperties() {
    crystal_ = true;
    setAllowBlank(0);
    setDateStyle(0);
    year_ = 0;
    month_ = 0;
    setEnabled(true);
    setLocked(false);
    calendarPosition_ = 2;
    financialYearStart_ = 4;
}

void RYXDateRange::ReadProperties(const PropertyBag& bag) {
    PropertyLoader load(bag);
    // A damaged form cannot give impossible default dates: values out of range are ignored.
    load.number("Month", 0, [&](int32_t month) {
        if (month >= 0 && month <= 12) month_ = static_cast<uint8_t>(month);
    });
    load.number("Year", 0, [&](int32_t year) {
        if (year == 0 || (year >= 1600 && year <= 2200)) year_ = static_cast<int16_t>(year);
    });
    load.number("AllowBlank", 0, [&](int32_t v) { setAllowBlank(v); });
    load.number("DateStyle", 0, [&](int32_t v) { setDateStyle(v); });
    load.flag("CrystalStyle", true, [&](bool v) { setCrystalStyle(v); });
    load.flag("Enabled", true, [&](bool v) { setEnabled(v); });
    load.flag("Locked", false, [&](bool v) { setLocked(v); });
    load.step([&] { d_SetFooter(); });
    load.number("Forecolor", kEntryBackColor, [&](Color c) { setForeColor(c); });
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
    load.step([&] { site().setSize(kWidth, kHeight); });
}

void RYXDateRange::WriteProperties(PropertyBag& bag) const {
    bag.writeProperty("Month", int16_t{month_}, int16_t{0});
    bag.writeProperty("Year", year_, int16_t{0});
    bag.writeProperty("AllowBlank", int16_t{allowBlank_}, int16_t{0});
    bag.writeProperty("DateStyle", int16_t{dateStyle_}, int16_t{0});
    bag.writeProperty("Enabled", enabled_, true);
    bag.writeProperty("Locked", locked_, false);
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
