/*
 * Maps key chords to clipboard and select-all commands, and turns pasted text into a stream of
 * typed characters. PastedKeys::next() returns 0 at the first line break or at the text's end, and
 * on every call after. It skips characters a key code cannot carry.
 */
#include "ryx/common/edit_commands.h"

#include "char_class.h"
#include "ryx/common/utf8.h"
#include "ryx/host.h"

namespace ryx::common {

EditCommand editCommand(int16_t keyCode, int16_t shift) {
    const bool withShift = (shift & shift::Shift) != 0;
    const bool withCtrl = (shift & shift::Ctrl) != 0;
    // Alt in any combination, or Shift and Ctrl together, maps to None, so Ctrl+Shift+C is not
    // Copy.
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

int16_t PastedKeys::next() {
    for (;;) {
        char32_t c = U'\n';  // the end of the text ends the line
        if (at_ < utf8_.size())
            c = decodeUtf8At(utf8_, at_);
        else if (at_ < utf16_.size())
            c = utf16_[at_++];
        if (c == U'\n' || c == U'\r') {
            at_ = utf8_.size() + utf16_.size();  // and every later call
            return 0;
        }
        // Characters a key code cannot carry are skipped rather than ending the text: controls,
        // direction marks, and anything above U+FFFF, which does not fit the 16-bit result.
        if (!shared::isPrintable(c) || shared::isDirectionMark(c) || c > 0xFFFF) continue;
        return static_cast<int16_t>(c);
    }
}

}  // namespace ryx::common
