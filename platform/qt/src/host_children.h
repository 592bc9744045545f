/// \file
/// The children of a control host: it builds each as a Qt widget from its row of the design,
/// finds them by design name or by widget, orders their focus chain, places them for this
/// platform's fonts and tells which of them input reaches.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "qt_widgets.h"
#include "ryx/widgets.h"

class QObject;
class QWidget;

namespace ryx::qt {

class ControlHostPrivate;

/// The child widgets of one control host; it owns them for the life of the control.
class HostChildren {
  public:
    explicit HostChildren(ControlHostPrivate& d);
    ~HostChildren();

    /// Builds a child from its row of the design.
    ///@{
    Frame& addFrame(const WidgetDesign& d);
    Label& addLabel(const WidgetDesign& d);
    CheckBox& addCheckBox(const WidgetDesign& d);
    ListBox& addListBox(const WidgetDesign& d);
    TextBox& addTextBox(const WidgetDesign& d);
    CommandButton& addCommandButton(const WidgetDesign& d);
    Image& addImage(const WidgetDesign& d);
    MaskedEdit& addMaskedEdit(const WidgetDesign& d);
    ///@}

    const std::vector<std::unique_ptr<QtNode>>& nodes() const { return nodes_; }
    QtFrameBox* frame() const { return frame_; }
    /// A child by its design name and index, or the list of that name; null when there is none.
    ///@{
    QWidget* childWidget(std::string_view name, int16_t index) const;
    ListBox* childList(std::string_view name) const;
    ///@}
    /// The child whose widget (or a list's viewport) `o` is; null for anything else.
    QtNode* nodeOf(const QObject* o) const;

    /// Orders the children's focus chain by the tab indexes of the design.
    void applyTabOrder();
    /// Places every child: its design place fitted to this platform's fonts (child_layout.h).
    /// A caption the smallest font cannot fit asks the control for more room.
    void layOutChildren();
    /// How many times its room the caption that fits least needs, the frame's title among
    /// them: 1 or less when every caption fits.
    double captionShortfall() const { return shortfall_; }

    /// The surface takes input (false: the control is locked).
    ///@{
    bool surfaceEnabled() const { return surfaceEnabled_; }
    void setSurfaceEnabled(bool v);
    ///@}
    /// Whether input may reach a child: not locked, and not inside a disabled frame.
    bool inputBlocked(const QtNode& n) const;
    /// Whether a child can take the focus now: it takes focus, is enabled and shown, and input
    /// reaches it.
    bool canTakeFocus(const QtNode& n) const;
    /// Locked controls and disabled frames take no focus: Tab passes over their children.
    void updateFocusPolicies();

  private:
    template <class W, class... Args>
    W& add(const WidgetDesign& d, Args&&... args);
    QWidget* parentFor(const WidgetDesign& d);

    ControlHostPrivate& d_;
    std::vector<std::unique_ptr<QtNode>> nodes_;
    QtFrameBox* frame_ = nullptr;
    bool surfaceEnabled_ = true;
    double shortfall_ = 0;
};

}  // namespace ryx::qt
