/// \file
/// The headless widgets: in-memory models of the host's standard widgets with the behaviour
/// the controls rely on, plus read-outs (enabled, visible, colours, repaints) for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ryx/common/child_node.h"
#include "ryx/common/line_edit.h"
#include "ryx/common/list_engine.h"
#include "ryx/common/masked_text.h"
#include "ryx/common/text_field.h"
#include "ryx/headless_export.h"
#include "ryx/host.h"

namespace ryx::headless {

class Site;

/// What the form knows of every widget, whatever its kind: where it is, whether it takes
/// input and focus, and where its notifications go.
class RYX_HEADLESS_EXPORT Node : public common::ChildNode {
  public:
    /// A widget of `site` (null for the form's own) made from its row of the design.
    Node(Site* site, const WidgetDesign& d) : ChildNode(d), site_(site), kind_(d.kind) {}

    WidgetKind kind() const { return kind_; }   ///< what it is
    Site* site() const { return site_; }        ///< null for a widget of the form itself
    int repaints() const { return repaints_; }  ///< how many times it was repainted

    /// A click on the widget, after the handler has seen the mouse going down.
    virtual void clickDefault() { notify(Notify::Click); }

  protected:
    /// The focus by code goes through the form, which says whether the widget can take it.
    ///@{
    bool canTakeFocusNow() const override;
    void takeFocus() override;
    ///@}

    Site* site_;        ///< null for a widget of the form itself
    WidgetKind kind_;   ///< what it is
    int repaints_ = 0;  ///< how many times it was repainted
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

/// A headless list box: simple multiple selection, the moves, Space and type-ahead of the list
/// engine, among the rows shown.
class RYX_HEADLESS_EXPORT HListBox : public WidgetOf<ryx::ListBox> {
  public:
    /// A widget of `site` made from its row of the design.
    HListBox(Site* site, const WidgetDesign& d);
    void clear() override { engine_.clear(); }
    void addItem(std::string_view text) override { engine_.add(text); }
    int32_t listCount() const override { return engine_.count(); }
    std::string list(int32_t row) const override { return engine_.text(row); }
    bool selected(int32_t row) const override { return engine_.selected(row); }
    void setSelected(int32_t row, bool v) override { apply(engine_.setSelected(row, v)); }
    void setSelectedRange(int32_t first, int32_t last, bool v) override {
        apply(engine_.setSelectedRange(first, last, v));
    }
    void setSelectedRows(std::span<const int32_t> rows, bool v) override {
        apply(engine_.setSelectedRows(rows, v));
    }
    int32_t selectedCount() const override { return engine_.rows().selectedCount(); }
    void setShownRows(std::vector<int32_t> rows) override { engine_.setShownRows(std::move(rows)); }
    void showAllRows() override { engine_.showAllRows(); }
    int32_t shownCount() const override { return engine_.rows().shownCount(); }
    std::span<const int32_t> filteredRows() const override { return engine_.rows().filteredRows(); }
    void setListIndex(int32_t row) override { apply(engine_.setListIndex(row)); }
    std::span<const uint8_t> selectedFlags() const override { return engine_.rows().flags(); }
    void addRows(int32_t count, RowText text) override { engine_.add(count, std::move(text)); }
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override { back_ = c; }
    Color foreColor() const override { return fore_; }
    void setWidth(Twips w) override { width_ = w; }
    void setHeight(Twips h) override { height_ = h; }
    void setEnabled(bool v) override { enabled_ = v; }
    void refresh() override { ++repaints_; }
    void setFocus() override { focusByCode(); }

    /// The current row: always a row shown, -1 for none (a search that hides it leaves none).
    int32_t listIndex() const { return engine_.rows().current(); }
    int32_t selCount() const { return selectedCount(); }  ///< how many rows are selected
    /// The rows shown, in order: every row, or those a filter leaves.
    std::vector<int32_t> shownRows() const;

    bool takesFocus() const override { return true; }
    /// A user click on a row toggles it and makes it current: one Click. The row must be shown.
    void clickRow(int32_t row) { apply(engine_.clickRow(row)); }
    /// The arrows, Page Up, Page Down, Home and End move the current row.
    void keyDownDefault(int16_t keyCode, int16_t shift) override;
    /// Space toggles the current row; other characters move it by type-ahead.
    void keyCharDefault(int16_t keyChar) override;

  private:
    void apply(common::ListEngine::Change change);

    common::ListEngine engine_;
    Color back_, fore_;
};

/// A headless text field over an editing engine: a click places the caret.
template <class Interface, class Engine>
class RYX_HEADLESS_EXPORT HTextFieldOf : public common::TextFieldOf<WidgetOf<Interface>, Engine> {
  public:
    using common::TextFieldOf<WidgetOf<Interface>, Engine>::TextFieldOf;
    /// The focus by code, as the form allows it.
    void setFocus() override { this->focusByCode(); }
    /// A click ends the selection at the caret.
    void clickDefault() override {
        this->engine_.setSelLength(0);
        this->notify(Notify::Click);
    }
};

/// A headless text box, on the line editing rules.
class RYX_HEADLESS_EXPORT HTextBox : public HTextFieldOf<ryx::TextBox, common::LineEdit> {
  public:
    /// A widget of `site` made from its row of the design.
    HTextBox(Site* site, const WidgetDesign& d);
    int32_t maxLength() const override { return engine_.maxLength(); }
    void setMaxLength(int32_t v) override { engine_.setMaxLength(v); }
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override { back_ = c; }
    void setEnabled(bool v) override { enabled_ = v; }
    void setVisible(bool v) override { visible_ = v; }

  private:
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
class RYX_HEADLESS_EXPORT HMaskedEdit : public HTextFieldOf<ryx::MaskedEdit, common::MaskedText> {
  public:
    /// A widget of `site` made from its row of the design.
    HMaskedEdit(Site* site, const WidgetDesign& d);
    void setMask(std::string_view mask) override { engine_.setMask(mask); }
    Color backColor() const override { return back_; }
    void setBackColor(Color c) override { back_ = c; }
    void setForeColor(Color c) override { fore_ = c; }
    Color foreColor() const { return fore_; }            ///< the text colour
    std::string mask() const { return engine_.mask(); }  ///< the mask set last

  private:
    Color back_, fore_;
};

}  // namespace ryx::headless
