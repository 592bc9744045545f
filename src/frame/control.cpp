/*
 * Turns the values a form file holds into the whole numbers, flags and texts properties take, maps
 * child-widget notifications to host events, and checks texts for UTF-8. Control keeps its state
 * in a Private built at construction, bound to the container, the frame it adds there and the
 * property table. Setters store their value and announce the change through the container. Events,
 * key injection and repainting also go through the container.
 */
#include "ryx/control.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "property_table.h"
#include "utf8_char.h"

namespace ryx {

// A form file says what kind each value is: a property takes values of its own kind, whole
// numbers standing for Booleans as the host saves them (-1 and 0) included. Anything else would
// be a guess at what the writer meant, and a guess is no value.
int32_t PropertyLoader::wholeNumber(const Variant& v) {
    switch (v.type()) {
        case Variant::Type::Integer:
        case Variant::Type::Long:
            return v.toInt32();
        // A Double counts only when whole and within 32 bits: 3.0 gives 3, 2.5 a type mismatch,
        // 3e9 an overflow.
        case Variant::Type::Double: {
            const double d = v.toDouble();
            if (d != std::trunc(d))
                throw TypeMismatchError(v.describe() + " is not a whole number");
            // The negated test sends infinities to OverflowError; a NaN never gets here, as it
            // never equals its truncation.
            if (!(d >= std::numeric_limits<int32_t>::min() &&
                  d <= std::numeric_limits<int32_t>::max()))
                throw OverflowError(v.describe() + " does not fit in 32 bits");
            return static_cast<int32_t>(d);
        }
        default:
            throw TypeMismatchError(v.describe() + " where a whole number belongs");
    }
}

// A Boolean is taken as it is; any other value must be a whole number, nonzero meaning True, so
// the saved -1 gives True and 0 False.
bool PropertyLoader::flagOf(const Variant& v) {
    if (v.type() == Variant::Type::Boolean) return v.toBool();
    try {
        return wholeNumber(v) != 0;
    } catch (const Error&) {
        throw TypeMismatchError(v.describe() + " where True or False belongs");
    }
}

std::string PropertyLoader::textOf(const Variant& v) {
    if (!v.isString()) throw TypeMismatchError(v.describe() + " where a text belongs");
    return v.toString();
}

// Only click, key and mouse notifications have an event; for focus and change ones it returns
// false and leaves id as it was.
bool eventFor(Notify what, EventId& id) {
    switch (what) {
        case Notify::Click:
            id = EventId::Click;
            return true;
        case Notify::DblClick:
            id = EventId::DblClick;
            return true;
        case Notify::KeyDown:
            id = EventId::KeyDown;
            return true;
        case Notify::KeyPress:
            id = EventId::KeyPress;
            return true;
        case Notify::KeyUp:
            id = EventId::KeyUp;
            return true;
        case Notify::MouseDown:
            id = EventId::MouseDown;
            return true;
        case Notify::MouseMove:
            id = EventId::MouseMove;
            return true;
        case Notify::MouseUp:
            id = EventId::MouseUp;
            return true;
        case Notify::GotFocus:
        case Notify::LostFocus:
        case Notify::Change:
            return false;
    }
    return false;
}

// Gives the offset of the first byte utf8CharAt reads as length 0, or npos when every byte belongs
// to a character, empty text included.
size_t invalidUtf8At(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = shared::utf8CharAt(text, i).length;
        if (length == 0) return i;
        i += length;
    }
    return std::string_view::npos;
}

void requireUtf8(std::string_view text, std::string_view what) {
    const size_t at = invalidUtf8At(text);
    if (at == std::string_view::npos) return;
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[at]));
    throw TypeMismatchError(std::string(what) + " is not UTF-8 text: byte " + byte + " at offset " +
                            std::to_string(at) + " starts no character");
}

// The state every control keeps: its container, its frame, the flags the base offers and the
// property table whose names the change notifications take.
struct Control::Private {
    Container& site;
    Frame& frame;
    // Held by reference, so the table passed to the constructor must outlive the control.
    const std::vector<PropertyInfo>& design;
    bool enabled = true;
    bool locked = false;
    bool followFont = false;
    bool crystal = true;
};

Control::Control(Container& site, const WidgetDesign& frameDesign,
                 const std::vector<PropertyInfo>& design)
    : base_(std::make_unique<Private>(Private{site, site.addFrame(frameDesign), design})) {}

Control::~Control() = default;

bool Control::Enabled() const {
    return base_->enabled;
}

void Control::setEnabled(bool v) {
    base_->enabled = v;
    applyEnabled(v);
    // Announced on every call, even when the value is unchanged, and under this fixed name rather
    // than through the table.
    notifyChanged("Enabled");
}

bool Control::Locked() const {
    return base_->locked;
}

void Control::setLocked(bool v) {
    base_->locked = v;
    // Locking turns off the container's surface, not the child widgets; acceptsInput also tests
    // the flag.
    base_->site.setSurfaceEnabled(!v);
    notifyChanged("Locked");
}

bool Control::FollowFont() const {
    return base_->followFont;
}

void Control::setFollowFont(bool v) {
    // Unlike the other setters, an unchanged value neither stores nor announces anything.
    if (v == base_->followFont) return;
    base_->followFont = v;
    notifyChanged("FollowFont");
}

Color Control::TitleColor() const {
    return base_->frame.foreColor();
}

void Control::setTitleColor(Color c) {
    base_->frame.setForeColor(c);
    changed("TitleColor");
}

Color Control::BackColor() const {
    return base_->frame.backColor();
}

bool Control::CrystalStyle() const {
    return base_->crystal;
}

void Control::setCrystalStyle(bool v) {
    base_->crystal = v;
    changed("CrystalStyle");
}

void Control::Refresh() {
    base_->site.repaint();
}

Container& Control::site() const {
    return base_->site;
}

Frame& Control::frame() const {
    return base_->frame;
}

bool Control::acceptsInput() const {
    return base_->enabled && !base_->locked;
}

void Control::notifyChanged(std::string_view name) {
    base_->site.propertyChanged(name);
}

void Control::changed(std::string_view name) {
    notifyChanged(notifiedName(base_->design, name));
}

void Control::raise(EventId id, EventArgs& args) {
    base_->site.raiseEvent(id, args);
}

void Control::raise(EventId id) {
    EventArgs args;
    base_->site.raiseEvent(id, args);
}

void Control::inject(std::string_view keys) {
    base_->site.keyboard().injectKeys(keys);
}

// Takes the first '&' that is not doubled and gives the letter after it in lower then upper case,
// a digit alone, or nothing for any other character: "&Types" gives "tT", "A&&B" nothing, and a
// trailing '&' is ignored.
std::string Control::accessLetters(std::string_view caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        const char c = caption[i + 1];
        if (c == '&') {
            ++i;
            continue;
        }
        if (c >= 'a' && c <= 'z') return {c, static_cast<char>(c - 'a' + 'A')};
        if (c >= 'A' && c <= 'Z') return {static_cast<char>(c - 'A' + 'a'), c};
        if (c >= '0' && c <= '9') return {c};
        return {};
    }
    return {};
}

void Control::relay(Notify what, EventArgs& args, const Variant& index) {
    EventId id;
    // Notifications with no event are dropped; the rest carry the given index to the host.
    if (!eventFor(what, id)) return;
    args.Index = index;
    raise(id, args);
}

// Enter becomes a Tab keystroke and KeyAscii is set to 0 through the reference; any other key
// returns false untouched.
bool Control::enterMovesFocus(int16_t& KeyAscii) {
    if (KeyAscii != vk::Return) return false;
    inject("{TAB}");
    KeyAscii = 0;
    return true;
}

void Control::arrowMovesFocus(int16_t KeyCode) {
    if (KeyCode == vk::Up) inject("+{TAB}");
    if (KeyCode == vk::Down) inject("{TAB}");
}

}  // namespace ryx
