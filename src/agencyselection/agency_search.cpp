#include "agency_search.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "ascii_scan.h"
#include "text_fold.h"

namespace ryx::agency {
namespace {

constexpr std::string_view kOthersRow = "*   Others";
constexpr size_t kBatch = AsciiScan::kMost;

// Looks for `text` in batches of rows. A text of ASCII alone is looked for in the codes and names
// as they are read (AsciiScan); the rows it cannot answer for, and every row for any other text,
// have their codes and names folded one after another, and one search goes through the whole
// batch, so that a row costs its bytes rather than a call each.
class BatchScan {
  public:
    BatchScan(const RecordSet& records, std::string_view text, std::vector<int32_t>& found)
        : records_(records), text_(text), found_(found) {
        if (isAscii(text)) ascii_.emplace(text);
        batch_.reserve(kBatch * 48);
    }

    // Row 0 is "*   Others", searched as the list shows it.
    void addRow(int32_t row, std::optional<std::string_view> code,
                std::optional<std::string_view> name) {
        starts_[count_] = batch_.size();
        rows_[count_++] = row;
        if (row == 0) {
            appendFolded(kOthersRow);
        } else {
            appendFolded(code.value_or(std::string_view()));
            appendFolded(name.value_or(std::string_view()));
        }
        if (count_ == kBatch) search();
    }

    // Reads the codes and names of rows first to end - 1 a batch at a time.
    void addRange(int32_t first, int32_t end) {
        while (first < end) {
            if (first == 0) {
                addRow(0, {}, {});
                ++first;
                continue;
            }
            const size_t want = std::min(kBatch - count_, static_cast<size_t>(end - first));
            const size_t record = static_cast<size_t>(first - 1);
            const size_t read = records_.readField(0, record, std::span(codes_).first(want));
            records_.readField(1, record, std::span(names_).first(read));
            if (ascii_) {
                addAscii(first, read);
            } else {
                for (size_t i = 0; i < read; ++i)
                    addRow(first + static_cast<int32_t>(i), codes_[i], names_[i]);
            }
            first += static_cast<int32_t>(read);
            if (read == 0) break;
        }
    }

    // The first byte is looked for a block at a time and the rest compared where it is: a call
    // costs little however many rows of the batch hold the text. The rows found already are
    // kept in their places.
    void search() {
        starts_[count_] = batch_.size();
        AsciiScan::Marks matched;
        const std::string_view batch = batch_;
        size_t from = 0, row = 0;
        while (row < count_ && !batch.empty()) {
            const size_t at = batch.find(text_, from);
            if (at == std::string_view::npos) break;
            while (starts_[row + 1] <= at)
                ++row;
            matched.set(row);
            from = starts_[++row];
        }
        for (size_t i = 0; i < count_; ++i)
            if (known_[i] || matched[i]) found_.push_back(rows_[i]);
        batch_.clear();
        known_.reset();
        count_ = 0;
    }

  private:
    // The rows read last: those whose code or name is ASCII and holds the text are found; those
    // with a code or name beyond ASCII that does not are folded.
    void addAscii(int32_t first, size_t read) {
        AsciiScan::Marks codeFound, codeBeyond, nameFound, nameBeyond;
        ascii_->scan(std::span(codes_).first(read), codeFound, codeBeyond);
        ascii_->scan(std::span(names_).first(read), nameFound, nameBeyond);
        const AsciiScan::Marks found = codeFound | nameFound;
        const AsciiScan::Marks fold = (codeBeyond | nameBeyond) & ~found;
        if (count_ == 0 && fold.none()) {  // nothing to fold before them: the rows are found
            for (size_t i = 0; i < read; ++i)
                if (found[i]) found_.push_back(first + static_cast<int32_t>(i));
            return;
        }
        for (size_t i = 0; i < read; ++i) {
            const int32_t row = first + static_cast<int32_t>(i);
            if (found[i]) {
                addFound(row);
            } else if (fold[i]) {
                addRow(row, codes_[i], names_[i]);
            }
        }
    }

    void addFound(int32_t row) {
        starts_[count_] = batch_.size();
        known_.set(count_);
        rows_[count_++] = row;
        if (count_ == kBatch) search();
    }

    // A text folded into the batch, with a zero byte after it: no folded text holds a zero
    // byte, so no match runs from one code or name into the next.
    void appendFolded(std::string_view text) {
        fold_.append(batch_, text);
        batch_ += '\0';
    }

    const RecordSet& records_;
    TextFold fold_;
    std::string_view text_;
    std::optional<AsciiScan> ascii_;
    std::vector<int32_t>& found_;
    std::string batch_;
    std::array<size_t, kBatch + 1> starts_{};
    std::array<int32_t, kBatch> rows_{};
    AsciiScan::Marks known_;  // rows of the batch found already
    size_t count_ = 0;
    // The fields read last, kept here so that a read of one row costs one row.
    std::array<std::optional<std::string_view>, kBatch> codes_, names_;
};

bool isSeparator(char c) {
    return c == '\n' || c == '\r' || c == ',' || c == ';' || c == '\t' || c == ' ';
}

// Every row: the records, after "*   Others".
std::vector<int32_t> scanEvery(const RecordSet& records, std::string_view text) {
    std::vector<int32_t> found;
    BatchScan scan(records, text, found);
    scan.addRange(0, static_cast<int32_t>(records.recordCount()) + 1);
    scan.search();
    return found;
}

// The rows given are read in runs of consecutive rows: the records between them are never
// read, so a few rows cost a few reads, and most of the list what a scan of it costs.
std::vector<int32_t> scanRows(const RecordSet& records, std::string_view text,
                              std::span<const int32_t> rows) {
    std::vector<int32_t> found;
    BatchScan scan(records, text, found);
    for (size_t i = 0; i < rows.size();) {
        size_t end = i + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] + 1)
            ++end;
        scan.addRange(rows[i], rows[end - 1] + 1);
        i = end;
    }
    scan.search();
    return found;
}

}  // namespace

std::vector<int32_t> AgencySearch::find(const RecordSet& records, std::string_view text,
                                        std::span<const int32_t> lastRows) {
    std::string wanted = folded(text);
    const bool narrows = !text_.empty() && wanted.find(text_) != std::string::npos;
    text_ = std::move(wanted);
    if (text_.empty()) {
        std::vector<int32_t> every(records.recordCount() + 1);
        for (size_t i = 0; i < every.size(); ++i)
            every[i] = static_cast<int32_t>(i);
        return every;
    }
    return narrows ? scanRows(records, text_, lastRows) : scanEvery(records, text_);
}

std::vector<int32_t> AgencySearch::findAmong(const RecordSet& records, std::string_view text,
                                             std::span<const int32_t> rows) {
    text_.clear();
    return scanRows(records, folded(text), rows);
}

// The pasted codes go into a set; one pass over the table then finds the rows whose code is in
// it, as many probes as agencies, however many codes were pasted.
PastedCodes findPastedCodes(const RecordSet* records, std::string_view pasted) {
    std::unordered_map<std::string_view, bool> listed;  // code -> found
    std::vector<std::string_view> order;
    for (size_t i = 0; i < pasted.size();) {
        while (i < pasted.size() && isSeparator(pasted[i]))
            ++i;
        size_t end = i;
        while (end < pasted.size() && !isSeparator(pasted[end]))
            ++end;
        if (end > i && listed.emplace(pasted.substr(i, end - i), false).second)
            order.push_back(pasted.substr(i, end - i));
        i = end;
    }
    PastedCodes result;
    if (listed.empty()) return result;
    if (!records) {
        result.unknown.assign(order.begin(), order.end());
        return result;
    }
    if (auto others = listed.find("*"); others != listed.end()) {
        others->second = true;
        result.rows.push_back(0);
    }
    std::array<std::optional<std::string_view>, kBatch> codes;
    const size_t total = records->recordCount();
    for (size_t first = 0; first < total;) {
        const size_t read = records->readField(0, first, codes);
        if (read == 0) break;
        for (size_t i = 0; i < read; ++i) {
            if (!codes[i]) continue;
            if (auto code = listed.find(*codes[i]); code != listed.end()) {
                code->second = true;
                result.rows.push_back(static_cast<int32_t>(first + i + 1));
            }
        }
        first += read;
    }
    for (const std::string_view code : order)
        if (!listed.at(code)) result.unknown.emplace_back(code);
    return result;
}

// Appends 4530 as "4,530": written from the last digit into a small buffer, as the count line
// is written again at every click.
void appendGrouped(std::string& text, int64_t n, std::string_view separator) {
    char digits[24];
    char* at = digits + sizeof digits;
    uint64_t rest = n < 0 ? static_cast<uint64_t>(-n) : static_cast<uint64_t>(n);
    do {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (n < 0) text += '-';
    const auto count = static_cast<size_t>(digits + sizeof digits - at);
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) text.append(separator);
        text += at[i];
    }
}

}  // namespace ryx::agency
