/// \file
/// What every child widget of a control is, whatever the toolkit: its name and place in the
/// design, its enabled and visible flags as the control last set them, where its notifications
/// go, focus asked for by the control's code, and the hold on a text field's display while
/// typed text comes in. A toolkit's widget derives from it and adds what only it does.
#pragma once

#include <cstdint>
#include <string>

#include "ryx/common/input_router.h"
#include "ryx/common_export.h"
#include "ryx/widgets.h"

namespace ryx::common {

/// A child widget as every toolkit keeps it.
class RYX_COMMON_EXPORT ChildNode : public InputTarget {
  public:
    /// A widget made from its row of the design.
    explicit ChildNode(const WidgetDesign& d);
    ChildNode(const ChildNode&) = delete;
    ChildNode& operator=(const ChildNode&) = delete;

    const std::string& name() const { return name_; }  ///< its name in the design
    int16_t index() const { return index_; }           ///< -1 for a single widget, else 0 or 1
    int tabIndex() const { return tabIndex_; }         ///< its place in the tab order; -1 for none
    bool inFrame() const { return inFrame_; }          ///< inside the control's frame
    /// "RYXT(1)", "ChkAll": the name as tests and messages show it.
    std::string displayName() const;
    bool isEnabled() const { return enabled_; }  ///< as the control last set it
    bool isVisible() const { return visible_; }  ///< as the control last set it
    /// Its place and size in twips.
    ///@{
    Twips leftPos() const { return left_; }
    Twips topPos() const { return top_; }
    Twips widthSize() const { return width_; }
    Twips heightSize() const { return height_; }
    ///@}

    /// Sends a notification to the control's handler, if one is wired.
    ///@{
    void notify(Notify what, EventArgs& args) override;
    void notify(Notify what);
    ///@}

    /// Whether the widget can hold the focus at all.
    virtual bool takesFocus() const { return false; }
    /// The widget's own reaction to input, after the handler has seen it: none unless a kind
    /// of widget has one.
    ///@{
    void keyDownDefault(int16_t keyCode, int16_t shift) override {
        (void)keyCode;
        (void)shift;
    }
    void keyCharDefault(int16_t keyChar) override { (void)keyChar; }
    ///@}
    /// Typed text reports one change of a text field when it is all in.
    void holdDisplay(bool hold) override;

    /// Text fields answer these; other widgets hold no text to select.
    ///@{
    bool isTextField() const override { return false; }
    void selectAll() override {}
    std::string selectedText() const override { return {}; }
    bool takesCharacter(bool overwriting) const override {
        (void)overwriting;
        return false;
    }
    ///@}

  protected:
    /// Where notify() sends the notifications from now on.
    void storeHandler(NotifyHandler h) { handler_ = std::move(h); }
    /// A text field's text changed by input: Change now, or when the typed text is all in.
    void textChanged();
    /// Whether typed text is coming in: a toolkit that draws shows the outcome once, after.
    bool displayHeld() const { return held_ > 0; }
    /// The hold ended: a toolkit that draws shows the widget's state again.
    virtual void showHeldOutcome() {}

    /// Focus requested by the control's code: a WidgetError when the widget cannot take it
    /// now, else the toolkit moves the focus.
    void focusByCode();
    /// Whether the widget can take the focus now (shown, enabled, input reaching it).
    virtual bool canTakeFocusNow() const = 0;
    /// Moves the focus to the widget.
    virtual void takeFocus() = 0;

    /// The design and state that the read-outs above give.
    ///@{
    std::string name_;
    int16_t index_;
    int tabIndex_;
    bool inFrame_;
    bool enabled_ = true;
    bool visible_ = true;
    Twips left_, top_, width_, height_;
    ///@}

  private:
    NotifyHandler handler_;
    int held_ = 0;
    bool changedWhileHeld_ = false;
};

}  // namespace ryx::common
