/*
 * Builds the helpers of a ControlHost, each given this object as its NodeHost, and answers a
 * list's pick count from the counts the widget class registered.
 */
#include "control_host_private.h"

namespace ryx::qt {

ControlHostPrivate::ControlHostPrivate(ControlHost& host)
    : q(host),
      announcements(*this),
      appearance(*this),
      input(*this),
      children(*this),
      container(*this) {}

ControlHostPrivate::~ControlHostPrivate() = default;

std::optional<std::pair<int32_t, int32_t>> ControlHostPrivate::countedPicks(
    const QtNode& list) const {
    // Finds the registration whose named child is this list's widget and calls it; none gives
    // nullopt.
    for (const auto& [name, count] : pickCounts)
        if (children.childWidget(name, -1) == list.widget()) return count();
    return std::nullopt;
}

}  // namespace ryx::qt
