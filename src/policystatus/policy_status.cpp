/*
 * Offers a report the policy statuses to include, through a frame holding a multi-select list of
 * eight statuses and an "All Policies" check box. The selection is read as a criterion text, a
 * list of codes or a string of letters for saving, and set again from letters or codes. The list
 * and check box handlers keep the two widgets in step, the listBusy_ and checkBusy_ guards keeping
 * a change made by code from setting off the other handler. Enter and the arrow keys move focus.
 */
#include "ryx/policy_status.h"

#include "policy_status_private.h"

#include <algorithm>
#include <array>

namespace ryx {
namespace {

// The eight statuses in list order, with the code each gives in the criterion. The letter a
// status has in DefaultSetting is the first letter of its text, so "Reduced PaidUp" is P in
// the criterion but R in DefaultSetting; "Record" takes no part in DefaultSetting.
using Status = RYXPolicyStatus::Status;
constexpr std::array<Status, 8> kStatuses{{
    {"In - Force", "I"},
    {"Lapsed", "L"},
    {"Reduced PaidUp", "P"},
    {"Fully PaidUp", "F"},
    {"Surrendered", "S"},
    {"Matured", "M"},
    {"Death Claim", "D"},
    {"Record", "R"},
}};
constexpr int kSettingRows = 7;  // rows 0 to 6 have a DefaultSetting letter

// The list shows the statuses in the same order, so a list row is an index into kStatuses.
constexpr std::array<std::string_view, 8> kItems{
    kStatuses[0].text, kStatuses[1].text, kStatuses[2].text, kStatuses[3].text,
    kStatuses[4].text, kStatuses[5].text, kStatuses[6].text, kStatuses[7].text};

constexpr Twips kMinWidth = 2905;
constexpr int kMaxSettingLength = 255;

// The form design of the children.
constexpr WidgetDesign kFrame{.kind = WidgetKind::Frame,
                              .name = "fraPolicyStatus",
                              .left = 0,
                              .top = 0,
                              .width = 2820,
                              .height = 1530,
                              .caption = "&Types Of Policies To Include",
                              .backColor = kFrameBackColor,
                              .foreColor = kTitleColor,
                              .font = kBoldFont,
                              .inFrame = false};
constexpr WidgetDesign kList{.kind = WidgetKind::ListBox,
                             .name = "LstPolicyStatus",
                             .left = 180,
                             .top = 255,
                             .width = 2415,
                             .height = 735,
                             .backColor = kEntryBackColor,
                             .foreColor = kBlack,
                             .tabIndex = 0,
                             .items = kItems};
constexpr WidgetDesign kCheck{.kind = WidgetKind::CheckBox,
                              .name = "ChkAll",
                              .left = 165,
                              .top = 1185,
                              .width = 1215,
                              .height = 210,
                              .caption = "All Policies",
                              .backColor = kFrameBackColor,
                              .foreColor = kBlack,
                              .tabIndex = 1};

// Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts once.
size_t characterCount(std::string_view utf8) {
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

RYXPolicyStatus::RYXPolicyStatus(Container& site)
    : Control(site, kFrame, designProperties()),
      d_(std::make_unique<Private>(Private{site.addListBox(kList), site.addCheckBox(kCheck)})) {
    d_->LstPolicyStatus_.setHandler([this](Notify what, EventArgs& a) { onList(what, a); });
    d_->ChkAll_.setHandler([this](Notify what, EventArgs& a) { onCheck(what, a); });
}

// ---- criterion ---------------------------------------------------------------------------

std::string RYXPolicyStatus::ReturnedText() {
    // Codes are joined by commas, quoted and bracketed with CrystalStyle: Lapsed and Matured give
    // ["L","M"], or L,M without it; no pick gives "+" either way. The text is kept in
    // returnedText_, which is saved with the form.
    std::string text;
    for (const Status& status : pickedStatuses()) {
        if (!text.empty()) text += ',';
        if (CrystalStyle()) {
            text += '"';
            text += status.code;
            text += '"';
        } else {
            text += status.code;
        }
    }
    if (text.empty())
        text = "+";
    else if (CrystalStyle())
        text = "[" + text + "]";
    d_->returnedText_ = text;
    return d_->returnedText_;
}

// "All Policies" checked, or no row selected, covers every status.
std::vector<RYXPolicyStatus::Status> RYXPolicyStatus::pickedStatuses() const {
    std::vector<Status> picked;
    if (d_->ChkAll_.value() == 1) return picked;
    const int32_t rows = std::min<int32_t>(d_->LstPolicyStatus_.listCount(), kStatuses.size());
    for (int32_t row = 0; row < rows; ++row)
        if (d_->LstPolicyStatus_.selected(row))
            picked.push_back(kStatuses[static_cast<size_t>(row)]);
    return picked;
}

std::vector<std::string> RYXPolicyStatus::criterionCodes() const {
    std::vector<std::string> codes;
    for (const Status& status : pickedStatuses())
        codes.emplace_back(status.code);
    if (codes.empty()) codes.emplace_back("+");
    return codes;
}

// Only rows 0 to 6 count. Rows 0 and 2 give "IR", all seven give "+" as a checked box does, and
// nothing picked gives an empty text.
Variant RYXPolicyStatus::DefaultSetting() const {
    if (d_->ChkAll_.value() == 1) return Variant("+");
    std::string letters;
    const int32_t rows = std::min<int32_t>(d_->LstPolicyStatus_.listCount(), kSettingRows);
    for (int32_t row = 0; row < rows; ++row)
        if (d_->LstPolicyStatus_.selected(row))
            letters += kStatuses[static_cast<size_t>(row)].text.front();
    if (letters.size() == kSettingRows) return Variant("+");
    return Variant(letters);
}

void RYXPolicyStatus::setDefaultSetting(const Variant& v) {
    const std::string text = v.toString();
    // The limit counts characters, not bytes.
    const size_t length = characterCount(text);
    if (length > kMaxSettingLength)
        throw OverflowError("DefaultSetting of " + std::to_string(length) +
                            " characters is longer than 255");
    // Any text of seven characters checks the box, whatever its letters, as "+" does.
    if (text == "+" || length == kSettingRows) {
        d_->ChkAll_.setValue(1);
        return;
    }
    // Each byte selects the first of rows 0 to 6 whose text starts with it, so R selects Reduced
    // PaidUp; unknown letters are skipped and selections only added.
    for (char letter : text) {
        for (int row = 0; row < kSettingRows; ++row) {
            if (kStatuses[static_cast<size_t>(row)].text.front() == letter) {
                d_->LstPolicyStatus_.setSelected(row, true);
                break;
            }
        }
    }
    d_->LstPolicyStatus_.setListIndex(0);
}

std::span<const RYXPolicyStatus::Status> RYXPolicyStatus::statuses() {
    return kStatuses;
}

void RYXPolicyStatus::setPickedStatuses(std::span<const std::string> codes) {
    std::array<bool, kStatuses.size()> pick{};
    // Every code is checked before anything changes, so an unknown code throws with the selection
    // untouched; duplicates are harmless.
    for (const std::string& code : codes) {
        const auto* status = std::find_if(kStatuses.begin(), kStatuses.end(),
                                          [&](const Status& s) { return s.code == code; });
        if (status == kStatuses.end())
            throw InvalidValueError("no policy status has the code \"" + code + "\"");
        pick[static_cast<size_t>(status - kStatuses.begin())] = true;
    }
    // No codes check the box and return without a Click.
    if (codes.empty()) {
        d_->ChkAll_.setValue(1);
        return;
    }
    {
        // While checkBusy_ is set, both handlers ignore clicks the widgets may report; each row is
        // then selected exactly as picked, so {"P","D"} leaves rows 2 and 6 selected.
        GuardScope busy(d_->checkBusy_);
        d_->ChkAll_.setValue(0);
        const int32_t rows = std::min<int32_t>(d_->LstPolicyStatus_.listCount(), kStatuses.size());
        for (int32_t row = 0; row < rows; ++row)
            d_->LstPolicyStatus_.setSelected(row, pick[static_cast<size_t>(row)]);
        d_->LstPolicyStatus_.setListIndex(0);
    }
    // One Click for the whole change, raised after the guard is released.
    raise(EventId::Click);
}

// ---- widget handlers ---------------------------------------------------------------------

// Any change of the list's selection by the user unchecks "All Policies".
void RYXPolicyStatus::listClicked() {
    // Ignored when the control is disabled or locked and while either guard is set.
    if (!acceptsInput() || d_->listBusy_ || d_->checkBusy_) return;
    {
        // listBusy_ keeps the unchecking from reaching checkClicked, which would select every row
        // again.
        GuardScope busy(d_->listBusy_);
        d_->ChkAll_.setValue(0);
    }
    raise(EventId::Click);
}

// Checking or unchecking "All Policies" selects every row.
void RYXPolicyStatus::checkClicked() {
    // Unlike listClicked it does not test acceptsInput and raises no Click.
    if (d_->listBusy_ || d_->checkBusy_) return;
    // The guard keeps the selections made here from reaching listClicked, which would uncheck the
    // box again.
    GuardScope busy(d_->checkBusy_);
    const int32_t rows = d_->LstPolicyStatus_.listCount();
    if (rows > 0) d_->LstPolicyStatus_.setSelectedRange(0, rows - 1, true);
    d_->LstPolicyStatus_.setListIndex(0);
}

void RYXPolicyStatus::onList(Notify what, EventArgs& args) {
    switch (what) {
        case Notify::Click:
            listClicked();
            break;
        case Notify::KeyPress:
            // The host sees the key before Enter turns into Tab, and enterMovesFocus tests the
            // KeyAscii the host leaves.
            relay(what, args);
            enterMovesFocus(args.KeyAscii);
            break;
        default:
            relay(what, args);
            break;  // DblClick, keys and mouse go to the host as they are
    }
}

void RYXPolicyStatus::onCheck(Notify what, EventArgs& args) {
    switch (what) {
        case Notify::Click:
            checkClicked();
            break;
        case Notify::KeyDown:
            // Key downs reach the host before the arrows move focus; key presses are not relayed,
            // only Enter is handled.
            relay(what, args);
            arrowMovesFocus(args.KeyCode);
            break;
        case Notify::KeyPress:
            enterMovesFocus(args.KeyAscii);
            break;
        default:
            break;  // key up and mouse events stay inside
    }
}

void RYXPolicyStatus::SurfaceEvent(Notify what, EventArgs& args) {
    relay(what, args);
    // Here KeyAscii keeps its value after the Tab is injected.
    if (what == Notify::KeyPress && args.KeyAscii == vk::Return) inject("{TAB}");
}

std::string RYXPolicyStatus::accessKeys() const {
    // With the frame caption "&Types Of Policies To Include" this gives "tT".
    return accessLetters(frame().caption());
}

void RYXPolicyStatus::AccessKeyPress(int16_t& KeyAscii) {
    if (!enterMovesFocus(KeyAscii)) accessLetterFocuses(KeyAscii, d_->LstPolicyStatus_);
}

// ---- appearance --------------------------------------------------------------------------

void RYXPolicyStatus::setBackColor(Color c) {
    frame().setBackColor(c);
    d_->ChkAll_.setBackColor(c);
    changed("BackColor");
}

// The control's ForeColor is the list's background, the same value saved under the ForeColor row.
Color RYXPolicyStatus::ForeColor() const {
    return d_->LstPolicyStatus_.backColor();
}

void RYXPolicyStatus::setForeColor(Color c) {
    d_->LstPolicyStatus_.setBackColor(c);
    changed("ForeColor");
}

void RYXPolicyStatus::applyEnabled(bool v) {
    frame().setEnabled(v);
    d_->LstPolicyStatus_.setEnabled(v);
    d_->ChkAll_.setEnabled(v);
}

void RYXPolicyStatus::setStretch(bool v) {
    if (v == d_->stretch_) return;
    d_->stretch_ = v;
    Resize();
    changed("Stretch");
}

Twips RYXPolicyStatus::minimumHeight() {
    // The frame's design height plus the 50 twips Resize takes off it: 1580.
    return kFrame.height + 50;
}

// The list and check box keep their places; the frame follows the control's size, never
// narrower than the list needs. A height of 50 twips or less leaves a frame of height 0. With
// Stretch the list takes the frame's height but the room "All Policies" needs under it.
void RYXPolicyStatus::Resize() {
    // A narrower control is widened to 2905, the frame made 2805 wide and the list 2445. At height
    // 2000 with Stretch, the frame is 1950 high, the 540 twips below the list leave it 1155, and
    // the check box moves down by 420 to 1605; without Stretch the list stays 735 and the box at
    // 1185.
    Twips width = site().width();
    const Twips height = site().height();
    if (width < kMinWidth) {
        site().setSize(kMinWidth, height);
        width = kMinWidth;
    }
    frame().setWidth(width - 100);
    d_->LstPolicyStatus_.setWidth(frame().width() - 360);
    frame().setHeight(std::max<Twips>(0, height - 50));
    const Twips below = kFrame.height - kList.top - kList.height;  // "All Policies" and margins
    const Twips list =
        d_->stretch_ ? std::max(kList.height, height - 50 - kList.top - below) : kList.height;
    d_->LstPolicyStatus_.setBounds(kList.left, kList.top, frame().width() - 360, list);
    d_->ChkAll_.setBounds(kCheck.left, kCheck.top + list - kList.height, kCheck.width,
                          kCheck.height);
}

RYXPolicyStatus::~RYXPolicyStatus() = default;

bool RYXPolicyStatus::Stretch() const {
    return d_->stretch_;
}

}  // namespace ryx
