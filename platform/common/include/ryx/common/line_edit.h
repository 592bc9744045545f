/// \file
/// The editing rules of a single-line text box: the text, the caret, the selection and the
/// maximum length, and what each key does to them. Toolkit-independent; the headless text box
/// and the Qt one both run on it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ryx/common/selection.h"
#include "ryx/common_export.h"

/// What the toolkits share: the editing engines, key notation, form documents, list rows and
/// the snapshot of a record set.
namespace ryx::common {

/// The text, caret, selection and maximum length of a single-line text box.
class RYX_COMMON_EXPORT LineEdit {
  public:
    /// The most characters keys (and so a paste, a drop or an input method) put in a box,
    /// whatever the maximum length: more than any field a report compares, and what a plain
    /// QLineEdit takes. It keeps what a paste costs to what a full box costs: every character
    /// typed is a KeyPress the host sees, and a toolkit lays out the whole line to show it, so
    /// a box taking ten megabytes cost gigabytes. Text set by code is not cut.
    static constexpr int32_t kMostTyped = 32767;

    std::string text() const;  ///< UTF-8
    /// Replaces the whole text (not cut to the maximum length, as a host's code may set any
    /// text); the caret goes to 0 and the selection is emptied.
    void setText(std::string_view text);

    /// Where the selection starts and how long it is. Positions count characters, not bytes.
    /// Setters clamp to the text.
    ///@{
    int32_t selStart() const { return sel_.start(); }
    void setSelStart(int32_t v) { sel_.setStart(v, length()); }
    int32_t selLength() const { return sel_.length(); }
    void setSelLength(int32_t v) { sel_.setLength(v, length()); }
    ///@}
    std::string selectedText() const;               ///< the selected characters, UTF-8
    void selectAll() { sel_.selectAll(length()); }  ///< selects the whole text

    /// The most characters the user may type in, as set; 0 (and any length above kMostTyped)
    /// stops typing at kMostTyped.
    int32_t maxLength() const { return maxLength_; }
    void setMaxLength(int32_t v);  ///< negative values are an error

    /// A key with no character: Home, End, Left, Right (selection emptied), Delete (the
    /// selection, or the character after the caret). Shift extends the selection with
    /// Home/End/Left/Right. Other keys do nothing. Returns true when the text changed.
    bool keyDown(int16_t keyCode, int16_t shift);

    /// A typed character (after the KeyPress handler; 0 never arrives here). Printable
    /// characters replace the selection or are inserted at the caret, unless the maximum length
    /// (or kMostTyped) is reached; Backspace (8) deletes the selection or the character before the
    /// caret; Ctrl+X (24) deletes the selection; other control characters do nothing. Returns true
    /// when the text changed.
    bool keyChar(int16_t keyChar);

    /// Whether a printable character typed now could enter the text: there is a selection for
    /// it to replace or room below the maximum length (and kMostTyped), or, `overwriting` (the
    /// Insert toggle makes a typed character replace the one after the caret), a character after
    /// the caret. A paste stops typing once this is false.
    bool takesCharacter(bool overwriting) const;

  private:
    void replaceSelection(std::u32string_view with);
    int32_t length() const;
    int32_t mostTyped() const;

    std::u32string text_;
    Selection sel_;
    int32_t maxLength_ = 0;
};

}  // namespace ryx::common
