// Lists of codes in SQL: a parameter per code, or the whole list as one parameter.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ryx/criteria/sql_condition.h"

namespace ryx::criteria {

// Codes end to end in `bytes`, code i ending at ends[i].
struct CodesView {
    std::string_view bytes;
    std::span<const uint32_t> ends;

    size_t size() const { return ends.size(); }
    std::string_view operator[](size_t i) const {
        const size_t begin = i == 0 ? 0 : ends[i - 1];
        return bytes.substr(begin, ends[i] - begin);
    }
};

// A few codes gathered end to end.
class CodeList {
  public:
    void add(std::string_view code) {
        bytes_ += code;
        ends_.push_back(static_cast<uint32_t>(bytes_.size()));
    }
    CodesView view() const { return {bytes_, ends_}; }

  private:
    std::string bytes_;
    std::vector<uint32_t> ends_;
};

// Whether a PostgreSQL text can hold these bytes: UTF-8 without a zero byte.
bool serverText(std::string_view text);

// "column IN (...)" for the codes, their parameters added to `parameters`. Codes a
// PostgreSQL text cannot hold (a zero byte, bytes that are not UTF-8) are in no row of a
// PostgreSQL table and are left out there; with none left the condition is false.
std::string inList(const std::string& column, CodesView codes, Dialect dialect,
                   std::vector<Parameter>& parameters);

// The codes as a JSON array of strings, as SQLite's json_each reads it: '"', '\' and control
// characters escaped, other bytes as they are. json_each ends a string at an escaped zero byte,
// so where a code holds one, every code is written with its zero bytes and its 0x01 bytes
// escaped by a 0x01 byte of their own, and the list says so.
struct JsonList {
    std::string array;
    bool zeroBytesEscaped = false;
};
JsonList jsonArray(CodesView codes);

// The codes as a PostgreSQL array of texts, {"A1","B2"}, leaving out those a text cannot hold.
std::string serverArray(CodesView codes);

}  // namespace ryx::criteria
