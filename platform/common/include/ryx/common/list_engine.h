/// \file
/// A list box's behaviour, whatever the toolkit: the rows and their picks, the rows shown, the
/// current row, the keys and clicks that move and toggle it, type-ahead, and the checks of the
/// rows a control names. A toolkit's list box stores and draws what this holds, delivers input
/// to it, and does what each answer says: draw the rows again, bring the current row into view,
/// tell the control Click.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ryx/common/list_rows.h"
#include "ryx/common/type_ahead.h"
#include "ryx/common_export.h"

namespace ryx::common {

/// Simple multiple selection over the rows shown: a click or the space bar toggles one row.
class RYX_COMMON_EXPORT ListEngine {
  public:
    /// What a call changed, for the shell to show and tell.
    struct Change {
        bool picks = false;    ///< a selected flag changed: the rows are drawn again
        bool current = false;  ///< the current row changed or was acted on: bring it into view
        bool click = false;    ///< the control hears Click
    };

    /// How many rows shown Page Up and Page Down move by, whatever the list's height.
    static constexpr int32_t kPageRows = 8;

    /// A list whose errors name it `name` ("LstAgMast").
    explicit ListEngine(std::string name) : name_(std::move(name)) {}

    /// The rows, their flags, the rows shown and the current row, to read.
    const ListRows& rows() const { return rows_; }

    /// The rows.
    ///@{
    void clear() { rows_.clear(); }                       ///< removes every row
    void add(std::string_view text) { rows_.add(text); }  ///< appends a row of that text
    /// Appends `count` rows whose texts `text` gives when asked (ListBox::addRows).
    void add(int32_t count, ListBox::RowText text) { rows_.add(count, std::move(text)); }
    int32_t count() const { return rows_.count(); }  ///< how many rows
    std::string text(int32_t row) const;             ///< the text of a row (IndexError if none)
    ///@}

    /// The selected flags, set by code. Click whenever a flag changed.
    ///@{
    bool selected(int32_t row) const;  ///< IndexError for a row not in the list
    Change setSelected(int32_t row, bool v);
    /// Every row from `first` to `last` inclusive; nothing when `first` is after `last`.
    Change setSelectedRange(int32_t first, int32_t last, bool v);
    /// Every row listed, each checked before any flag changes.
    Change setSelectedRows(std::span<const int32_t> rows, bool v);
    ///@}

    /// The rows shown.
    ///@{
    /// Shows only `rows`, each a row of the list, in row order with none twice (IndexError
    /// otherwise, before anything changes). `beforeChange` runs once they are checked, before
    /// they are shown, for a view that must be told first.
    void setShownRows(std::vector<int32_t> rows, const std::function<void()>& beforeChange = {});
    void showAllRows() { rows_.showAll(); }  ///< shows every row again
    ///@}

    /// Makes `row` current (a row of the list or -1; a hidden row makes none current). Click
    /// when the current row changed.
    Change setListIndex(int32_t row);

    /// The keys and the mouse, as a person uses the list.
    ///@{
    /// Up, Down, Page Up, Page Down (kPageRows rows), Home and End move the current row among
    /// the rows shown. Click when it moved.
    Change keyDown(int16_t keyCode);
    /// Space toggles the current row (the first row shown when none is current); another
    /// printable character, typed at `at`, moves it by type-ahead.
    Change keyChar(int16_t keyChar, TypeAhead::Clock::time_point at);
    /// A click on a row shown toggles it and makes it current (IndexError for a row not in the
    /// list or hidden).
    Change clickRow(int32_t row);
    ///@}

  private:
    void checkRow(int32_t row, const char* what) const;
    Change toggle(int32_t row);
    Change moveTo(int32_t row);

    std::string name_;
    ListRows rows_;
    TypeAhead typeAhead_;
};

}  // namespace ryx::common
