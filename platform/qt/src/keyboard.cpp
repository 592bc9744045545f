/*
 * Translates between the project's key codes and Qt's key events, in both directions. injectKeys
 * queues keys in the input router and delivers them later from one zero-delay timer, or at once
 * through flush. sendToFocus turns a stroke into a Qt press and release for the focused widget.
 * virtualKeyOf, shiftBitsOf and keyCharOf read a Qt key event back into a code, shift bits and a
 * typed character. The Insert toggle is one flag shared by every keyboard in the process.
 */
#include "ryx/qt/keyboard.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "ryx/events.h"

namespace ryx::qt {
namespace {

struct KeyMap {
    int16_t vk;
    int qt;
};
constexpr KeyMap kNamedKeys[] = {
    {vk::Back, Qt::Key_Backspace}, {vk::Tab, Qt::Key_Tab},         {vk::Return, Qt::Key_Return},
    {vk::Escape, Qt::Key_Escape},  {vk::Space, Qt::Key_Space},     {33, Qt::Key_PageUp},
    {34, Qt::Key_PageDown},        {vk::End, Qt::Key_End},         {vk::Home, Qt::Key_Home},
    {vk::Left, Qt::Key_Left},      {vk::Up, Qt::Key_Up},           {vk::Right, Qt::Key_Right},
    {vk::Down, Qt::Key_Down},      {vk::Insert, Qt::Key_Insert},   {vk::Delete, Qt::Key_Delete},
    {vk::Shift, Qt::Key_Shift},    {vk::Control, Qt::Key_Control}, {vk::Menu, Qt::Key_Alt},
};

// The numeric keypad's keys have codes of their own.
int16_t keypadKey(int key) {
    // Keypad digits count up from 96: keypad 5 gives 96 + 5 = 101. An unlisted key gives 0, and
    // virtualKeyOf then falls through to the ordinary mapping.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<int16_t>(96 + key - Qt::Key_0);
    switch (key) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
            return 110;
        case Qt::Key_Slash:
            return vk::Divide;
        case Qt::Key_Enter:
            return vk::Return;
        default:
            return 0;
    }
}

int qtKeyOf(const common::KeyStroke& k) {
    // Shift+Tab becomes Key_Backtab, as Qt reports it itself. It is checked before the table,
    // which would give plain Key_Tab.
    if (k.keyCode == vk::Tab && (k.shift & shift::Shift)) return Qt::Key_Backtab;
    for (const KeyMap& m : kNamedKeys)
        if (m.vk == k.keyCode) return m.qt;
    if ((k.keyCode >= '0' && k.keyCode <= '9') || (k.keyCode >= 'A' && k.keyCode <= 'Z'))
        return k.keyCode;
    // Any other printable character uses its upper-case code, as Qt numbers letter keys. A keyChar
    // of 32 or less with no table entry gives Key_unknown.
    if (k.keyChar > 32) return QChar(static_cast<char16_t>(k.keyChar)).toUpper().unicode();
    return Qt::Key_unknown;
}

Qt::KeyboardModifiers modifiersOf(int16_t shift) {
    Qt::KeyboardModifiers m;
    if (shift & shift::Shift) m |= Qt::ShiftModifier;
    if (shift & shift::Ctrl) m |= Qt::ControlModifier;
    if (shift & shift::Alt) m |= Qt::AltModifier;
    return m;
}

// The Insert toggle is the user's, one for the application.
bool insertOn = false;

}  // namespace

struct QtKeyboard::Private {
    QObject* owner;
    common::InputRouter& router;
    bool scheduled = false;
};

QtKeyboard::QtKeyboard(QObject* owner, common::InputRouter& router)
    : d(std::make_unique<Private>(Private{owner, router})) {}

QtKeyboard::~QtKeyboard() = default;

void QtKeyboard::injectKeys(std::string_view keys) {
    d->router.inject(keys);
    // Several injections before the event loop runs share one timer. The flag is cleared before
    // flushing, so keys injected during delivery schedule a new timer.
    if (d->scheduled) return;
    d->scheduled = true;
    QTimer::singleShot(0, d->owner, [this] {
        d->scheduled = false;
        flush();
    });
}

void QtKeyboard::flush() {
    d->router.deliverInjected();
}

bool QtKeyboard::pending() const {
    return d->router.pending();
}

void QtKeyboard::insertPressed() {
    insertOn = !insertOn;
}

void QtKeyboard::setInsertToggle(bool on) {
    insertOn = on;
}

void QtKeyboard::sendToFocus(const common::KeyStroke& k) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    const QString text = k.keyChar ? QString(QChar(static_cast<char16_t>(k.keyChar))) : QString();
    QKeyEvent press(QEvent::KeyPress, qtKeyOf(k), modifiersOf(k.shift), text);
    QApplication::sendEvent(target, &press);
    // The press may move the focus, with a Tab for example. The release therefore goes to
    // whichever widget has the focus afterwards, and is skipped if none has it.
    QWidget* now = QApplication::focusWidget();
    QKeyEvent release(QEvent::KeyRelease, qtKeyOf(k), modifiersOf(k.shift), text);
    if (now) QApplication::sendEvent(now, &release);
}

int16_t QtKeyboard::keyState(int16_t virtualKey) const {
    if (virtualKey == vk::Insert) return insertOn ? 1 : 0;
    return 0;
}

int16_t QtKeyboard::upperCase(int16_t keyChar) const {
    const QChar c(static_cast<char16_t>(keyChar));
    return static_cast<int16_t>(c.toUpper().unicode());
}

int16_t virtualKeyOf(const QKeyEvent& e) {
    const int key = e.key();
    // Keypad keys are checked first so that keypad digits and operators get their own codes rather
    // than the main keyboard's.
    if (e.modifiers() & Qt::KeypadModifier)
        if (int16_t k = keypadKey(key)) return k;
    if (key == Qt::Key_Backtab) return vk::Tab;
    if (key == Qt::Key_Enter) return vk::Return;
    if (key == Qt::Key_Menu) return 93;  // the context-menu key: a text field's menu
    for (const KeyMap& m : kNamedKeys)
        if (m.qt == key) return m.vk;
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<int16_t>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<int16_t>(112 + key - Qt::Key_F1);
    const QString text = e.text();
    // Anything not named falls back to the key that types the event's character. If that fails, it
    // falls back to the stroke for a printable ASCII key code. Otherwise the result is 0.
    if (text.size() == 1) return common::strokeForChar(text.at(0).unicode()).keyCode;
    if (key > 32 && key < 127) return common::strokeForChar(static_cast<char32_t>(key)).keyCode;
    return 0;
}

int16_t shiftBitsOf(Qt::KeyboardModifiers m) {
    int16_t bits = 0;
    if (m & Qt::ShiftModifier) bits |= shift::Shift;
    if (m & Qt::ControlModifier) bits |= shift::Ctrl;
    if (m & Qt::AltModifier) bits |= shift::Alt;
    return bits;
}

int16_t keyCharOf(const QKeyEvent& e) {
    // Alt combinations and Tab type no character, which leaves them to act as commands or focus
    // moves.
    if (e.modifiers() & Qt::AltModifier) return 0;
    const int key = e.key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return vk::Return;
    if (key == Qt::Key_Backspace) return vk::Back;
    if (key == Qt::Key_Escape) return vk::Escape;
    const QString text = e.text();
    // Example: Ctrl+C with empty text gives Key_C - Key_A + 1 = 3.
    if (text.size() != 1) {
        // Ctrl+letter types its control character even where the platform gives no text.
        if ((e.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
            return static_cast<int16_t>(key - Qt::Key_A + 1);
        return 0;
    }
    return static_cast<int16_t>(text.at(0).unicode());
}

}  // namespace ryx::qt
