/// \file
/// Writing the picked agency codes into a criterion: the formula list ["A1","B2"] with its
/// quotes doubled, the plain joined codes, and the walk over the picked rows' codes in batches.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ryx/records.h"
#include "short_copy.h"

namespace ryx::agency {

// Whether a word holds a double quote in any of its bytes (the classic test for a zero byte,
// on the word with every byte xor'ed with the quote).
inline bool quoteIn(uint64_t w) {
    constexpr uint64_t kOnes = 0x0101010101010101u;
    w ^= kOnes * '"';
    return ((w - kOnes) & ~w & (kOnes * 0x80)) != 0;
}

// Copies a code of up to 16 bytes to `out` and tells whether it holds a double quote, in one
// pass over the words the copy loaded: a second pass to search would cost more than the rest of
// the work on a code.
inline bool copyShortHasQuote(char* out, std::string_view code) {
    const shared::LoadedWords words = shared::copyShort(out, code.data(), code.size());
    return quoteIn(words.first) || quoteIn(words.last);
}

// The list of picked codes in the formula syntax, ["A1","B2"]. Each code stands between double
// quotes, and a quote inside a code is written twice, as the report engine reads it, so a code
// can never close its literal early and turn the rest of itself into formula text.
//
// The codes are written into a small buffer that stays in the cache, and the text grows by a
// whole buffer at a time: a code costs a copy of its bytes, not a check of the text's room for
// every character.
class FormulaList {
  public:
    explicit FormulaList(std::string& text) : text_(text) {}
    FormulaList(const FormulaList&) = delete;
    FormulaList& operator=(const FormulaList&) = delete;

    bool empty() const { return codes_ == 0; }

    void add(std::string_view code) {
        // A comma, two quotes, and every character doubled at worst.
        const size_t most = 2 * code.size() + 3;
        if (most > sizeof buffer_ - used_) {
            flush();
            if (most > sizeof buffer_) return addLong(code);
        }
        char* out = buffer_ + used_;
        if (codes_++ > 0) *out++ = ',';
        *out++ = '"';
        if (code.size() > 16 || copyShortHasQuote(out, code)) {
            for (const char c : code) {
                *out++ = c;
                if (c == '"') *out++ = '"';
            }
        } else {
            out += code.size();
        }
        *out++ = '"';
        used_ = static_cast<size_t>(out - buffer_);
    }

    void flush() {
        text_.append(buffer_, used_);
        used_ = 0;
    }

  private:
    void addLong(std::string_view code) {
        if (codes_++ > 0) text_ += ',';
        text_ += '"';
        for (auto quote = code.find('"'); quote != std::string_view::npos; quote = code.find('"')) {
            text_.append(code.substr(0, quote + 1));
            text_ += '"';
            code.remove_prefix(quote + 1);
        }
        text_.append(code);
        text_ += '"';
    }

    std::string& text_;
    size_t codes_ = 0;
    size_t used_ = 0;
    char buffer_[4096];
};

// How many rows the flags pick: the flags are bytes of 0 or 1, summed eight at a time.
size_t countPicked(std::span<const uint8_t> flags);

// Room for the picked codes at the mean length of the first ones read, each with `extra` bytes
// around it, so that a text of a million codes is written once rather than copied again each
// time it outgrows its room.
void reserveForCodes(std::string& text, std::span<const std::optional<std::string_view>> first,
                     size_t picked, size_t extra);

// Calls visit(code) for each picked agency row (row 1 on) in list order, a null code read as
// empty. The codes come from the records, never from the rows, a batch of records at a time;
// before the first, reserve(codes of the first batch, number of agency rows picked) can take
// room for all of them. Nothing is called when no agency row is picked.
template <class Reserve, class Visit>
void forEachPickedCode(const RecordSet& records, std::span<const uint8_t> picked, Reserve&& reserve,
                       Visit&& visit) {
    std::array<std::optional<std::string_view>, 256> codes;
    for (size_t row = 1; row < picked.size();) {
        const size_t batch = std::min(codes.size(), picked.size() - row);
        const size_t read = records.readField(0, row - 1, std::span(codes).first(batch));
        if (row == 1) {
            const size_t rows = countPicked(picked.subspan(1));
            if (rows == 0) return;
            reserve(std::span<const std::optional<std::string_view>>(codes).first(read), rows);
        }
        const uint8_t* const flags = picked.data() + row;
        for (size_t i = 0; i < read; ++i)
            if (flags[i]) visit(codes[i] ? *codes[i] : std::string_view());
        row += read;
    }
}

// Codes that lie one after another in the records are copied as one.
class JoinedCodes {
  public:
    explicit JoinedCodes(std::string& text) : text_(text) {}
    void add(std::string_view code) {
        if (joined_.data() && joined_.data() + joined_.size() == code.data()) {
            joined_ = {joined_.data(), joined_.size() + code.size()};
        } else {
            text_ += joined_;
            joined_ = code;
        }
    }
    void flush() {
        text_ += joined_;
        joined_ = {};
    }

  private:
    std::string& text_;
    std::string_view joined_;
};

// The plain syntax joins the picked codes with nothing between them, and "+" (or nothing) and
// "-" stand for every agency and for the table's agencies. A pick that cannot be written so
// without naming another set (an empty code, or a code "+" or "-" picked alone) would make the
// report cover agencies the clerk did not pick: it is refused.
[[noreturn]] void refusePlainPick(const std::string& joined, bool emptyCode);

/// An OverflowError: `what` for the picked rows would not fit in memory.
[[noreturn]] void refuseTooLong(std::string_view what, std::span<const uint8_t> picked);

}  // namespace ryx::agency
