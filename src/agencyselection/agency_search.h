/// \file
/// Finding the agencies whose code or name contains a text, both folded as TextFold folds them,
/// and the codes of a pasted list among the agencies.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filled_pattern.h"
#include "ryx/records.h"

namespace ryx::agency {

// Appends a count with its thousands grouped: 4530 as "4,530".
void appendGrouped(std::string& text, int64_t n, std::string_view separator = ",");

// The rows of the agency list that contain a text: row 0 is "*   Others", whose text is
// searched whole; row i (from 1) is record i - 1, whose code and name are searched apart.
//
// The rows found are the list's to keep: the search keeps only the text it looked for last.
// A text that contains the last one (a letter typed at either end) is looked for among the
// rows found for it only, which the list gives back, so each letter costs less than the one
// before.
class AgencySearch {
  public:
    // The rows, in order, whose code or name folded contains `text` folded; every row for an
    // empty text. `lastRows` are the rows found for the last text, in order (the rows the list
    // shows since), read when the text narrows that search.
    std::vector<int32_t> find(const RecordSet& records, std::string_view text,
                              std::span<const int32_t> lastRows);
    // The rows of `rows` (in order) that hold `text`, as find() gives them. The rows found are
    // no search's rows to narrow: the last text is forgotten.
    std::vector<int32_t> findAmong(const RecordSet& records, std::string_view text,
                                   std::span<const int32_t> rows);
    // Forgets the last text: the records changed, or the list shows other rows than its rows.
    void reset() { text_.clear(); }
    // The folded text of the last search; empty for none.
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// The rows whose codes a pasted text lists, and the codes listed that no row has. Codes are
// separated by new lines, commas, semicolons, tabs or spaces; each is looked up as it is (codes
// are compared byte for byte, as the criterion writes them), and a code listed twice counts once.
struct PastedCodes {
    std::vector<int32_t> rows;         // in row order; row 0 for "*"
    std::vector<std::string> unknown;  // in the order pasted
};
// No records (null) know no code but none.
PastedCodes findPastedCodes(const RecordSet* records, std::string_view pasted);

}  // namespace ryx::agency
