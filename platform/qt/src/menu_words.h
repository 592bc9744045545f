// The commands a control offers on its context menu (the preset periods, "Pick pasted codes"),
// shown in the installed translation; the control still runs them by their own names.
#pragma once

#include <QString>
#include <string>

namespace ryx::qt {

QString menuCommandText(const std::string& command);

}  // namespace ryx::qt
