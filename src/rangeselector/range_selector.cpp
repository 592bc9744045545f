#include "ryx/range_selector.h"

#include <cmath>

#include "char_class.h"
#include "control_type_catalogue.h"
#include "range_selector_private.h"

namespace ryx {
namespace {

constexpr Twips kWidth = 3615;
constexpr Twips kHeight = 1200;

// The pop-up button serves one box at a time, and where it stands records which: above the
// threshold it serves the start box, below it the end box.
constexpr Twips kPopAtCreation = 250;
constexpr Twips kPopBesideStart = 255;
constexpr Twips kPopBesideEnd = 575;
constexpr Twips kPopAfterControlType = 285;
constexpr Twips kPopThreshold = 440;

constexpr Color kButtonFace = static_cast<Color>(0x8000000F);  // system colour 15

constexpr std::string_view kDesignCaption = "&Range of Items";
constexpr std::string_view kCaptionPrefix = "&Range of ";
// Three wordings of the footer: the catalogue and Caption use the first, FootNote in run
// mode the second, FootNote in the designer the third.
constexpr std::string_view kFooterPrefix = " Leave it Blank for all ";
constexpr std::string_view kRunFooterPrefix = "Leave it blank for all ";
constexpr std::string_view kDesignFooter = " Leave it Blank for all Items";

constexpr int16_t kKeyP = 80;
constexpr std::string_view kDigitKeys = "123456 7890";

// The form design of the children.
constexpr WidgetDesign kFrame{.kind = WidgetKind::Frame,
                              .name = "fraRangeSelector",
                              .left = 0,
                              .top = 0,
                              .width = 3435,
                              .height = 1215,
                              .caption = kDesignCaption,
                              .backColor = kFrameBackColor,
                              .foreColor = kTitleColor,
                              .font = kBoldFont,
                              .inFrame = false};
constexpr WidgetDesign kBox{.kind = WidgetKind::TextBox,
                            .name = "RYXT",
                            .left = 495,
                            .width = 2535,
                            .height = 285,
                            .backColor = kEntryBackColor,
                            .foreColor = kBlack,
                            .font = kFixedFont};
constexpr WidgetDesign kStartBox = [] {
    WidgetDesign d = kBox;
    d.index = 0;
    d.top = 270;
    d.tabIndex = 2;
    return d;
}();
constexpr WidgetDesign kEndBox = [] {
    WidgetDesign d = kBox;
    d.index = 1;
    d.top = 585;
    d.tabIndex = 3;
    return d;
}();
constexpr WidgetDesign kPop{.kind = WidgetKind::CommandButton,
                            .name = "cmdpop",
                            .left = 3060,
                            .top = 255,
                            .width = 285,
                            .height = 285,
                            .backColor = kButtonFace,
                            .tabIndex = 1,
                            .toolTip = "PopUp List Button (Alt +P)",
                            .picture = "popup"};
constexpr WidgetDesign kStart{.kind = WidgetKind::Label,
                              .name = "lblStart",
                              .left = 105,
                              .top = 300,
                              .width = 480,
                              .height = 270,
                              .caption = "Start",
                              .backColor = kEntryBackColor};
constexpr WidgetDesign kEnd{.kind = WidgetKind::Label,
                            .name = "lblEnd",
                            .left = 105,
                            .top = 615,
                            .width = 435,
                            .height = 225,
                            .caption = "End",
                            .backColor = kEntryBackColor};
constexpr WidgetDesign kFooter{.kind = WidgetKind::Label,
                               .name = "lblFooter",
                               .left = 525,
                               .top = 930,
                               .width = 2460,
                               .height = 195,
                               .caption = "Leave it Blank for all Items",
                               .backColor = kFrameBackColor};

std::string lowerBasicLatin(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// The 32 printable basic-Latin characters that are neither letter, digit nor blank.
bool isPunctuation(uint16_t c) {
    return (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) ||
           (c >= 123 && c <= 126);
}

}  // namespace

RYXRangeSelector::RYXRangeSelector(Container& site)
    : Control(site, kFrame, designProperties()),
      d_(std::make_unique<Private>(Private{{&site.addTextBox(kStartBox), &site.addTextBox(kEndBox)},
                                           site.addCommandButton(kPop),
                                           site.addLabel(kStart),
                                           site.addLabel(kEnd),
                                           site.addLabel(kFooter)})) {
    for (int16_t i = 0; i < 2; ++i)
        d_->RYXT_[i]->setHandler([this, i](Notify what, EventArgs& a) { onBox(i, what, a); });
    d_->cmdpop_.setHandler([this](Notify what, EventArgs&) {
        if (what == Notify::Click) popClicked();
    });
    d_->cmdpop_.setTop(kPopAtCreation);
}

// ---- colours and state -------------------------------------------------------------------

void RYXRangeSelector::setBackColor(Color c) {
    frame().setBackColor(c);
    changed("BackColor");
}

Color RYXRangeSelector::ForeColor() const {
    return d_->RYXT_[0]->backColor();
}

void RYXRangeSelector::setForeColor(Color c) {
    d_->RYXT_[0]->setBackColor(c);
    d_->RYXT_[1]->setBackColor(c);
    changed("ForeColor");
}

void RYXRangeSelector::applyEnabled(bool v) {
    frame().setEnabled(v);
    d_->lblStart_.setEnabled(v);
    d_->lblEnd_.setEnabled(v);
    d_->lblFooter_.setEnabled(v);
    d_->cmdpop_.setEnabled(v);
    d_->RYXT_[0]->setEnabled(v);
    d_->RYXT_[1]->setEnabled(v);
}

bool RYXRangeSelector::ButtonVisible() const {
    return d_->cmdpop_.visible();
}

void RYXRangeSelector::setButtonVisible(bool v) {
    d_->cmdpop_.setVisible(v);
    changed("ButtonVisible");
}

// ---- catalogue ---------------------------------------------------------------------------

void RYXRangeSelector::setControlType(std::string_view T) {
    requireUtf8(T, "ControlType");
    d_->controlType_ = T;
    const ControlTypeRow& row = controlTypeRow(T);
    if (row.textType) d_->textType_ = *row.textType;
    const std::string word(row.itemWord);
    if (!word.empty()) {
        d_->lblFooter_.setVisible(true);
        d_->lblFooter_.setCaption(std::string(kFooterPrefix) + word);
        frame().setCaption(std::string(kCaptionPrefix) + word);
    } else {
        d_->lblFooter_.setVisible(false);
        d_->lblFooter_.setCaption("");
        frame().setCaption("");
    }
    d_->cmdpop_.setVisible(true);
    // "date" leaves an empty frame; the lower-case text alone, other spellings are unknown keys.
    const bool dateLayout = T == "date";
    if (dateLayout) d_->cmdpop_.setVisible(false);
    for (TextBox* field : d_->RYXT_) {
        field->setText("");
        field->setVisible(!dateLayout);
        field->setMaxLength(row.maxLength);
    }
    d_->cmdpop_.setTop(kPopAfterControlType);
    Refresh();
}

// ---- captions ----------------------------------------------------------------------------

void RYXRangeSelector::setCaption(std::string_view V) {
    requireUtf8(V, "Caption");
    const bool design = !site().userMode();
    if (!V.empty()) {
        d_->lblFooter_.setVisible(true);
        if (d_->footNote_.empty())
            d_->lblFooter_.setCaption(std::string(kFooterPrefix) + std::string(V));
        frame().setCaption(std::string(kCaptionPrefix) + std::string(V));
    } else {
        frame().setCaption(design ? kDesignCaption : "");
    }
    if (design) changed("Caption");
    d_->caption_ = V;
}

void RYXRangeSelector::setFootNote(std::string_view V) {
    requireUtf8(V, "FootNote");
    if (site().userMode()) {
        if (!V.empty())
            d_->lblFooter_.setCaption(V);
        else
            d_->lblFooter_.setCaption(std::string(kRunFooterPrefix) +
                                      (d_->caption_.empty() ? std::string("Items") : d_->caption_));
        d_->footNote_ = V;
        return;
    }
    d_->lblFooter_.setCaption(V.empty() ? kDesignFooter : V);
    d_->footNote_ = V;
    changed("FootNote");
}

// ---- texts -------------------------------------------------------------------------------

std::string RYXRangeSelector::StartText() const {
    return d_->RYXT_[0]->text();
}

void RYXRangeSelector::setStartText(std::string_view V) {
    requireUtf8(V, "StartText");
    // The user goes on with the end of the range; a box that cannot take the focus (hidden by
    // the "date" layout, disabled) leaves the focus where it is.
    try {
        d_->RYXT_[0]->setText(V);
        d_->RYXT_[1]->setFocus();
    } catch (const Error&) {
    }
}

std::string RYXRangeSelector::EndText() const {
    return d_->RYXT_[1]->text();
}

// The end may not lie below the start. Policy numbers and plans compare as numbers, so that
// 1000 follows 900; other items compare character code by character code. An empty end
// leaves the range open at that side and is always taken.
void RYXRangeSelector::setEndText(std::string_view V) {
    requireUtf8(V, "EndText");
    if (takesEnd(d_->controlType_, d_->RYXT_[0]->text(), V)) d_->RYXT_[1]->setText(V);
}

bool RYXRangeSelector::takesEnd(std::string_view controlType, std::string_view start,
                                std::string_view end) {
    if (end.empty() || start.empty()) return true;
    if (comparesAsNumbers(controlType)) return leadingNumber(end) >= leadingNumber(start);
    return start <= end;  // char_traits<char> compares bytes unsigned
}

bool RYXRangeSelector::comparesAsNumbers() const {
    return comparesAsNumbers(d_->controlType_);
}

bool RYXRangeSelector::comparesAsNumbers(std::string_view controlType) {
    const std::string kind = lowerBasicLatin(controlType);
    return kind == "policyno" || kind == "plan";
}

std::string_view RYXRangeSelector::itemWord() const {
    return controlTypeRow(d_->controlType_).itemWord;
}

TextBox& RYXRangeSelector::boxAt(const Variant& Index, std::string_view member) const {
    if (Index.isEmpty() || Index.isNumeric()) {
        const double i = std::nearbyint(Index.toDouble());
        if (i == 0) return *d_->RYXT_[0];
        if (i == 1) return *d_->RYXT_[1];
    }
    throw IndexError(std::string(member) + ": Index " + Index.describe() +
                     " names no box (0 is the start, 1 the end)");
}

Variant RYXRangeSelector::Sellength(const Variant& Index) const {
    return Variant(boxAt(Index, "Sellength").selLength());
}

void RYXRangeSelector::setSellength(const Variant& Index, const Variant& v) {
    boxAt(Index, "Sellength").setSelLength(v.toInt32());
}

Variant RYXRangeSelector::SelStart(const Variant& Index) const {
    return Variant(boxAt(Index, "SelStart").selStart());
}

void RYXRangeSelector::setSelStart(const Variant& Index, const Variant& v) {
    boxAt(Index, "SelStart").setSelStart(v.toInt32());
}

Variant RYXRangeSelector::MaxLength() const {
    return Variant(d_->RYXT_[0]->maxLength());
}

void RYXRangeSelector::setMaxLength(const Variant& v) {
    if (!v.isNumeric()) return;
    const int32_t length = v.toInt32();
    d_->RYXT_[0]->setMaxLength(length);
    d_->RYXT_[1]->setMaxLength(length);
    changed("MaxLength");
}

void RYXRangeSelector::setTextType(RYXRgSelTxtType v) {
    d_->textType_ = v;
    changed("TextType");
}

// ---- widget handlers ---------------------------------------------------------------------

void RYXRangeSelector::popClicked() {
    if (!acceptsInput()) return;
    const int16_t served = d_->cmdpop_.top() < kPopThreshold ? 0 : 1;
    EventArgs args;
    args.Index = Variant(served);
    raise(EventId::ButtonClick, args);
}

// The digits of another script ("١٢٣") are the digits they stand for in boxes of codes and
// numbers; boxes of the host's own keys take every key as it is.
void RYXRangeSelector::filterKey(int16_t& KeyAscii) const {
    if (d_->textType_ == RYXANUAlphaNumeric || d_->textType_ == RYXANDigits)
        KeyAscii = shared::asAsciiDigitKey(KeyAscii);
    const auto c = static_cast<uint16_t>(KeyAscii);
    switch (d_->textType_) {
        case RYXANUAlphaNumeric:
            KeyAscii = isPunctuation(c) ? int16_t{0} : site().keyboard().upperCase(KeyAscii);
            break;
        case RYXANDigits:
            // Backspace is no digit either: in these boxes only Delete removes a character.
            if (c > 0x7F || kDigitKeys.find(static_cast<char>(c)) == std::string_view::npos)
                KeyAscii = 0;
            break;
        default:
            break;  // RYXANUserKeys and any other value keep every key
    }
}

// The host sees the key as the control leaves it: after the overwrite selection, the Enter
// and the filter, so a host handler may still put back a key the filter dropped.
void RYXRangeSelector::boxKeyPress(int16_t index, EventArgs& args) {
    TextBox& field = *d_->RYXT_[index];
    // With the Insert toggle on, a typed character replaces the one after the caret. Backspace
    // and the other control keys keep their own meaning.
    if (!shared::isControlKey(args.KeyAscii) && site().keyboard().keyState(vk::Insert) != 0 &&
        field.selLength() == 0)
        field.setSelLength(1);
    if (!enterMovesFocus(args.KeyAscii)) filterKey(args.KeyAscii);
    relay(Notify::KeyPress, args, Variant(index));
}

void RYXRangeSelector::boxKeyDown(int16_t index, EventArgs& args) {
    relay(Notify::KeyDown, args, Variant(index));
    if ((args.Shift & shift::Alt) && args.KeyCode == kKeyP) popClicked();
    if (opensPicker(args.KeyCode, args.Shift))
        popClicked();
    else
        arrowMovesFocus(args.KeyCode);
}

void RYXRangeSelector::onBox(int16_t index, Notify what, EventArgs& args) {
    switch (what) {
        case Notify::Click:
        case Notify::DblClick:
            if (acceptsInput()) relay(what, args, Variant(index));
            break;
        case Notify::KeyDown:
            boxKeyDown(index, args);
            break;
        case Notify::KeyPress:
            boxKeyPress(index, args);
            break;
        case Notify::GotFocus:
            d_->cmdpop_.setTop(index == 0 ? kPopBesideStart : kPopBesideEnd);
            break;
        case Notify::LostFocus:
            break;
        default:
            relay(what, args, Variant(index));  // key up and mouse events
            break;
    }
}

// ---- surface -----------------------------------------------------------------------------

// The focus goes to the start box, or to the end box when it comes back from the next control
// (Shift+Tab, or Up in it), so that Shift+Tab walks the boxes backwards.
void RYXRangeSelector::GotFocus() {
    if (!acceptsInput()) return;
    try {
        d_->RYXT_[site().focusFromBehind() ? 1 : 0]->setFocus();
    } catch (const WidgetError&) {
        // The box is hidden or disabled: the focus stays where it is.
    }
}

void RYXRangeSelector::SurfaceEvent(Notify what, EventArgs& args) {
    if (what == Notify::KeyPress && args.KeyAscii == vk::Return) inject("{TAB}");
}

std::string RYXRangeSelector::accessKeys() const {
    return accessLetters(frame().caption());
}

void RYXRangeSelector::AccessKeyPress(int16_t& KeyAscii) {
    if (KeyAscii != vk::Return) {
        accessLetterFocuses(KeyAscii, *d_->RYXT_[0]);
        return;
    }
    inject("{tab}");
    KeyAscii = 0;
}

void RYXRangeSelector::Resize() {
    site().setSize(kWidth, kHeight);
}

RYXRangeSelector::~RYXRangeSelector() = default;

const std::string& RYXRangeSelector::ControlType() const {
    return d_->controlType_;
}

const std::string& RYXRangeSelector::FootNote() const {
    return d_->footNote_;
}

const std::string& RYXRangeSelector::Caption() const {
    return d_->caption_;
}

RYXRgSelTxtType RYXRangeSelector::TextType() const {
    return d_->textType_;
}

}  // namespace ryx
