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

}  // namespace ryx::qt
