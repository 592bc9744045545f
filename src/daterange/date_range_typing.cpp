#include "date_range_design.h"
#include "date_range_private.h"

#include "char_class.h"
#include "pasted_date.h"
#include "ryx/date_text.h"

namespace ryx {
using namespace daterange;
namespace {

// The repaired text of a field the clerk ended with "/": a day or month as d_ValidateDay and
// d_ValidateMonth give it, a year of two or four digits in full; "" when the field is refused.
std::string completedField(DateFieldKind kind, std::string field) {
    field.resize(kind == DateFieldKind::Year ? 4 : 2, ' ');
    switch (kind) {
        case DateFieldKind::Day:
            return ryx::d_ValidateDay(field);
        case DateFieldKind::Month:
            return ryx::d_ValidateMonth("   " + field);
        case DateFieldKind::Year: {
            const std::optional<CivilDate> day = dateOf("01/01/" + field);
            return day ? std::to_string(day->year) : std::string();
        }
    }
    return {};
}

std::string deletes(int32_t count) {
    std::string keys;
    for (int32_t i = 0; i < count; ++i)
        keys += "{DEL}";
    return keys;
}

}  // namespace

// ---- keys --------------------------------------------------------------------------------

void RYXDateRange::onDateBox(uint8_t index, Notify what, EventArgs& args) {
    if (what == kNotifyPaste) {
        pasteDate(index, args);
        return;
    }
    switch (what) {
        case Notify::KeyDown:
            relay(what, args, Variant(int16_t{index}));
            // F4 and Alt+Down open the box's calendar, as a click on its image does.
            if (opensPicker(args.KeyCode, args.Shift)) {
                if ((index == 0 ? d_->ImgCalendar0_ : d_->ImgCalendar1_).visible())
                    imageClicked(index);
            } else {
                arrowMovesFocus(args.KeyCode);
            }
            break;
        case Notify::KeyPress:
            // The digits of the clerk's own script are the digits they stand for, for the
            // host's handler as for the box.
            args.KeyAscii = shared::asAsciiDigitKey(args.KeyAscii);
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
    MaskedEdit& box = d_->MskDate(index);
    std::string text = box.text();
    ryx::d_RemovePromptChar(text);
    if (KeyAscii == '/')
        slashKey(box, text, KeyAscii);
    else if (!shared::isControlKey(KeyAscii))  // a control key acts on the whole selection
        overwriteHelp(box, text);
}

// "/" in the first or the middle field completes what the clerk typed in it before the caret
// and moves on: a day or month with its leading zero ("5/" gives 05), a year typed first with
// two digits in full ("01/" gives 2001); a day above 31, a month above 12 or a year of one or
// three digits is cleared and the "/" dropped. Old digits after the caret (a date typed over a
// filled box) take no part: ‘1/’ typed at the start of ‘15/08/2001’ gives the 1st, not the
// 15th. The retyped field arrives after the "/" itself, which the box refuses at the next
// field's first digit.
void RYXDateRange::slashKey(MaskedEdit& box, const std::string& text, int16_t& KeyAscii) {
    const int32_t caret = box.selStart();
    const auto fields = dateBoxFields(order());
    auto typedPart = [&](const DateBoxField& f) {
        return text.substr(static_cast<size_t>(f.first), static_cast<size_t>(caret - f.first));
    };
    if (caret < fields[1].first) {
        const std::string value = completedField(fields[0].kind, typedPart(fields[0]));
        inject("{HOME}" + deletes(fields[0].end));
        if (value.empty()) {
            KeyAscii = 0;
            return;
        }
        inject(value);
        box.setSelStart(fields[1].first);
    } else if (caret < fields[2].first) {
        const std::string value = completedField(fields[1].kind, typedPart(fields[1]));
        box.setSelStart(fields[1].first);
        inject(deletes(fields[1].end - fields[1].first));
        if (value.empty())
            KeyAscii = 0;
        else
            inject(value);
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
    for (const DateBoxField& field : dateBoxFields(order())) {
        if (caret == field.typingStarts || caret == field.first) {
            box.setSelLength(field.end - caret);
            return;
        }
    }
    const bool afterDigit = caret > 0 && caret <= static_cast<int32_t>(text.size()) &&
                            shared::isAsciiDigit(text[static_cast<size_t>(caret - 1)]);
    if (afterDigit) box.setSelLength(1);
}

// A date pasted as a whole in a form copied from elsewhere ("2001-05-15", "15.05.2001",
// "15 May 2001") is typed over the whole box as its eight digits: the host sees the keys and
// the rules run on leaving, as for typing. Any other text is typed as it comes.
void RYXDateRange::pasteDate(uint8_t index, EventArgs& args) {
    if (!acceptsInput() || !args.Index.isString()) return;
    const std::optional<CivilDate> date =
        readPastedDate(args.Index.toString(), d_->pastedDateNames_, order());
    if (!date) return;
    MaskedEdit& box = d_->MskDate(index);
    box.setSelStart(0);
    box.setSelLength(static_cast<int32_t>(dateMask(order()).size()));
    std::string digits = formatDate(*date, order());
    std::erase(digits, '/');
    inject(digits);
    args.KeyCode = 0;
}

void RYXDateRange::setPastedDateNames(PastedDateNames names) {
    d_->pastedDateNames_ = std::move(names);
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
    if (!enterMovesFocus(KeyAscii)) accessLetterFocuses(KeyAscii, d_->MskDate0_);
}

}  // namespace ryx
