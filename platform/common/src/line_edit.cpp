/*
 * Holds a single line of text as UTF-32 with a selection and a length limit, and applies keys to
 * it. keyDown moves the selection or handles Delete, and keyChar handles Backspace, Ctrl+X and
 * printable characters. Every edit goes through replaceSelection, which leaves the caret after the
 * inserted text. takesCharacter tells in advance whether a typed character would fit.
 */
#include "ryx/common/line_edit.h"

#include <algorithm>
#include <limits>
#include <string>

#include "char_class.h"
#include "ryx/common/utf8.h"
#include "ryx/errors.h"
#include "ryx/host.h"

namespace ryx::common {

namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kCut = 24;  // Ctrl+X

}  // namespace

int32_t LineEdit::length() const {
    constexpr size_t kMax = std::numeric_limits<int32_t>::max();
    // Capped at the int32_t maximum so the casts of sizes to int32_t here never wrap.
    return static_cast<int32_t>(std::min(text_.size(), kMax));
}

int32_t LineEdit::mostTyped() const {
    // A limit of 0 means only kMostTyped applies; a limit of 10 gives min(10, kMostTyped).
    return maxLength_ > 0 ? std::min(maxLength_, kMostTyped) : kMostTyped;
}

std::string LineEdit::text() const {
    return encodeUtf8(text_);
}

void LineEdit::setText(std::string_view text) {
    text_ = decodeUtf8(text);
    // The caret collapses to position 0 after new text.
    sel_.collapse(0, length());
}

std::string LineEdit::selectedText() const {
    return encodeUtf8(std::u32string_view(text_).substr(static_cast<size_t>(sel_.start()),
                                                        static_cast<size_t>(sel_.length())));
}

void LineEdit::setMaxLength(int32_t v) {
    if (v < 0) {
        // Zero is accepted and means no limit of its own, as mostTyped shows.
        throw OverflowError("MaxLength cannot be negative: " + std::to_string(v));
    }
    maxLength_ = v;
}

void LineEdit::replaceSelection(std::u32string_view with) {
    text_.replace(static_cast<size_t>(sel_.start()), static_cast<size_t>(sel_.length()), with);
    // The end is summed in 64 bits and clamped to the new length, so the cast back to int32_t
    // fits.
    const auto end = static_cast<int64_t>(sel_.start()) + static_cast<int64_t>(with.size());
    sel_.collapse(static_cast<int32_t>(std::min<int64_t>(end, length())), length());
}

bool LineEdit::keyDown(int16_t keyCode, int16_t shift) {
    // Every key but Delete only moves the selection and reports no change to the text.
    if (keyCode != vk::Delete) {
        sel_.move(keyCode, shift, length());
        return false;
    }
    if (sel_.length() == 0) {
        if (sel_.start() >= length()) return false;
        // With no selection, Delete takes the one character after the caret; at the end it does
        // nothing.
        sel_.select(sel_.start(), sel_.start() + 1, length());
    }
    replaceSelection({});
    return true;
}

bool LineEdit::keyChar(int16_t keyChar) {
    // Read as unsigned 16 bits, so a negative keyChar maps to 0x8000-0xFFFF and not to a huge code
    // point.
    const char32_t c = static_cast<uint16_t>(keyChar);
    if (c == kBackspace) {
        if (sel_.length() == 0) {
            if (sel_.start() == 0) return false;
            sel_.select(sel_.start() - 1, sel_.start(), length());
        }
        replaceSelection({});
        return true;
    }
    if (c == kCut) {
        if (sel_.length() == 0) return false;
        replaceSelection({});
        return true;
    }
    if (!shared::isPrintable(c)) return false;
    // The text without the selection plus the new character must fit: with a limit of 5, a length
    // of 5 and one character selected, 5 - 1 + 1 = 5 is accepted.
    if (static_cast<int64_t>(length()) - sel_.length() + 1 > mostTyped()) return false;
    replaceSelection(std::u32string_view(&c, 1));
    return true;
}

bool LineEdit::takesCharacter(bool overwriting) const {
    const int64_t kept = static_cast<int64_t>(length()) - sel_.length();
    if (kept < mostTyped()) return true;
    // Overwriting, the character after the caret is selected first and makes the room.
    return overwriting && sel_.length() == 0 && sel_.start() < length() && kept - 1 < mostTyped();
}

}  // namespace ryx::common
