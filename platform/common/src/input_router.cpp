#include "ryx/common/input_router.h"

#include <exception>

#include "ryx/common/utf8.h"

namespace ryx::common {
namespace {

constexpr int16_t kMenuKey = 93;
constexpr int16_t kF10 = 121;
constexpr int16_t kPasteKey = 'V';  // what a Paste notification carries until a handler takes it
// The longest line a handler is shown whole: a date in words is shorter. A longer line is
// shown as empty, so that a paste costs what the box takes, however long the clipboard's text.
constexpr size_t kLongestWholeLine = 64;

// The first line of a pasted text as UTF-8, as its keys would type it; empty past the limit.
std::string wholeLine(PastedKeys keys) {
    std::u32string line;
    while (const int16_t k = keys.next()) {
        if (line.size() == kLongestWholeLine) return {};
        line += static_cast<char32_t>(static_cast<uint16_t>(k));
    }
    return encodeUtf8(line);
}

}  // namespace

InputRouter::Action::Action(InputRouter& router)
    : router_(router),
      queued_(router.injected_.size()),
      taken_(router.injectedTaken_),
      exceptions_(std::uncaught_exceptions()) {}

// Left queued, the keys of an input that an exception ended would reach whatever has the
// focus at the user's next action (the typing help's "{HOME}{DEL}{DEL}01" landing in the
// host's own text box).
InputRouter::Action::~Action() {
    if (std::uncaught_exceptions() <= exceptions_) return;
    const size_t takenSince = router_.injectedTaken_ - taken_;
    const size_t earlier = queued_ > takenSince ? queued_ - takenSince : 0;
    if (router_.injected_.size() > earlier) router_.injected_.resize(earlier);
}

void InputRouter::keyDown(InputTarget& t, int16_t keyCode, int16_t shift) {
    EventArgs down;
    down.KeyCode = keyCode;
    down.Shift = shift;
    t.notify(Notify::KeyDown, down);
    if (down.KeyCode != 0 && host_.inputReaches(t) && !editCommand(t, down.KeyCode, down.Shift))
        t.keyDownDefault(down.KeyCode, down.Shift);
}

void InputRouter::keyPress(InputTarget& t, int16_t keyChar) {
    EventArgs press;
    press.KeyAscii = keyChar;
    t.notify(Notify::KeyPress, press);
    if (press.KeyAscii != 0 && host_.inputReaches(t)) t.keyCharDefault(press.KeyAscii);
}

void InputRouter::keyUp(InputTarget& t, int16_t keyCode, int16_t shift) {
    EventArgs up;
    up.KeyCode = keyCode;
    up.Shift = shift;
    t.notify(Notify::KeyUp, up);
}

// The clipboard keys and the menu keys of a text field; false for any other key or widget.
bool InputRouter::editCommand(InputTarget& t, int16_t keyCode, int16_t shift) {
    if (!t.isTextField()) return false;
    if (keyCode == kMenuKey || (keyCode == kF10 && shift == shift::Shift))
        return host_.showEditMenu(t);
    switch (common::editCommand(keyCode, shift)) {
        case EditCommand::None:
            return false;
        case EditCommand::Copy:
            copy(t, false);
            return true;
        case EditCommand::Cut:
            copy(t, true);
            return true;
        case EditCommand::Paste:
            paste(t);
            return true;
        case EditCommand::SelectAll:
            t.selectAll();
            return true;
    }
    return false;
}

void InputRouter::copy(InputTarget& t, bool cut) {
    const std::string selected = t.selectedText();
    if (selected.empty()) return;
    host_.setClipboardText(selected);
    if (cut && host_.inputReaches(t)) t.keyDownDefault(vk::Delete, 0);  // as Delete does
}

// The control sees the paste first and may enter the text as a whole; else it is typed.
void InputRouter::paste(InputTarget& t) {
    if (!host_.hasFocus(t) || !host_.inputReaches(t)) return;
    std::shared_ptr<const void> keep;
    const PastedKeys keys = host_.clipboardKeys(keep);
    EventArgs whole;
    whole.KeyCode = kPasteKey;
    whole.Index = Variant(wholeLine(keys));
    t.notify(kNotifyPaste, whole);
    if (whole.KeyCode == 0) {
        deliverInjected();
        return;
    }
    type(t, keys);
}

void InputRouter::type(InputTarget& t, PastedKeys keys) {
    struct HeldDisplay {
        InputTarget& target;
        explicit HeldDisplay(InputTarget& t) : target(t) { target.holdDisplay(true); }
        ~HeldDisplay() { target.holdDisplay(false); }
    } held(t);
    while (const int16_t keyChar = keys.next()) {
        if (!host_.hasFocus(t) || !host_.inputReaches(t) || !t.takesCharacter(host_.overwriting()))
            return;
        keyPress(t, keyChar);
        deliverInjected();
    }
}

void InputRouter::inject(std::string_view keys) {
    for (const KeyStroke& k : parseKeys(keys))
        injected_.push_back(k);
}

void InputRouter::deliverInjected() {
    Action action(*this);
    if (delivering_) return;
    delivering_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{delivering_};
    while (!injected_.empty()) {
        const KeyStroke k = injected_.front();
        injected_.pop_front();
        ++injectedTaken_;
        host_.deliverInjected(k);
    }
}

}  // namespace ryx::common
