/// \file
/// What a control asks of the host form that holds it (the container, which also builds its
/// children) and what the host delivers to a control.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ryx/clock.h"
#include "ryx/core_export.h"
#include "ryx/events.h"
#include "ryx/keyboard.h"
#include "ryx/records.h"
#include "ryx/widgets.h"

/// The controls, their platform interfaces and what they share.
namespace ryx {

class PropertyBag;
class HostedControl;
class FillExecutor;

/// What a control asks of the host form that holds it: one container per control instance.
/// It is also the toolkit that builds the control's children from its design; the container
/// owns them for the life of the control.
class RYX_CORE_EXPORT Container {
  public:
    virtual ~Container() = default;

    /// A property of the control changed, by name ("Enabled"): a designer shows the new value.
    virtual void propertyChanged(std::string_view name) = 0;
    virtual bool userMode() const = 0;  ///< true at run time, false in the designer
    /// The size of the control's surface in twips.
    ///@{
    virtual Twips width() const = 0;
    virtual Twips height() const = 0;
    ///@}
    /// Setting the size that the control already has raises no further Resize.
    virtual void setSize(Twips width, Twips height) = 0;
    /// False stops all input to the surface and everything in it, without greying anything.
    virtual void setSurfaceEnabled(bool v) = 0;
    virtual void setSurfaceBackColor(Color c) = 0;  ///< the background around the frame
    virtual const Font& font() const = 0;           ///< the control's Font property
    virtual void repaint() = 0;                     ///< repaints the surface at once
    /// Raises one of the control's events to the host's handler, which may change the
    /// arguments; the control goes on with what the handler leaves in them.
    virtual void raiseEvent(EventId id, EventArgs& args) = 0;
    virtual Keyboard& keyboard() = 0;        ///< the keyboard of the host's platform
    virtual const Clock& clock() const = 0;  ///< where today's date comes from
    /// The text the clipboard holds now (empty when it holds none), for a list that picks the
    /// codes pasted into it.
    virtual std::string clipboardText() const = 0;
    /// While the focus enters the control: true when it comes backwards along the tab order
    /// (Shift+Tab), so that the control can give it to its last box rather than its first.
    virtual bool focusFromBehind() const = 0;

    /// Builds a child widget from its row of the design; the container owns it.
    ///@{
    virtual Frame& addFrame(const WidgetDesign& d) = 0;
    virtual Label& addLabel(const WidgetDesign& d) = 0;
    virtual CheckBox& addCheckBox(const WidgetDesign& d) = 0;
    virtual ListBox& addListBox(const WidgetDesign& d) = 0;
    virtual TextBox& addTextBox(const WidgetDesign& d) = 0;
    virtual CommandButton& addCommandButton(const WidgetDesign& d) = 0;
    virtual Image& addImage(const WidgetDesign& d) = 0;
    virtual MaskedEdit& addMaskedEdit(const WidgetDesign& d) = 0;
    virtual RecordSource& addRecordSource(const DataSourceDesign& d) = 0;
    ///@}
    /// Where the agency list's fills run in the background; null (the default) where the host
    /// has no such place, and fills run in place.
    virtual FillExecutor* fillExecutor() { return nullptr; }
};

/// What the host delivers to a control. Construction is Initialize.
class RYX_CORE_EXPORT HostedControl {
  public:
    virtual ~HostedControl() = default;
    virtual std::string_view typeName() const = 0;  ///< "RYXPolicyStatus", ...
    /// Keys that the host routes to AccessKeyPress with Alt ("aA"); empty for none.
    virtual std::string accessKeys() const { return {}; }

    /// Gives a control newly placed on a form its default properties.
    virtual void InitProperties() = 0;
    /// Loads the properties of a saved form; a key that cannot be read or applied is passed over.
    virtual void ReadProperties(const PropertyBag& bag) = 0;
    /// Saves the properties, each beside its default.
    virtual void WriteProperties(PropertyBag& bag) const = 0;
    /// The host changed the control's size: the control lays out its children.
    virtual void Resize() {}
    virtual void GotFocus() {}   ///< the control as a whole got the focus
    virtual void LostFocus() {}  ///< the control as a whole lost the focus
    /// Focus has left the control and all its children.
    virtual void ExitFocus() {}
    /// The user pressed one of accessKeys() with Alt; setting KeyAscii to 0 takes the key.
    virtual void AccessKeyPress(int16_t& KeyAscii) { (void)KeyAscii; }
    /// Key and mouse events of the control surface itself (outside any child).
    virtual void SurfaceEvent(Notify what, EventArgs& args) {
        (void)what;
        (void)args;
    }
    /// Commands that the context menu of a child (by design name and index) offers above its
    /// edit commands, by name; none by default. The host shows them and runs the one chosen.
    virtual std::vector<std::string> menuCommands(std::string_view child, int16_t index) const {
        (void)child;
        (void)index;
        return {};
    }
    /// Runs the command of that name that menuCommands offered for the child.
    virtual void runMenuCommand(std::string_view child, int16_t index, std::string_view name) {
        (void)child;
        (void)index;
        (void)name;
    }
};

}  // namespace ryx
