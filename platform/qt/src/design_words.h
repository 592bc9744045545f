// The captions and tooltips the four controls are designed with, shown in the installed
// translation; a caption the host sets, or one no translation holds, is shown as it is. The
// controls go on reading their own captions (their access letters among them) untranslated.
#pragma once

#include <QString>
#include <string_view>

namespace ryx::qt {

QString designText(std::string_view text);
// Whether the translation installed holds the designs' texts.
bool designTextsTranslated();

}  // namespace ryx::qt
