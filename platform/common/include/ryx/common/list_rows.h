/// \file
/// The rows of a list box and their selected flags, as every toolkit keeps them.
///
/// A row added on its own keeps a copy of its text. Rows added many at once keep only the
/// function that gives their texts, asked whenever a row's text is wanted: a list of a million
/// agencies then holds one byte a row, its selected flag, and the texts stay where they are.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ryx/common/row_flags.h"
#include "ryx/common_export.h"
#include "ryx/widgets.h"

namespace ryx::common {

/// The rows of one list box and their selected flags.
class RYX_COMMON_EXPORT ListRows {
  public:
    int32_t count() const { return static_cast<int32_t>(flags_.size()); }  ///< how many rows
    void clear();                                                          ///< removes every row
    void add(std::string_view text);  ///< appends a row that keeps a copy of `text`
    /// Appends `count` rows whose texts `text` gives when asked (ListBox::addRows).
    void add(int32_t count, ListBox::RowText text);
    /// The text of a row in range.
    std::string text(int32_t row) const;
    /// Where the rows leave byte order: row `row` sorts before the row ahead of it, the two
    /// texts differing first at byte `depth`. The agency rows are read in code order, so the only
    /// places are agencies sharing a code whose names are out of order (deep in the text) and
    /// codes that sort before "*   Others". Between two places the rows are in order, and the
    /// order holds across a place for the first `depth` bytes of every text.
    struct OrderBreak {
        int32_t row;   ///< the row that sorts before the row ahead of it
        size_t depth;  ///< the first byte at which the two texts differ
    };
    /// Every place where the rows leave byte order, in row order.
    const std::vector<OrderBreak>& orderBreaks() const { return breaks_; }
    /// False for rows too far from any order to be searched by halving.
    bool searchable() const { return searchable_; }
    /// A number that changes whenever rows are added or removed, so that a search kept from one
    /// key to the next knows when to start again.
    uint64_t revision() const { return revision_; }

    /// Whether a row in range is selected.
    bool selected(int32_t row) const { return flags_[static_cast<size_t>(row)] != 0; }
    /// The selected flags, one byte a row (1 selected, 0 not).
    std::span<const uint8_t> flags() const { return flags_; }
    /// Sets the flags of the rows first to last (in range, first <= last); true when any of
    /// them changed.
    bool setSelected(int32_t first, int32_t last, bool v);
    /// Sets the flags of the rows listed (in range, any order); how many of them changed.
    int32_t setSelected(std::span<const int32_t> rows, bool v);
    /// How many rows are selected, kept up to date as the flags change.
    int32_t selectedCount() const { return selected_; }

    /// The rows shown: every row, or only those of a filter (a search, the picked rows only).
    /// A hidden row keeps its text and its flag; positions count the rows shown, from 0.
    ///@{
    /// Shows only `rows`, in row order with none twice (each in range).
    void show(std::vector<int32_t> rows);
    void showAll();                              ///< shows every row again
    bool filtered() const { return filtered_; }  ///< whether a filter hides rows
    /// The rows the filter shows, in row order, where they are kept; empty without a filter.
    std::span<const int32_t> filteredRows() const { return shown_; }
    int32_t shownCount() const { return filtered_ ? static_cast<int32_t>(shown_.size()) : count(); }
    /// The row at a position among those shown (in range).
    int32_t shownRow(int32_t position) const {
        return filtered_ ? shown_[static_cast<size_t>(position)] : position;
    }
    /// The position of a row among those shown; -1 when the row is hidden or out of range.
    int32_t positionOf(int32_t row) const;
    /// The current row, where Space acts: always a row shown, or -1 for none. A filter that
    /// hides it leaves no row current; so does clearing the list.
    ///@{
    int32_t current() const { return current_; }
    /// Makes `row` (in range, or -1) current; a hidden row makes none current. True when the
    /// current row changed.
    bool setCurrent(int32_t row);
    ///@}
    /// The row shown `steps` positions after `from` (before it for a negative count), kept
    /// within the rows shown; from a hidden row, a step forward lands on the next row shown and
    /// a step back on the one before; from no row (-1), a step forward lands on the first row
    /// shown. -1 when no row is shown, or for a step back from no row.
    int32_t step(int32_t from, int32_t steps) const;
    ///@}

  private:
    // Consecutive rows of one kind: copies kept in owned_ from `owned` on, or texts asked of
    // `text`.
    struct Run {
        int32_t first = 0;
        int32_t count = 0;
        size_t owned = 0;
        ListBox::RowText text;
    };

    void follow(const std::string& text);

    std::vector<Run> runs_;
    std::vector<std::string> owned_;
    RowFlags flags_;
    std::vector<OrderBreak> breaks_;
    std::vector<int32_t> shown_;
    int32_t selected_ = 0;
    int32_t current_ = -1;
    bool filtered_ = false;
    bool searchable_ = true;
    uint64_t revision_ = 0;
    std::string last_;  // the last row's text, to see whether the rows stay in order
};

}  // namespace ryx::common
