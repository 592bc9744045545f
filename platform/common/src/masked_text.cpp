/*
 * Edits text against a mask: the mask string is parsed into slots, each a literal or a slot that
 * takes one class of character, and chars_ holds one character per slot, with prompt_ in the empty
 * editable ones. While masked() is false every call is passed to plain_, the unmasked editor. A
 * run of editable slots forms a field: deleting shifts the rest of the field left, and typing
 * jumps over literals. setMask carries the current text across through fill, so a change of mask
 * keeps what was typed where it fits.
 */
#include "ryx/common/masked_text.h"

#include <algorithm>
#include <limits>

#include "char_class.h"
#include "ryx/common/utf8.h"
#include "ryx/host.h"

namespace ryx::common {

namespace {

constexpr char32_t kBackspace = 8;
constexpr char32_t kCut = 24;  // Ctrl+X

// Latin letters: ASCII, Latin-1 (without the multiplication and division signs) and the Latin
// Extended-A and -B blocks.
bool isLetter(char32_t c) {
    if (shared::isAsciiLetter(c)) return true;
    if (c >= 0xC0 && c <= 0xFF) return c != 0xD7 && c != 0xF7;
    return c >= 0x100 && c <= 0x24F;
}

}  // namespace

int32_t MaskedText::length() const {
    constexpr size_t kMax = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::min(chars_.size(), kMax));
}

bool MaskedText::fits(size_t pos, char32_t c) const {
    // Literal slots fit nothing; typing onto a literal is handled by keyChar instead.
    switch (slots_[pos]) {
        case Slot::Digit:
            return shared::isAsciiDigit(c);
        case Slot::Letter:
            return isLetter(c);
        case Slot::AlphaNumeric:
            return shared::isAsciiDigit(c) || isLetter(c);
        case Slot::Any:
            return shared::isPrintable(c);
        case Slot::Literal:
            break;
    }
    return false;
}

// Returns the first non-editable slot at or after pos, or slots_.size(); pos itself may be that
// slot.
size_t MaskedText::fieldEnd(size_t pos) const {
    while (pos < slots_.size() && editable(pos))
        ++pos;
    return pos;
}

// Shifts the characters after pos left by one up to the end of its field and puts the prompt in
// the last slot: digits "12" then a prompt become "2" and two prompts. Slots beyond a literal are
// untouched, and the result is false when nothing changed, as in a field of prompts.
bool MaskedText::deleteAt(size_t pos) {
    if (pos >= slots_.size() || !editable(pos)) return false;
    const size_t end = fieldEnd(pos);
    bool changed = false;
    for (size_t i = pos; i < end; ++i) {
        const char32_t next = i + 1 < end ? chars_[i + 1] : prompt_;
        // The short-circuit skips only the comparison; the assignment below still runs for each
        // slot.
        changed = changed || chars_[i] != next;
        chars_[i] = next;
    }
    return changed;
}

bool MaskedText::clearSelection() {
    bool changed = false;
    // Literals inside the selection are kept; only editable slots become prompts, and the caret
    // then collapses to the selection start.
    const auto end = static_cast<size_t>(sel_.start()) + static_cast<size_t>(sel_.length());
    for (auto i = static_cast<size_t>(sel_.start()); i < end; ++i) {
        if (editable(i) && chars_[i] != prompt_) {
            chars_[i] = prompt_;
            changed = true;
        }
    }
    select(sel_.start(), sel_.start());
    return changed;
}

// Takes one character of text per editable slot; a character that does not fit still uses up its
// slot, leaving the prompt. For mask "##-##", "12-34" and "1234" fill alike: at the literal, '-'
// is consumed but '3' is not.
void MaskedText::fill(std::u32string_view text) {
    size_t next = 0;
    for (size_t pos = 0; pos < slots_.size(); ++pos) {
        if (!editable(pos)) {
            // chars_ holds the literal itself; a matching character of the text is consumed.
            if (next < text.size() && text[next] == chars_[pos]) ++next;
            continue;
        }
        if (next < text.size()) {
            const char32_t c = text[next++];
            chars_[pos] = fits(pos, c) ? c : prompt_;
        } else {
            chars_[pos] = prompt_;
        }
    }
}

void MaskedText::setMask(std::string_view mask) {
    // Read while the old mask still decides masked(), from whichever side holds the text now.
    const std::u32string current = masked() ? chars_ : decodeUtf8(plain_.text());
    maskText_ = decodeUtf8(mask);
    slots_.clear();
    chars_.clear();
    for (size_t i = 0; i < maskText_.size(); ++i) {
        char32_t c = maskText_[i];
        Slot slot = Slot::Literal;
        // A backslash at the very end of the mask has nothing to escape and stays a literal
        // backslash.
        if (c == U'\\' && i + 1 < maskText_.size()) {
            c = maskText_[++i];  // escaped: a literal whatever it is
        } else if (c == U'#' || c == U'9') {
            slot = Slot::Digit;
        } else if (c == U'?') {
            slot = Slot::Letter;
        } else if (c == U'A') {
            slot = Slot::AlphaNumeric;
        } else if (c == U'&' || c == U'C') {
            slot = Slot::Any;
        }
        slots_.push_back(slot);
        chars_.push_back(slot == Slot::Literal ? c : prompt_);
    }
    // Going from a mask to none, the plain text gets chars_ as it stands, literals and prompts
    // included.
    if (masked()) {
        fill(current);
        select(0, 0);
    } else {
        plain_.setText(encodeUtf8(current));
    }
}

std::string MaskedText::mask() const {
    return encodeUtf8(maskText_);
}

std::string MaskedText::text() const {
    return masked() ? encodeUtf8(chars_) : plain_.text();
}

void MaskedText::setText(std::string_view text) {
    if (!masked()) {
        plain_.setText(text);
        return;
    }
    fill(decodeUtf8(text));
    select(0, 0);
}

int32_t MaskedText::selStart() const {
    return masked() ? sel_.start() : plain_.selStart();
}

void MaskedText::setSelStart(int32_t v) {
    if (!masked()) {
        plain_.setSelStart(v);
        return;
    }
    sel_.setStart(v, length());
}

int32_t MaskedText::selLength() const {
    return masked() ? sel_.length() : plain_.selLength();
}

void MaskedText::setSelLength(int32_t v) {
    if (!masked()) {
        plain_.setSelLength(v);
        return;
    }
    sel_.setLength(v, length());
}

void MaskedText::selectAll() {
    if (!masked()) {
        plain_.selectAll();
        return;
    }
    sel_.selectAll(length());
}

std::string MaskedText::selectedText() const {
    if (!masked()) return plain_.selectedText();
    return encodeUtf8(std::u32string_view(chars_).substr(static_cast<size_t>(sel_.start()),
                                                         static_cast<size_t>(sel_.length())));
}

bool MaskedText::keyDown(int16_t keyCode, int16_t shift) {
    if (!masked()) return plain_.keyDown(keyCode, shift);
    if (keyCode != vk::Delete) {
        sel_.move(keyCode, shift, length());
        return false;
    }
    // A selection is cleared to prompts in place, with no shifting.
    if (sel_.length() > 0) return clearSelection();
    // At a literal or at the end there is nothing to delete.
    return deleteAt(static_cast<size_t>(sel_.start()));
}

bool MaskedText::keyChar(int16_t keyChar) {
    if (!masked()) return plain_.keyChar(keyChar);
    const char32_t c = static_cast<uint16_t>(keyChar);
    if (c == kBackspace) {
        if (sel_.length() > 0) return clearSelection();
        // Backspace steps back over literals to the nearest editable slot before the caret, moves
        // the caret there and deletes it, shifting the rest of that field left.
        int32_t pos = sel_.start() - 1;
        while (pos >= 0 && !editable(static_cast<size_t>(pos)))
            --pos;
        if (pos < 0) return false;
        select(pos, pos);
        return deleteAt(static_cast<size_t>(pos));
    }
    if (c == kCut) return sel_.length() > 0 && clearSelection();
    if (!shared::isPrintable(c)) return false;

    const auto start = static_cast<size_t>(sel_.start());
    if (start >= slots_.size()) return false;
    size_t pos = start;
    if (!editable(pos)) {
        // Typing the literal that stands at the caret moves past it without changing the text.
        if (chars_[pos] == c) {  // typing the literal steps over it
            select(sel_.start() + 1, sel_.start() + 1);
            return false;
        }
        // Otherwise the character goes to the first editable slot after the literals.
        while (pos < slots_.size() && !editable(pos))
            ++pos;
        if (pos == slots_.size()) return false;
    }
    if (!fits(pos, c)) return false;
    // The selection is cleared only once the character is known to fit; pos was worked out from
    // the selection start, where clearSelection leaves the caret.
    bool changed = clearSelection();
    changed = changed || chars_[pos] != c;
    chars_[pos] = c;
    const auto caret = static_cast<int32_t>(pos + 1);
    select(caret, caret);
    return changed;
}

bool MaskedText::takesCharacter(bool overwriting) const {
    if (!masked()) return plain_.takesCharacter(overwriting);
    if (sel_.length() > 0) return true;
    // True when any editable slot lies at or after the caret; whether the character would fit that
    // slot is not checked.
    return std::any_of(slots_.begin() + sel_.start(), slots_.end(),
                       [](Slot s) { return s != Slot::Literal; });
}

}  // namespace ryx::common
