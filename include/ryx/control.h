/// \file
/// What the four controls share: the enabled and locked flags, the relay of child events to
/// the host, keyboard navigation by key injection, re-entrancy guards and the loading of
/// saved properties key by key.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ryx/core_export.h"
#include "ryx/errors.h"
#include "ryx/host.h"
#include "ryx/property_bag.h"
#include "ryx/property_table.h"

namespace ryx {

/// Holds a guard flag set for the life of a scope. The flag is cleared on every way out,
/// an exception from a widget or from the host's event handler included, so a control can
/// never be left frozen by a guard that stayed set.
class RYX_CORE_EXPORT GuardScope {
  public:
    /// Sets `flag` until the scope ends.
    explicit GuardScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~GuardScope() { flag_ = false; }
    GuardScope(const GuardScope&) = delete;
    GuardScope& operator=(const GuardScope&) = delete;

  private:
    bool& flag_;
};

/// Reads saved properties one key at a time. A value that cannot be read or applied (a null,
/// an array, a value of another kind than the property's, a number out of range) counts as no
/// value: the property gets what loading gives without the key, and loading goes on with the
/// next key.
class RYX_CORE_EXPORT PropertyLoader {
  public:
    /// Reads from `bag`, which must outlive the loader.
    explicit PropertyLoader(const PropertyBag& bag) : bag_(bag) {}

    /// Calls apply with the whole number saved under key, or with def. Only a number without a
    /// fraction counts: a text ("7"), a Boolean, 7.5 or a number beyond 32 bits is no value.
    template <class Apply>
    void number(std::string_view name, const Variant& def, Apply&& apply) {
        key(name, def, [&](const Variant& v) { apply(wholeNumber(v)); });
    }
    /// Calls apply with the flag saved under key, or with def: True or False, or a whole number
    /// (non-zero is true, as -1 is). A text ("True") or a fraction is no value.
    template <class Apply>
    void flag(std::string_view name, const Variant& def, Apply&& apply) {
        key(name, def, [&](const Variant& v) { apply(flagOf(v)); });
    }
    /// Calls apply with the text saved under key, or with def; a number or a Boolean is no value.
    template <class Apply>
    void text(std::string_view name, const Variant& def, Apply&& apply) {
        key(name, def, [&](const Variant& v) { apply(textOf(v)); });
    }

    /// Calls apply with the value saved under key, or def when the form has none or its value
    /// fails.
    template <class Apply>
    void key(std::string_view name, const Variant& def, Apply&& apply) {
        try {
            apply(bag_.readProperty(name, def));
            return;
        } catch (const Error&) {
        }
        try {
            apply(def);
        } catch (const Error&) {
        }
    }

    /// A loading step that reads no key.
    template <class Step>
    void step(Step&& run) {
        try {
            run();
        } catch (const Error&) {
        }
    }

  private:
    // The saved value as the kind of the property; TypeMismatchError or OverflowError naming the
    // value when it is of another kind or out of range.
    static int32_t wholeNumber(const Variant& v);
    static bool flagOf(const Variant& v);
    static std::string textOf(const Variant& v);

    const PropertyBag& bag_;
};

/// The event raised for a child notification of the same name (none for focus changes).
RYX_CORE_EXPORT bool eventFor(Notify what, EventId& id);

/// Where the first byte of `text` lies that is not part of well-formed UTF-8, or npos.
RYX_CORE_EXPORT size_t invalidUtf8At(std::string_view text);
/// Texts are kept exactly as they are set, through a save and a reload included: a text that is
/// not well-formed UTF-8 cannot be, so it is refused with a TypeMismatchError naming `what` and
/// the first bad byte, never quietly changed.
RYX_CORE_EXPORT void requireUtf8(std::string_view text, std::string_view what);

/// The base of the four controls: the Enabled and Locked properties, the frame's title and
/// back colours, Refresh, and what each control needs of its container, wrapped for its own use.
class RYX_CORE_EXPORT Control : public HostedControl {
  public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    ~Control() override;

    /// Enabled: the control's widgets take input and are not greyed.
    bool Enabled() const;
    /// Stores the flag and sets the enabled state of the frame and of the children that the
    /// control lists; notifies "Enabled".
    void setEnabled(bool v);

    /// Locked: the surface and everything in it take no input, while nothing is greyed.
    bool Locked() const;
    /// Stores the flag and stops or restores the input to the surface; notifies "Locked".
    void setLocked(bool v);

    /// FollowFont: the control's text follows the application's font and its layout grows with
    /// it; off, the text keeps the design's 8.25 points and the layout its design sizes.
    bool FollowFont() const;
    /// Stores the flag; notifies "FollowFont", on which the host scales the control.
    void setFollowFont(bool v);

    /// TitleColor: the colour of the frame's caption.
    Color TitleColor() const;
    /// Sets the frame caption's colour; notifies "TitleColor".
    void setTitleColor(Color c);
    /// BackColor: the frame's background.
    Color BackColor() const;

    /// Repaints the control surface at once.
    void Refresh();

    /// The letter that "&" marks in a frame caption, in both cases ("&Date Range" gives "dD";
    /// "&&" is a plain "&"); empty when none is marked.
    static std::string accessLetters(std::string_view caption);

  protected:
    /// A control of the container `site`, which outlives it, in a frame of `frameDesign` that
    /// the container adds first; `design` is the control's property table (designProperties()),
    /// whose names the change notifications use.
    Control(Container& site, const WidgetDesign& frameDesign,
            const std::vector<PropertyInfo>& design);

    /// The enabled state as each control paints it on its children.
    virtual void applyEnabled(bool v) = 0;

    Container& site() const;  ///< the container of the control
    Frame& frame() const;     ///< the frame around the control's children
    /// Whether the user's input counts: enabled and not locked.
    bool acceptsInput() const;

    /// CrystalStyle, for the controls that offer it: the criterion is read as a report-engine
    /// formula (True) or as plain text (False).
    bool CrystalStyle() const;
    /// Stores the syntax; notifies "CrystalStyle".
    void setCrystalStyle(bool v);

    /// Tells the container that a property changed.
    void notifyChanged(std::string_view name);
    /// Announces a change of a design property under the name the control's table gives.
    void changed(std::string_view name);
    /// Raises an event to the host with arguments.
    void raise(EventId id, EventArgs& args);
    /// Raises an event to the host with no arguments.
    void raise(EventId id);
    /// Raises the control event of the same name as the child's notification, with the given
    /// index (Empty for a control whose relayed child is single).
    void relay(Notify what, EventArgs& args, const Variant& index = Variant());
    /// Queues keys on the host's keyboard (Keyboard::injectKeys).
    void inject(std::string_view keys);

    /// Enter in an entry widget or check box: Tab to the next control, and the widget never
    /// sees the Enter. Returns true when the key was an Enter.
    bool enterMovesFocus(int16_t& KeyAscii);
    /// Up arrow: Shift+Tab; Down arrow: Tab. The key code is left as it is.
    void arrowMovesFocus(int16_t KeyCode);
    /// F4, or Alt with the Down arrow: the keys that open the list or calendar beside a box.
    static bool opensPicker(int16_t KeyCode, int16_t Shift) {
        return (KeyCode == vk::F4 && Shift == 0) || (KeyCode == vk::Down && Shift == shift::Alt);
    }
    /// The access letter of the frame caption puts the focus into the control's first box, while
    /// the control takes input; the character goes no further. Other characters are left alone.
    template <class W>
    void accessLetterFocuses(int16_t& KeyAscii, W& firstBox) {
        const std::string letters = accessKeys();
        if (KeyAscii <= 0 || KeyAscii > 127 ||
            letters.find(static_cast<char>(KeyAscii)) == std::string::npos)
            return;
        KeyAscii = 0;
        if (!acceptsInput()) return;
        try {
            firstBox.setFocus();
        } catch (const WidgetError&) {
            // A box the host hid or disabled keeps the focus where it is.
        }
    }

  private:
    struct Private;
    std::unique_ptr<Private> base_;
};

}  // namespace ryx
