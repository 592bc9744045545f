/// \file
/// The headless widgets: in-memory models of the host's standard widgets with the behaviour
/// the controls rely on, plus read-outs (enabled, visible, colours, repaints) for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ryx/common/input_router.h"
#include "ryx/common/line_edit.h"
#include "ryx/common/list_rows.h"
#include "ryx/common/masked_text.h"
#include "ryx/common/type_ahead.h"
#include "ryx/headless_export.h"
#include "ryx/host.h"

namespace ryx::headless {

class Site;

/// What the form knows of every widget, whatever its kind: where it is, whether it takes
/// input and focus, and where its notifications go.
class RYX_HEADLESS_EXPORT Node : public common::InputTarget {
  public:
    /// A widget of `site` (null for the form's own) made from its row of the design.
    Node(Site* site, const WidgetDesign& d);
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }  ///< its name in the design
    int16_t index() const { return index_; }           ///< -1 for a single widget, else 0 or 1
    WidgetKind kind() const { return kind_; }          ///< what it is
    Site* site() const { return site_; }               ///< null for a widget of the form itself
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
    int repaints() const { return repaints_; }  ///< how many times it was repainted

    /// Sends a notification to the control's handler, if one is wired.
    ///@{
    void notify(Notify what, EventArgs& args) override;
    void notify(Notify what);
    ///@}

    /// Whether the widget can hold the focus at all.
    virtual bool takesFocus() const { return false; }
    /// The widget's own reaction to input, after the handler has seen it.
    ///@{
    void keyDownDefault(int16_t keyCode, int16_t shift) override {
        (void)keyCode;
        (void)shift;
    }
    void keyCharDefault(int16_t keyChar) override { (void)keyChar; }
    virtual void clickDefault() { notify(Notify::Click); }
    /// Typed text reports one change of a text field when it is all in.
    void holdDisplay(bool hold) override;
    ///@}

    /// Text fields: the whole text is selected when the keyboard brings the focus in or a double
    /// click lands on it; the clipboard keys work on the selection.
    ///@{
    bool isTextField() const override { return false; }
    void selectAll() override {}
    std::string selectedText() const override { return {}; }
    /// Whether a character typed now could enter the field (its editing engine's answer;
    /// `overwriting` while the Insert toggle is on): a paste stops once it cannot.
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
    /// Focus requested by the control's code: a WidgetError when the widget cannot take it.
    void focusByCode();

    /// The design and state that the read-outs above give.
    ///@{
    Site* site_;
    std::string name_;
    int16_t index_;
    WidgetKind kind_;
    int tabIndex_;
    bool inFrame_;
    bool enabled_ = true;
    bool visible_ = true;
    Twips left_, top_, width_, height_;
    int repaints_ = 0;
    ///@}

  private:
    NotifyHandler handler_;
    int held_ = 0;
    bool changedWhileHeld_ = false;
};

/// A headless widget that implements the platform interface `Interface` (ryx::Frame, ...).
template <class Interface>
class RYX_HEADLESS_EXPORT WidgetOf : public Interface, public Node {
  public:
    using Node::Node;
    /// Where the widget's notifications go from now on.
    void setHandler(NotifyHandler h) override { storeHandler(std::move(h)); }
    /// Moves and sizes the widget.
    void setBounds(Twips left, Twips top, Twips width, Twips height) override {
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
    }
};

/// The frame of a headless control.
class RYX_HEADLESS_EXPORT HFrame : public WidgetOf<ryx::Frame> {
  public:
    /// A widget of `site` made from its row of the design.
    HFrame(Site* site, const WidgetDesign& d);
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view text) override { caption_ = text; }
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override { back_ = c; }
    Color foreColor() const override { return fore_; }
    void setForeColor(Color c) override { fore_ = c; }
    void setEnabled(bool v) override { enabled_ = v; }
    Twips width() const override { return width_; }
    void setWidth(Twips w) override { width_ = w; }
    void setHeight(Twips h) override { height_ = h; }

  private:
    std::string caption_;
    Color back_, fore_;
};

/// A headless label.
class RYX_HEADLESS_EXPORT HLabel : public WidgetOf<ryx::Label> {
  public:
    /// A widget of `site` made from its row of the design.
    HLabel(Site* site, const WidgetDesign& d);
    std::string caption() const override { return caption_; }
    void setCaption(std::string_view text) override { caption_ = text; }
    void setEnabled(bool v) override { enabled_ = v; }
    void setVisible(bool v) override { visible_ = v; }
    Color backColor() const { return back_; }  ///< the background of the design

  private:
    std::string caption_;
    Color back_;
};

/// A headless check box.
class RYX_HEADLESS_EXPORT HCheckBox : public WidgetOf<ryx::CheckBox> {
  public:
    /// A widget of `site` made from its row of the design.
    HCheckBox(Site* site, const WidgetDesign& d);
    int16_t value() const override { return value_; }
    void setValue(int16_t v) override;
    void setBackColor(Color c) override { back_ = c; }
    void setEnabled(bool v) override { enabled_ = v; }
    void setVisible(bool v) override { visible_ = v; }
    Color backColor() const { return back_; }                ///< the background colour
    const std::string& caption() const { return caption_; }  ///< the text of the design

    bool takesFocus() const override { return true; }
    void keyCharDefault(int16_t keyChar) override;  ///< the space bar toggles
    void clickDefault() override;                   ///< a click toggles

  private:
    std::string caption_;
    int16_t value_ = 0;
    Color back_;
};

/// A headless list box: simple multiple selection, arrow keys and type-ahead.
class RYX_HEADLESS_EXPORT HListBox : public WidgetOf<ryx::ListBox> {
  public:
    /// A widget of `site` made from its row of the design.
    HListBox(Site* site, const WidgetDesign& d);
    void clear() override;
    void addItem(std::string_view text) override;
    int32_t listCount() const override { return rows_.count(); }
    std::string list(int32_t row) const override;
    bool selected(int32_t row) const override;
    void setSelected(int32_t row, bool v) override;
    void setSelectedRange(int32_t first, int32_t last, bool v) override;
    void setSelectedRows(std::span<const int32_t> rows, bool v) override;
    int32_t selectedCount() const override { return rows_.selectedCount(); }
    void setShownRows(std::vector<int32_t> rows) override;
    void showAllRows() override { rows_.showAll(); }
    int32_t shownCount() const override { return rows_.shownCount(); }
    void setListIndex(int32_t row) override;
    std::span<const uint8_t> selectedFlags() const override { return rows_.flags(); }
    void addRows(int32_t count, RowText text) override { rows_.add(count, std::move(text)); }
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override { back_ = c; }
    Color foreColor() const override { return fore_; }
    void setWidth(Twips w) override { width_ = w; }
    void setHeight(Twips h) override { height_ = h; }
    void setEnabled(bool v) override { enabled_ = v; }
    void refresh() override { ++repaints_; }
    void setFocus() override { focusByCode(); }

    /// The current row: always a row shown, -1 for none (a search that hides it leaves none).
    int32_t listIndex() const { return rows_.current(); }
    int32_t selCount() const { return rows_.selectedCount(); }  ///< how many rows are selected
    /// The rows shown, in order: every row, or those a filter leaves.
    std::vector<int32_t> shownRows() const;

    bool takesFocus() const override { return true; }
    /// A user click on a row toggles it and makes it current: one Click. The row must be shown.
    void clickRow(int32_t row);
    void keyDownDefault(int16_t keyCode, int16_t shift) override;  ///< arrows move the current row
    /// Space toggles the current row; other characters move it by type-ahead.
    void keyCharDefault(int16_t keyChar) override;

  private:
    void checkRow(int32_t row, const char* what) const;
    void makeCurrent(int32_t row);
    void toggle(int32_t row);

    common::ListRows rows_;
    common::TypeAhead typeAhead_;
    Color back_, fore_;
};

/// A headless text box, on the line editing rules.
class RYX_HEADLESS_EXPORT HTextBox : public WidgetOf<ryx::TextBox> {
  public:
    /// A widget of `site` made from its row of the design.
    HTextBox(Site* site, const WidgetDesign& d);
    std::string text() const override { return edit_.text(); }
    void setText(std::string_view text) override { edit_.setText(text); }
    int32_t selStart() const override { return edit_.selStart(); }
    void setSelStart(int32_t v) override { edit_.setSelStart(v); }
    int32_t selLength() const override { return edit_.selLength(); }
    void setSelLength(int32_t v) override { edit_.setSelLength(v); }
    int32_t maxLength() const override { return edit_.maxLength(); }
    void setMaxLength(int32_t v) override { edit_.setMaxLength(v); }
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override { back_ = c; }
    void setEnabled(bool v) override { enabled_ = v; }
    void setVisible(bool v) override { visible_ = v; }
    void setFocus() override { focusByCode(); }

    bool takesFocus() const override { return true; }
    void keyDownDefault(int16_t keyCode, int16_t shift) override {
        if (edit_.keyDown(keyCode, shift)) textChanged();
    }
    void keyCharDefault(int16_t keyChar) override {
        if (edit_.keyChar(keyChar)) textChanged();
    }
    bool isTextField() const override { return true; }
    void selectAll() override { edit_.selectAll(); }
    std::string selectedText() const override { return edit_.selectedText(); }
    bool takesCharacter(bool overwriting) const override {
        return edit_.takesCharacter(overwriting);
    }
    void clickDefault() override;  ///< a click places the caret

  private:
    common::LineEdit edit_;
    Color back_;
};

/// A headless command button.
class RYX_HEADLESS_EXPORT HCommandButton : public WidgetOf<ryx::CommandButton> {
  public:
    /// A widget of `site` made from its row of the design.
    HCommandButton(Site* site, const WidgetDesign& d);
    bool visible() const override { return visible_; }
    void setVisible(bool v) override { visible_ = v; }
    void setEnabled(bool v) override { enabled_ = v; }
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override { back_ = c; }
    Twips left() const override { return left_; }
    void setLeft(Twips v) override { left_ = v; }
    Twips top() const override { return top_; }
    void setTop(Twips v) override { top_ = v; }
    Twips width() const override { return width_; }
    const std::string& caption() const { return caption_; }  ///< the text of the design
    const std::string& toolTip() const { return toolTip_; }  ///< the tip of the design

    bool takesFocus() const override { return true; }
    void keyCharDefault(int16_t keyChar) override;  ///< the space bar presses the button

  private:
    std::string caption_, toolTip_;
    Color back_;
};

/// A headless image.
class RYX_HEADLESS_EXPORT HImage : public WidgetOf<ryx::Image> {
  public:
    using WidgetOf::WidgetOf;
    bool visible() const override { return visible_; }
    void setVisible(bool v) override { visible_ = v; }
};

/// A headless masked edit field, on the masked text rules.
class RYX_HEADLESS_EXPORT HMaskedEdit : public WidgetOf<ryx::MaskedEdit> {
  public:
    /// A widget of `site` made from its row of the design.
    HMaskedEdit(Site* site, const WidgetDesign& d);
    void setMask(std::string_view mask) override { edit_.setMask(mask); }
    std::string text() const override { return edit_.text(); }
    void setText(std::string_view text) override { edit_.setText(text); }
    int32_t selStart() const override { return edit_.selStart(); }
    void setSelStart(int32_t v) override { edit_.setSelStart(v); }
    int32_t selLength() const override { return edit_.selLength(); }
    void setSelLength(int32_t v) override { edit_.setSelLength(v); }
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override { back_ = c; }
    void setForeColor(Color c) override { fore_ = c; }
    Color foreColor() const { return fore_; }          ///< the text colour
    std::string mask() const { return edit_.mask(); }  ///< the mask set last
    void setFocus() override { focusByCode(); }

    bool takesFocus() const override { return true; }
    void keyDownDefault(int16_t keyCode, int16_t shift) override {
        if (edit_.keyDown(keyCode, shift)) textChanged();
    }
    void keyCharDefault(int16_t keyChar) override {
        if (edit_.keyChar(keyChar)) textChanged();
    }
    bool isTextField() const override { return true; }
    void selectAll() override { edit_.selectAll(); }
    std::string selectedText() const override { return edit_.selectedText(); }
    bool takesCharacter(bool overwriting) const override {
        return edit_.takesCharacter(overwriting);
    }
    void clickDefault() override;  ///< a click places the caret

  private:
    common::MaskedText edit_;
    Color back_, fore_;
};

}  // namespace ryx::headless
