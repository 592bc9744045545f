#include "code_lists.h"

#include <cstring>

#include "ryx/control.h"

namespace ryx::criteria {
namespace {

// Tests of the eight bytes of a word at once: each is non-zero when some byte passes.
constexpr uint64_t kOnes = 0x0101010101010101u;
constexpr uint64_t kHighs = 0x8080808080808080u;
uint64_t bytesBelow(uint64_t w, uint8_t n) {  // for n up to 128
    return (w - kOnes * n) & ~w & kHighs;
}
uint64_t bytesEqual(uint64_t w, char c) {
    return bytesBelow(w ^ (kOnes * static_cast<uint8_t>(c)), 1);
}

// Whether no byte of `bytes` passes `test` (on a word) and `testByte` (on a byte).
template <class WordTest, class ByteTest>
bool noByte(std::string_view bytes, WordTest test, ByteTest testByte) {
    size_t i = 0;
    uint64_t found = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, bytes.data() + i, 8);
        found |= test(w);
    }
    for (; i < bytes.size(); ++i)
        found |= testByte(static_cast<unsigned char>(bytes[i]));
    return found == 0;
}

// No byte that JSON escapes: control characters, '"' and '\'.
bool plainForJson(std::string_view bytes) {
    return noByte(
        bytes,
        [](uint64_t w) { return bytesBelow(w, 0x20) | bytesEqual(w, '"') | bytesEqual(w, '\\'); },
        [](unsigned char c) { return uint64_t{c < 0x20 || c == '"' || c == '\\'}; });
}

// Basic Latin without a zero byte, '"' or '\': a PostgreSQL text that needs no escape.
bool plainForServer(std::string_view bytes) {
    return noByte(
        bytes,
        [](uint64_t w) {
            return (w & kHighs) | bytesBelow(w, 1) | bytesEqual(w, '"') | bytesEqual(w, '\\');
        },
        [](unsigned char c) { return uint64_t{c >= 0x80 || c == 0 || c == '"' || c == '\\'}; });
}

// Writes a quoted list, ["A1","B2"] or {"A1","B2"}, into a small buffer that stays in the
// cache and grows the text by a whole buffer at once: a million short codes cost a copy of
// their bytes each, not a check of the text's room for every character.
class QuotedList {
  public:
    QuotedList(std::string& text, size_t room, char open) : text_(text) {
        text_.reserve(room);
        buffer_[used_++] = open;
    }
    QuotedList(const QuotedList&) = delete;
    QuotedList& operator=(const QuotedList&) = delete;

    // A code that needs no escape.
    void add(std::string_view code) {
        if (code.size() + 3 > sizeof buffer_ - used_) {
            flush();
            if (code.size() + 3 > sizeof buffer_) return addLong(code);
        }
        char* out = buffer_ + used_;
        if (items_++ > 0) *out++ = ',';
        *out++ = '"';
        std::memcpy(out, code.data(), code.size());
        out += code.size();
        *out++ = '"';
        used_ = static_cast<size_t>(out - buffer_);
    }
    // A code written already escaped, quotes and all.
    void addWritten(std::string_view written) {
        flush();
        if (items_++ > 0) text_ += ',';
        text_ += written;
    }
    void close(char end) {
        flush();
        text_ += end;
    }

  private:
    void flush() {
        text_.append(buffer_, used_);
        used_ = 0;
    }
    void addLong(std::string_view code) {
        if (items_++ > 0) text_ += ',';
        text_ += '"';
        text_ += code;
        text_ += '"';
    }

    std::string& text_;
    size_t items_ = 0;
    size_t used_ = 0;
    char buffer_[4096];
};

// What a quoted list of the codes takes when nothing is escaped.
size_t plainRoom(CodesView codes) {
    return codes.bytes.size() + 3 * codes.size() + 2;
}

std::string jsonString(std::string_view code) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = "\"";
    for (const char c : code) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte < 0x20) {
            text += "\\u00";
            text += kHex[byte >> 4];
            text += kHex[byte & 15];
        } else {
            text += c;
        }
    }
    return text + '"';
}

std::string serverString(std::string_view code) {
    std::string text = "\"";
    for (const char c : code) {
        if (c == '"' || c == '\\') text += '\\';
        text += c;
    }
    return text + '"';
}

}  // namespace

bool serverText(std::string_view text) {
    return text.find('\0') == std::string_view::npos &&
           invalidUtf8At(text) == std::string_view::npos;
}

std::string jsonArray(CodesView codes, std::vector<std::string_view>& withZero) {
    std::string text;
    QuotedList list(text, plainRoom(codes), '[');
    const bool plain = plainForJson(codes.bytes);
    for (size_t i = 0; i < codes.size(); ++i) {
        const std::string_view code = codes[i];
        if (plain || plainForJson(code))
            list.add(code);
        else if (code.find('\0') != std::string_view::npos)
            withZero.push_back(code);
        else
            list.addWritten(jsonString(code));
    }
    list.close(']');
    return text;
}

std::string serverArray(CodesView codes) {
    std::string text;
    QuotedList list(text, plainRoom(codes), '{');
    const bool plain = plainForServer(codes.bytes);
    for (size_t i = 0; i < codes.size(); ++i) {
        const std::string_view code = codes[i];
        if (plain || plainForServer(code))
            list.add(code);
        else if (serverText(code))
            list.addWritten(serverString(code));
    }
    list.close('}');
    return text;
}

std::string inList(const std::string& column, CodesView codes, Dialect dialect,
                   std::vector<Parameter>& parameters) {
    if (codes.size() <= kMostListedCodes) {
        std::string sql;
        for (size_t i = 0; i < codes.size(); ++i) {
            if (dialect == Dialect::PostgreSQL && !serverText(codes[i])) continue;
            sql += sql.empty() ? column + " IN (?" : ",?";
            parameters.emplace_back(std::string(codes[i]));
        }
        return sql.empty() ? "1 = 0" : sql + ")";
    }
    if (dialect == Dialect::PostgreSQL) {
        parameters.emplace_back(serverArray(codes));
        return column + " = ANY (CAST(? AS text[]))";
    }
    std::vector<std::string_view> withZero;
    parameters.emplace_back(jsonArray(codes, withZero));
    std::string sql = column + " IN (SELECT value FROM json_each(?))";
    if (withZero.empty()) return sql;
    sql = "(" + sql + " OR " + column + " IN (";
    for (size_t i = 0; i < withZero.size(); ++i) {
        sql += i == 0 ? "?" : ",?";
        parameters.emplace_back(std::string(withZero[i]));
    }
    return sql + "))";
}

}  // namespace ryx::criteria
