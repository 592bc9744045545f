/// \file
/// Finding the agencies whose code or name contains a text, both folded as TextFold folds them,
/// and the codes of a pasted list among the agencies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ryx/records.h"

namespace ryx::agency {

// Appends a count with its thousands grouped: 4530 as "4,530".
void appendGrouped(std::string& text, int64_t n);

// The rows of the agency list that contain a text: row 0 is "*   Others", whose text is
// searched whole; row i (from 1) is record i - 1, whose code and name are searched apart.
//
// The rows found for one text are kept: a text that contains the last one (a letter typed at
// either end) is looked for among them only, so each letter costs less than the one before.
class AgencySearch {
  public:
    // The rows, in order, whose code or name folded contains `text` folded; every row for an
    // empty text.
    const std::vector<int32_t>& find(const RecordSet& records, std::string_view text);
    // Forgets the rows found: the records changed.
    void reset();
    // The folded text of the last search; empty for none.
    const std::string& text() const { return text_; }

  private:
    void scanEvery(const RecordSet& records);
    void scanFound(const RecordSet& records);

    std::string text_;
    std::vector<int32_t> rows_;
    bool found_ = false;  // rows_ holds the rows of text_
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
