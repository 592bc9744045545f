/// \file
/// The private implementation of a ControlHost: the control it holds and the helpers that do
/// the host's work (announcements, appearance, children, input, and the control's container),
/// and the services the children ask of their host.
#pragma once

#include <QString>
#include <map>
#include <memory>
#include <string>

#include "host_announcements.h"
#include "host_appearance.h"
#include "host_children.h"
#include "host_container.h"
#include "host_input.h"
#include "node_host.h"
#include "ryx/qt/control_host.h"

namespace ryx::qt {

class ControlHostPrivate final : public NodeHost {
  public:
    explicit ControlHostPrivate(ControlHost& host);
    ~ControlHostPrivate();

    /// The private implementation of any host (another control's, where an injected key
    /// lands).
    static ControlHostPrivate& of(ControlHost& host) { return *host.d; }

    /// The widget class's own parts, which the helpers call on.
    ///@{
    void describeParts() { q.describeParts(); }
    void announceCriterion() { q.announceCriterion(); }
    void fontScaleChanged() { q.fontScaleChanged(); }
    void fillFaulted(const QString& message) { q.fillFaulted(message); }
    ///@}
    /// Moves the focus along the window's tab order, as Tab does.
    void focusNextPrevChild(bool next) { q.focusNextPrevChild(next); }

    QFont fontOf(const Font& f) const override { return appearance.fontOf(f); }
    int toPixels(Twips t) const override { return appearance.toPixels(t); }
    void setRoleColor(QWidget* w, QPalette::ColorRole role, Color c, bool everyState) override {
        appearance.setRoleColor(w, role, c, everyState);
    }
    void stateChanged() override { announcements.stateChanged(); }
    void tell(const QString& words) override { announcements.tell(words); }
    void layOutChildren() override { children.layOutChildren(); }
    void updateFocusPolicies() override { children.updateFocusPolicies(); }
    bool canTakeFocus(const QtNode& n) const override { return children.canTakeFocus(n); }
    Qt::FocusReason codeFocusReason() const override { return input.codeFocusReason(); }
    void flushKeys() override { input.flushKeys(); }
    void accessKeyPressed(int16_t keyChar) override { input.accessKeyPressed(keyChar); }
    std::optional<std::pair<int32_t, int32_t>> countedPicks(const QtNode& list) const override;

    /// The lists whose picks the widget class counts itself, by the list's name.
    std::map<std::string, ControlHost::PickCount, std::less<>> pickCounts;

    ControlHost& q;
    std::unique_ptr<HostedControl> control;
    bool userMode = true;
    HostAnnouncements announcements;
    HostAppearance appearance;
    HostInput input;
    HostChildren children;  // after the input: the children go first, as their filter stays
    HostContainer container;
};

}  // namespace ryx::qt
