/// \file
/// What a child widget asks of the control host that holds it: the design's fonts, colours and
/// places on this screen, the focus rules, and word that what it holds changed.
#pragma once

#include <QFont>
#include <QPalette>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

#include "ryx/widgets.h"

namespace ryx::qt {

class QtNode;

/// The host's services to its children (qt_widgets.h).
class NodeHost {
  public:
    /// A child's font: the design's size in the application's font family.
    virtual QFont fontOf(const Font& f) const = 0;
    /// Twips as pixels at this screen's logical dpi and the control's font scale.
    virtual int toPixels(Twips t) const = 0;
    /// Paints a colour role of a child in a colour of the control; a system colour follows the
    /// palette. `everyState` paints the disabled look too.
    virtual void setRoleColor(QWidget* w, QPalette::ColorRole role, Color c, bool everyState) = 0;
    /// What a child holds or shows changed: the host may have something to announce.
    virtual void stateChanged() = 0;
    /// Words a screen reader is told once the clerk's action ends: a pick of a row.
    virtual void tell(const QString& words) = 0;
    /// Places every child again: its design place fitted to this platform's fonts.
    virtual void layOutChildren() = 0;
    /// Locked controls and disabled frames take no focus: Tab passes over their children.
    virtual void updateFocusPolicies() = 0;
    /// Whether a child can take the focus now: it takes focus, is enabled and shown, and input
    /// reaches it.
    virtual bool canTakeFocus(const QtNode& n) const = 0;
    /// The reason a child gets the focus from the control's code: Tab or Shift+Tab while the
    /// focus enters the control from the keyboard, else Qt::OtherFocusReason.
    virtual Qt::FocusReason codeFocusReason() const = 0;
    /// Sends the keys the control injected, now.
    virtual void flushKeys() = 0;
    /// The access letter of a frame or label was pressed.
    virtual void accessKeyPressed(int16_t keyChar) = 0;
    /// How many of a list's items are picked, and of how many, where the control counts
    /// otherwise than by rows (a row that stands for no item); none for the rows' own counts.
    virtual std::optional<std::pair<int32_t, int32_t>> countedPicks(const QtNode& list) const = 0;

  protected:
    ~NodeHost() = default;
};

}  // namespace ryx::qt
