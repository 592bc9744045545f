/// \file
/// The one way input reaches a control's child, whatever the toolkit: a key goes to the
/// control's handler as KeyDown (the handler may change or cancel it), then to the text field's
/// clipboard keys or the widget's own reaction, then as KeyPress with the character it types,
/// then to the widget's reaction to the character. Pasted, dropped and input-method text is
/// typed a character at a time the same way. The keys a control injects wait in the router's
/// queue until the input that is being handled is done; when a handler's exception ends that
/// input, the keys injected during it are dropped, so that they never reach whatever has the
/// focus next.
///
/// A toolkit translates its events into the router's calls and does what only it can (move
/// the focus, show a menu, keep the clipboard) when the router asks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "ryx/common/edit_commands.h"
#include "ryx/common/key_notation.h"
#include "ryx/common_export.h"
#include "ryx/events.h"

namespace ryx::common {

/// A child widget as the router sees it: its control's handler and its own reactions.
class RYX_COMMON_EXPORT InputTarget {
  public:
    virtual ~InputTarget() = default;
    /// Sends a notification to the control's handler, which may change the arguments.
    virtual void notify(Notify what, EventArgs& args) = 0;
    /// The widget's own reaction to a key and to a character, after the handler has seen them.
    ///@{
    virtual void keyDownDefault(int16_t keyCode, int16_t shift) = 0;
    virtual void keyCharDefault(int16_t keyChar) = 0;
    ///@}
    /// Text fields: the clipboard keys work on the selection.
    ///@{
    virtual bool isTextField() const = 0;
    virtual void selectAll() = 0;
    virtual std::string selectedText() const = 0;
    ///@}
    /// Whether a character typed now could enter the field (`overwriting`: the Insert toggle).
    virtual bool takesCharacter(bool overwriting) const = 0;
    /// While held, the field shows nothing of what its engine does; released, it shows the
    /// outcome once. Typed text holds it, so that each character costs the same however long
    /// the text grows.
    virtual void holdDisplay(bool hold) { (void)hold; }
};

/// What the router asks of the toolkit around it.
class RYX_COMMON_EXPORT InputHost {
  public:
    virtual ~InputHost() = default;
    /// Whether input may reach the target now (not locked, not in a disabled frame).
    virtual bool inputReaches(const InputTarget& t) const = 0;
    /// Whether the target holds the focus now.
    virtual bool hasFocus(const InputTarget& t) const = 0;
    /// Whether the Insert toggle is on.
    virtual bool overwriting() const = 0;
    /// The clipboard's text as keys to paste, read from the host's own storage: `keep` holds
    /// that storage until the paste ends, so that a paste costs what the box takes, not what
    /// the clipboard holds.
    virtual PastedKeys clipboardKeys(std::shared_ptr<const void>& keep) const = 0;
    /// Copies a text into the clipboard.
    virtual void setClipboardText(const std::string& text) = 0;
    /// The menu key or Shift+F10 in a text field: true when the toolkit showed its edit menu.
    virtual bool showEditMenu(InputTarget& t) = 0;
    /// Delivers one injected key to whatever has the focus now (a Tab moves the focus first).
    virtual void deliverInjected(const KeyStroke& k) = 0;
};

/// The order of the handler, the widget's reaction and the injected keys, for every input.
class RYX_COMMON_EXPORT InputRouter {
  public:
    /// A router whose questions (focus, clipboard, menus, where an injected key goes) `host`
    /// answers; the host outlives it.
    explicit InputRouter(InputHost& host) : host_(host) {}
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    /// Marks the handling of one input: when a handler's exception ends it, the keys injected
    /// during it that are still queued are dropped. Keys queued before it began stay.
    class RYX_COMMON_EXPORT Action {
      public:
        /// Opens the handling of one input on `router`.
        explicit Action(InputRouter& router);
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

      private:
        InputRouter& router_;
        size_t queued_, taken_;
        int exceptions_;
    };

    /// A key pressed on `t`: KeyDown, then the clipboard keys, the edit menu or the widget's
    /// own reaction, with whatever the handler left.
    void keyDown(InputTarget& t, int16_t keyCode, int16_t shift);
    /// The character a key types: KeyPress, then the widget's reaction to what the handler left.
    void keyPress(InputTarget& t, int16_t keyChar);
    /// A key let go on `t`.
    void keyUp(InputTarget& t, int16_t keyCode, int16_t shift);
    /// Text typed into `t` a character at a time, each a KeyPress the host sees, until the
    /// field can take no more or loses the focus; the injected keys go after each.
    void type(InputTarget& t, PastedKeys keys);
    /// A text field's clipboard commands, from its keys or its menu.
    ///@{
    void copy(InputTarget& t, bool cut);
    void paste(InputTarget& t);
    ///@}

    /// Keys a control injects, in key notation ("{HOME}{DEL}", "+{TAB}").
    void inject(std::string_view keys);
    bool pending() const { return !injected_.empty(); }  ///< whether keys wait
    /// Delivers the queued keys in order through the host; a call while they are being
    /// delivered (a key's own handling) returns at once.
    void deliverInjected();

  private:
    bool editCommand(InputTarget& t, int16_t keyCode, int16_t shift);

    InputHost& host_;
    std::deque<KeyStroke> injected_;
    size_t injectedTaken_ = 0;  // keys taken off the queue so far
    bool delivering_ = false;
};

}  // namespace ryx::common
