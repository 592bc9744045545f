/// \file
/// The caret and selection of a single-line field, and how the keys that move the caret change
/// them. Positions count characters; every change clamps them to the text's length.
#pragma once

#include <cstdint>

#include "ryx/common_export.h"

namespace ryx::common {

/// The caret and selection of one field.
class RYX_COMMON_EXPORT Selection {
  public:
    int32_t start() const { return start_; }          ///< the first selected position
    int32_t length() const { return length_; }        ///< how many positions are selected
    int32_t end() const { return start_ + length_; }  ///< the position after the selection
    int32_t caret() const { return caretAtStart_ ? start_ : end(); }  ///< where the caret is
    /// The end of the selection that stays where it is while Shift extends it.
    int32_t anchor() const { return caretAtStart_ ? end() : start_; }

    /// Selects from `anchor` to `caret` (the caret may stand before the anchor).
    void select(int32_t anchor, int32_t caret, int32_t textLength);
    /// Puts the caret at a position, with nothing selected.
    ///@{
    void collapse(int32_t caret, int32_t textLength) { select(caret, caret, textLength); }
    void setStart(int32_t v, int32_t textLength) { collapse(v, textLength); }
    ///@}
    /// Selects `v` positions from the start.
    void setLength(int32_t v, int32_t textLength);
    /// Selects the whole text, the caret at its end.
    void selectAll(int32_t textLength) { select(0, textLength, textLength); }

    /// Home, End, Left and Right. Shift extends the selection from its anchor; without Shift a
    /// selection collapses to the end the arrow points at. False for any other key.
    bool move(int16_t keyCode, int16_t shift, int32_t textLength);

  private:
    int32_t start_ = 0;
    int32_t length_ = 0;
    bool caretAtStart_ = false;  // the caret is at the selection's start (Shift+Left, ...)
};

}  // namespace ryx::common
