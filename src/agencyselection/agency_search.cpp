#include "agency_search.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace ryx::agency {
namespace {

constexpr std::string_view kOthersRow = "*   Others";
constexpr size_t kBatch = 256;

constexpr std::array<char, 128> kAsciiLower = [] {
    std::array<char, 128> lower{};
    for (int c = 0; c < 128; ++c)
        lower[static_cast<size_t>(c)] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return lower;
}();

// The lower case of a letter written in two bytes of UTF-8 (U+0080 to U+07FF), itself for any
// other character. The dotted capital I keeps its case: its lower case is no single letter.
char32_t lowerTwoByte(char32_t c) {
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c == 0x178) return 0xFF;
    const bool evenUpper = (c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177);
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenUpper && c % 2 == 0) || (oddUpper && c % 2 == 1)) return c + 1;
    return c;
}

// A text folded into a batch, with a zero byte after it: a text typed into a search box holds
// no zero byte, so no match runs from one code or name into the next.
void appendFolded(std::string& batch, std::string_view text) {
    const size_t at = batch.size();
    batch.resize(at + text.size() + 1);
    foldCase(text, batch.data() + at);
    batch[at + text.size()] = '\0';
}

// Looks for `text` in batches of rows: their codes and names folded one after another, and one
// search through the whole batch, so that a row costs its bytes rather than a call each.
class BatchScan {
  public:
    BatchScan(const RecordSet& records, std::string_view text, std::vector<int32_t>& found)
        : records_(records), text_(text), found_(found) {
        batch_.reserve(kBatch * 48);
    }

    // Row 0 is "*   Others", searched as the list shows it.
    void addRow(int32_t row, std::optional<std::string_view> code,
                std::optional<std::string_view> name) {
        starts_[count_] = batch_.size();
        rows_[count_++] = row;
        if (row == 0) {
            appendFolded(batch_, kOthersRow);
        } else {
            appendFolded(batch_, code.value_or(std::string_view()));
            appendFolded(batch_, name.value_or(std::string_view()));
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
            for (size_t i = 0; i < read; ++i)
                addRow(first + static_cast<int32_t>(i), codes_[i], names_[i]);
            first += static_cast<int32_t>(read);
            if (read == 0) break;
        }
    }

    // The first byte is looked for a block at a time and the rest compared where it is: a call
    // costs little however many rows of the batch hold the text.
    void search() {
        starts_[count_] = batch_.size();
        const std::string_view batch = batch_;
        size_t from = 0, row = 0;
        while (row < count_) {
            const size_t at = batch.find(text_, from);
            if (at == std::string_view::npos) break;
            while (starts_[row + 1] <= at)
                ++row;
            found_.push_back(rows_[row]);
            from = starts_[++row];
        }
        batch_.clear();
        count_ = 0;
    }

  private:
    const RecordSet& records_;
    std::string_view text_;
    std::vector<int32_t>& found_;
    std::string batch_;
    std::array<size_t, kBatch + 1> starts_{};
    std::array<int32_t, kBatch> rows_{};
    size_t count_ = 0;
    // The fields read last, kept here so that a read of one row costs one row.
    std::array<std::optional<std::string_view>, kBatch> codes_, names_;
};

bool isSeparator(char c) {
    return c == '\n' || c == '\r' || c == ',' || c == ';' || c == '\t' || c == ' ';
}

}  // namespace

void foldCase(std::string_view text, char* out) {
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out[i++] = kAsciiLower[c];
            continue;
        }
        const auto next = i + 1 < n ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c >= 0xC2 && c <= 0xDF && (next & 0xC0) == 0x80) {
            const char32_t lower = lowerTwoByte(((c & 0x1Fu) << 6) | (next & 0x3Fu));
            out[i] = static_cast<char>(0xC0 | (lower >> 6));
            out[i + 1] = static_cast<char>(0x80 | (lower & 0x3F));
            i += 2;
            continue;
        }
        out[i++] = static_cast<char>(c);
    }
}

std::string folded(std::string_view text) {
    std::string out(text.size(), '\0');
    foldCase(text, out.data());
    return out;
}

void AgencySearch::reset() {
    text_.clear();
    rows_.clear();
    found_ = false;
}

const std::vector<int32_t>& AgencySearch::find(const RecordSet& records, std::string_view text) {
    std::string wanted = folded(text);
    wanted.erase(std::remove(wanted.begin(), wanted.end(), '\0'), wanted.end());
    const bool narrows = found_ && !text_.empty() && wanted.find(text_) != std::string::npos;
    text_ = std::move(wanted);
    found_ = true;
    if (text_.empty()) {
        rows_.resize(records.recordCount() + 1);
        for (size_t i = 0; i < rows_.size(); ++i)
            rows_[i] = static_cast<int32_t>(i);
    } else if (narrows) {
        scanFound(records);
    } else {
        scanEvery(records);
    }
    return rows_;
}

void AgencySearch::scanEvery(const RecordSet& records) {
    std::vector<int32_t> found;
    BatchScan scan(records, text_, found);
    scan.addRange(0, static_cast<int32_t>(records.recordCount()) + 1);
    scan.search();
    rows_ = std::move(found);
}

// The rows found last are read in runs of consecutive rows: the records between them are never
// read, so a few rows found cost a few reads, and most of the list what a scan of it costs.
void AgencySearch::scanFound(const RecordSet& records) {
    std::vector<int32_t> found;
    BatchScan scan(records, text_, found);
    for (size_t i = 0; i < rows_.size();) {
        size_t end = i + 1;
        while (end < rows_.size() && rows_[end] == rows_[end - 1] + 1)
            ++end;
        scan.addRange(rows_[i], rows_[end - 1] + 1);
        i = end;
    }
    scan.search();
    rows_ = std::move(found);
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
void appendGrouped(std::string& text, int64_t n) {
    char digits[32];
    char* at = digits + sizeof digits;
    uint64_t rest = n < 0 ? static_cast<uint64_t>(-n) : static_cast<uint64_t>(n);
    int written = 0;
    do {
        if (written > 0 && written % 3 == 0) *--at = ',';
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
        ++written;
    } while (rest > 0);
    if (n < 0) *--at = '-';
    text.append(at, static_cast<size_t>(digits + sizeof digits - at));
}

}  // namespace ryx::agency
