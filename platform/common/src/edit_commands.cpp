#include "ryx/common/edit_commands.h"

#include "ryx/common/utf8.h"
#include "ryx/host.h"

namespace ryx::common {

EditCommand editCommand(int16_t keyCode, int16_t shift) {
    const bool withShift = (shift & shift::Shift) != 0;
    const bool withCtrl = (shift & shift::Ctrl) != 0;
    if ((shift & shift::Alt) != 0 || (withShift && withCtrl)) return EditCommand::None;
    if (withCtrl) {
        switch (keyCode) {
            case 'C':
            case vk::Insert:
                return EditCommand::Copy;
            case 'X':
                return EditCommand::Cut;
            case 'V':
                return EditCommand::Paste;
            case 'A':
                return EditCommand::SelectAll;
            default:
                return EditCommand::None;
        }
    }
    if (withShift && keyCode == vk::Delete) return EditCommand::Cut;
    if (withShift && keyCode == vk::Insert) return EditCommand::Paste;
    return EditCommand::None;
}

std::vector<int16_t> typedCharacters(std::string_view utf8) {
    std::vector<int16_t> keys;
    for (char32_t c : decodeUtf8(utf8)) {
        if (c == U'\n' || c == U'\r') break;
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c > 0xFFFF) continue;
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        keys.push_back(static_cast<int16_t>(c));
    }
    return keys;
}

}  // namespace ryx::common
