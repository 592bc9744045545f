/// \file
/// The place of one control on a headless form: the container the control talks to, the owner
/// of its child widgets, and a record of what the control told its host.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ryx/headless/stepped_fills.h"
#include "ryx/headless/widgets.h"
#include "ryx/headless_export.h"
#include "ryx/host.h"

namespace ryx::headless {

class Form;

/// An event that a control raised, with its arguments as the host's handler left them.
struct RaisedEvent {
    std::string control;  ///< the name of the control's site
    EventId id;           ///< which event
    EventArgs args;       ///< the arguments after the handler
};

/// The container of one control on a headless form.
class RYX_HEADLESS_EXPORT Site : public Container {
  public:
    /// A site on `form` of that name and size in twips, holding no control yet (Form::add
    /// places one).
    Site(Form& form, std::string name, Twips width, Twips height);
    ~Site() override;

    const std::string& name() const { return name_; }     ///< the control's name on the form
    Form& form() const { return form_; }                  ///< the form it is on
    HostedControl& control() const { return *control_; }  ///< the control it holds
    /// Takes the control to hold (Form::add does it).
    void attach(std::unique_ptr<HostedControl> control) { control_ = std::move(control); }

    /// The host's handler of the control's events; it may change the arguments.
    std::function<void(EventId, EventArgs&)> onEvent;

    /// \name Container services
    ///@{
    void propertyChanged(std::string_view name) override;
    bool userMode() const override;
    Twips width() const override { return width_; }
    Twips height() const override { return height_; }
    void setSize(Twips width, Twips height) override;
    void setSurfaceEnabled(bool v) override { surfaceEnabled_ = v; }
    void setSurfaceBackColor(Color c) override { surfaceBack_ = c; }
    const Font& font() const override { return font_; }
    void repaint() override { ++repaints_; }
    void raiseEvent(EventId id, EventArgs& args) override;
    Keyboard& keyboard() override;
    const Clock& clock() const override;
    std::string clipboardText() const override;
    bool focusFromBehind() const override;

    Frame& addFrame(const WidgetDesign& d) override;
    Label& addLabel(const WidgetDesign& d) override;
    CheckBox& addCheckBox(const WidgetDesign& d) override;
    ListBox& addListBox(const WidgetDesign& d) override;
    TextBox& addTextBox(const WidgetDesign& d) override;
    CommandButton& addCommandButton(const WidgetDesign& d) override;
    Image& addImage(const WidgetDesign& d) override;
    MaskedEdit& addMaskedEdit(const WidgetDesign& d) override;
    RecordSource& addRecordSource(const DataSourceDesign& d) override;
    /// The site's stepped fills while the form runs fills in the background, else none.
    FillExecutor* fillExecutor() override;
    ///@}

    /// \name Read-outs for tests and for the form
    ///@{
    /// A child widget by its design name and index, as its headless class (HMaskedEdit, ...).
    template <class W>
    W& child(std::string_view name, int16_t index = -1) const {
        return dynamic_cast<W&>(node(name, index));
    }
    /// A child widget by its design name and index; IndexError when there is none.
    Node& node(std::string_view name, int16_t index = -1) const;
    /// Every child widget, in the order the control built them.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    HFrame* frame() const { return frame_; }  ///< the control's frame; null before it is built
    /// The control's record source, to see what it reads. Only the control refreshes it: its
    /// list shows the records of its own last refresh, so a refresh behind its back would leave
    /// the list on records that are gone. The host sets DatabaseName to read the table again.
    const RecordSource* recordSource() const { return recordSource_.get(); }
    /// The fills of the control's agency list, stepped by the test (Form::setBackgroundFills).
    SteppedFills& fills() { return fills_; }
    Node& surface() { return *surface_; }  ///< the control's own surface, around its frame

    bool surfaceEnabled() const { return surfaceEnabled_; }  ///< false while Locked
    Color surfaceBackColor() const { return surfaceBack_; }  ///< the surface's background
    int repaints() const { return repaints_; }  ///< how many times the control repainted it
    int resizes() const { return resizes_; }    ///< how many Resizes the site raised
    /// The names of the properties the control said changed, in order.
    const std::vector<std::string>& notifications() const { return notifications_; }
    void clearRecords();  ///< forgets the notifications, repaints and resizes so far

    /// Whether user input can reach this widget now: visible and enabled, inside an enabled
    /// frame, on an enabled (not locked) surface.
    bool inputReaches(const Node& n) const;

    /// Sets the size as the host does, raising Resize when it changes.
    void resizeByHost(Twips width, Twips height);
    ///@}

  private:
    template <class W>
    W& add(const WidgetDesign& d);

    Form& form_;
    std::string name_;
    Twips width_, height_;
    bool surfaceEnabled_ = true;
    Color surfaceBack_ = 0x00C0C0FF;
    Font font_;
    int repaints_ = 0;
    int resizes_ = 0;
    std::vector<std::string> notifications_;
    std::vector<std::unique_ptr<Node>> children_;
    HFrame* frame_ = nullptr;
    std::unique_ptr<Node> surface_;
    std::unique_ptr<RecordSource> recordSource_;
    SteppedFills fills_;
    std::unique_ptr<HostedControl> control_;
};

}  // namespace ryx::headless
