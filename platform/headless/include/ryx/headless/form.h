/// \file
/// A headless host form: controls and plain widgets in one tab order, focus, the keyboard with
/// its injection queue, the user's actions, design or run mode, and records for tests.
///
/// User actions are made the way a person makes them: a click goes to a widget only when input
/// can reach it, keys go to the focused widget (KeyDown, KeyPress, KeyUp), Tab and Shift+Tab
/// move the focus along the tab order, and keys that a handler injects arrive after the key
/// being handled, in order.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ryx/common/input_router.h"
#include "ryx/common/key_notation.h"
#include "ryx/common/type_ahead.h"
#include "ryx/headless/site.h"
#include "ryx/headless/widgets.h"
#include "ryx/headless_export.h"
#include "ryx/host.h"

/// The headless platform: widgets in memory and a host form, for tests and scripted sessions.
namespace ryx::headless {

/// Makes the record source of a control's design (the agency table's).
using RecordSourceFactory = std::function<std::unique_ptr<RecordSource>(const DataSourceDesign&)>;

/// A host form in memory: its controls and plain widgets, focus, keyboard, clock and records.
class RYX_HEADLESS_EXPORT Form : public Keyboard, public Clock {
  public:
    Form();
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    /// Places a control as the designer does for a new instance: Initialize, InitProperties,
    /// then a Resize at the given size.
    /// A name that is not UTF-8 text is a TypeMismatchError: a form file could not keep it.
    template <class C>
    C& add(std::string name, Twips width = 3000, Twips height = 1800) {
        Site& s = newSite(std::move(name), width, height);
        std::unique_ptr<C> control;
        try {
            control = std::make_unique<C>(s);
        } catch (...) {
            dropLastSite();
            throw;
        }
        C& ref = *control;
        s.attach(std::move(control));
        ref.InitProperties();
        s.resizeByHost(width, height);
        return ref;
    }
    /// Places a control of a type known by name ("RYXPolicyStatus"), Initialize only; the
    /// caller goes on with InitProperties or ReadProperties. Null for an unknown type.
    HostedControl* create(std::string_view type, std::string name, Twips width = 3000,
                          Twips height = 1800);

    /// A plain text box or button of the host form itself, in the tab order after what is
    /// placed so far (to see where focus goes before and after a control).
    ///@{
    HTextBox& addTextBox(std::string name);
    HCommandButton& addButton(std::string name);
    ///@}

    /// The site of the control of that name; IndexError when the form holds none.
    Site& site(std::string_view name) const;
    /// The site of the control of that name; null when the form holds none.
    Site* findSite(std::string_view name) const;
    /// Every site, in the order the controls were placed.
    const std::vector<std::unique_ptr<Site>>& sites() const { return sites_; }
    /// The site of a control; IndexError when it is not on this form.
    Site& siteOf(const HostedControl& control) const;

    /// Design mode (the form designer) or run mode (the application).
    ///@{
    bool userMode() const { return userMode_; }
    void setUserMode(bool run) { userMode_ = run; }
    /// Whether the sites offer their controls a place to fill lists in the background: each
    /// site's SteppedFills, which runs a fill only as far as the test steps it (or a read waits
    /// for it). Off by default: every fill runs in place.
    ///@{
    bool backgroundFills() const { return backgroundFills_; }
    void setBackgroundFills(bool v) { backgroundFills_ = v; }
    ///@}
    ///@}

    /// Today's date as the clock gives it; fixed for tests, the system date otherwise.
    ///@{
    CivilDate today() const override;
    void setToday(CivilDate d) { fixedToday_ = d; }
    ///@}
    /// The time of the user's keys (type-ahead in lists); tests move it on by hand.
    ///@{
    common::TypeAhead::Clock::time_point now() const;
    void advanceClock(std::chrono::milliseconds by) { fixedNow_ = now() + by; }
    ///@}

    /// How the agency controls' record sources are made: without a factory, every read fails
    /// with a DataSourceError that says that no database engine is set up.
    ///@{
    void setRecordSourceFactory(RecordSourceFactory f) { recordSources_ = std::move(f); }
    std::unique_ptr<RecordSource> makeRecordSource(const DataSourceDesign& d) const;
    ///@}

    /// \name Focus
    ///@{
    Node* focused() const { return focused_; }  ///< the widget with the focus; null for none
    void setFocus(Node& target);  ///< as a click would; WidgetError if it cannot take focus
    /// Whether a widget can take the focus now: a tab stop that input reaches, or the surface
    /// of a control that is not locked.
    bool canTakeFocus(const Node& n) const;
    /// The host gives the focus to a control as a whole (its surface): the control's GotFocus
    /// runs and may pass the focus on to a child; if it does not, the surface keeps it and
    /// keys go to the control's surface handlers.
    void focusControl(Site& s);
    /// Tab and Shift+Tab. Focus that enters a control along the tab order reaches the control
    /// as a whole first (its GotFocus) and then the child that the tab order names, unless
    /// GotFocus passed it elsewhere. A click or a child's own focus request goes straight to
    /// the child.
    void tab();
    void shiftTab();  ///< as tab(), backwards along the tab order
    /// True while the focus moves backwards along the tab order (Shift+Tab).
    bool focusFromBehind() const { return moveStep_ < 0; }
    ///@}

    /// \name The user's actions
    /// The user's actions. Each ends by delivering the injected keys. Input goes only where it
    /// can reach: a click on a hidden, disabled or locked widget does nothing.
    ///@{
    /// A click with the left button: the focus moves to the widget if it takes it, then
    /// MouseDown, Click and MouseUp.
    void click(Node& target);
    /// A double click: as a click, with DblClick in place of Click; a text field selects its
    /// whole text.
    void doubleClick(Node& target);
    /// A click on a row of a list, which toggles the row and makes it current.
    void clickRow(HListBox& list, int32_t row);
    /// A mouse button pressed on a widget: the buttons and shift bits, and where in twips.
    void mouseDown(Node& target, int16_t button, int16_t shift, float x, float y);
    /// The mouse moved on a widget, given as to mouseDown().
    void mouseMove(Node& target, int16_t button, int16_t shift, float x, float y);
    /// A mouse button released on a widget, given as to mouseDown().
    void mouseUp(Node& target, int16_t button, int16_t shift, float x, float y);
    /// A key on the focused widget, with Shift/Ctrl/Alt bits; Alt+letter also reaches the
    /// control whose access keys hold the letter.
    void press(int16_t keyCode, int16_t shift = 0);
    /// Types each character of a UTF-8 text on the focused widget.
    void type(std::string_view text);
    /// Keys in the injection notation ("{TAB}", "+{TAB}", "15/"), as the user would type them.
    void keys(std::string_view notation);
    /// The host passes an access key to a control (Alt+letter, or Enter as an access key).
    void accessKey(Site& s, int16_t keyChar);
    /// Delivers keys injected by code outside any user action.
    void deliverInjected();
    ///@}

    /// The clipboard that Ctrl+C, Ctrl+X and Ctrl+V (Ctrl+Insert, Shift+Delete, Shift+Insert)
    /// of the text fields use. A paste types the text's first line into the focused field a
    /// character at a time, each as a KeyPress, as if the user typed it, until the field can
    /// take no more (a full mask, the maximum length).
    ///@{
    const std::string& clipboard() const { return clipboard_; }
    void setClipboard(std::string text) { clipboard_ = std::move(text); }
    ///@}

    /// The Insert key's toggle, as the key-state query reports it.
    void setInsertToggle(bool on) { insertOn_ = on; }

    /// \name Keyboard services for the controls
    ///@{
    void injectKeys(std::string_view keys) override;
    int16_t keyState(int16_t virtualKey) const override;
    int16_t upperCase(int16_t keyChar) const override;
    ///@}

    /// Records: the events raised by every control, in order.
    const std::vector<RaisedEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }                          ///< forgets them
    void record(RaisedEvent e) { events_.push_back(std::move(e)); }  ///< adds one

  private:
    friend class Site;
    // Places a site of a unique name; dropLastSite takes it off again when its control cannot
    // be made, so that no site is ever left without a control.
    Site& newSite(std::string name, Twips width, Twips height);
    void dropLastSite();
    std::vector<Node*> tabStops() const;
    void moveFocus(Node* target, bool enterControl);
    void moveFocusBy(int step);
    void deliverKey(const common::KeyStroke& k);
    void routeAccessKey(int16_t keyCode);
    bool inputReaches(const Node& n) const;
    void mouse(Node& target, Notify what, int16_t button, int16_t shift, float x, float y);

    struct Entry {
        Site* site = nullptr;
        Node* plain = nullptr;
    };
    std::vector<std::unique_ptr<Site>> sites_;
    std::unordered_map<std::string_view, Site*> siteByName_;  // keys view the sites' names
    std::vector<std::unique_ptr<Node>> plain_;
    std::vector<Entry> order_;
    Node* focused_ = nullptr;
    bool userMode_ = true;
    bool backgroundFills_ = false;
    bool insertOn_ = false;
    std::optional<CivilDate> fixedToday_;
    std::optional<common::TypeAhead::Clock::time_point> fixedNow_;
    int moveStep_ = 0;  // +1 or -1 while the focus moves along the tab order
    std::string clipboard_;
    RecordSourceFactory recordSources_;
    // The order of handlers, defaults and injected keys; Input answers its questions.
    class Input;
    std::unique_ptr<Input> input_;
    std::unique_ptr<common::InputRouter> router_;
    std::vector<RaisedEvent> events_;
};

}  // namespace ryx::headless
