#include "code_lists.h"

#include <cstring>
#include <optional>

#include "ryx/control.h"
#include "short_copy.h"

namespace ryx::criteria {
namespace {

// Sixteen bytes at a time: a comparison gives all ones in each byte that passes.
using Bytes = uint8_t __attribute__((vector_size(16)));

// The bytes a JSON string escapes: control characters, '"' and '\'.
struct JsonEscaped {
    static bool byte(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }
    static Bytes bytes(Bytes b) { return (b < 0x20) | (b == '"') | (b == '\\'); }
};

// The bytes of a PostgreSQL array element that are escaped, or need a look whether a text can
// hold them: '"', '\', a zero byte, and everything beyond basic Latin.
struct ServerEscaped {
    static bool byte(unsigned char c) { return c >= 0x80 || c == 0 || c == '"' || c == '\\'; }
    static Bytes bytes(Bytes b) { return (b >= 0x80) | (b == 0) | (b == '"') | (b == '\\'); }
};

// Whether no byte of `text` is one that Escaped marks.
template <class Escaped>
bool noneEscaped(std::string_view text) {
    size_t i = 0;
    Bytes found = {};
    for (; i + sizeof(Bytes) <= text.size(); i += sizeof(Bytes)) {
        Bytes b;
        std::memcpy(&b, text.data() + i, sizeof b);
        found |= Escaped::bytes(b);
    }
    uint64_t halves[2];
    std::memcpy(halves, &found, sizeof halves);
    bool none = (halves[0] | halves[1]) == 0;
    for (; i < text.size(); ++i)
        none = none && !Escaped::byte(static_cast<unsigned char>(text[i]));
    return none;
}

// Agency codes are a few bytes long: most are copied without a call.
[[gnu::always_inline]] inline void copyCode(char* out, std::string_view code) {
    if (code.size() <= 16)
        shared::copyShort(out, code.data(), code.size());
    else
        std::memcpy(out, code.data(), code.size());
}

// Writes a code that needs no escape, between quotes and followed by a comma.
[[gnu::always_inline]] inline char* writePlain(char* out, std::string_view code) {
    const size_t n = code.size();
    out[0] = '"';
    copyCode(out + 1, code);
    out[n + 1] = '"';
    out[n + 2] = ',';
    return out + n + 3;
}

// The codes as a list, `open` "A1","B2" `close`: each code that has no byte Escaped marks as it
// is between quotes, any other as `item` writes it, quotes and all, or left out where `item`
// gives nothing. The text is made at its full size first and written through a pointer: a
// million codes cost a copy of their bytes each, not a check of the text's room for every
// piece. Where no code holds a marked byte, which one look at all of them tells, no code is
// looked at again.
template <class Escaped, class Item>
std::string quotedList(CodesView codes, char open, char close, Item item) {
    // A plain code takes its bytes, two quotes and a comma; the last comma becomes the close.
    std::string text(codes.bytes.size() + 3 * codes.size() + 2, '\0');
    char* out = text.data();
    *out++ = open;
    if (noneEscaped<Escaped>(codes.bytes)) {
        size_t begin = 0;
        for (const uint32_t end : codes.ends) {
            out = writePlain(out, std::string_view(codes.bytes.data() + begin, end - begin));
            begin = end;
        }
    } else {
        for (size_t i = 0; i < codes.size(); ++i) {
            const std::string_view code = codes[i];
            if (noneEscaped<Escaped>(code)) {
                out = writePlain(out, code);
                continue;
            }
            const std::optional<std::string> written = item(code);
            if (!written) continue;
            if (written->size() > code.size() + 2) {  // beyond the room of a plain code
                const auto at = static_cast<size_t>(out - text.data());
                text.resize(text.size() + written->size() - code.size() - 2);
                out = text.data() + at;
            }
            std::memcpy(out, written->data(), written->size());
            out += written->size();
            *out++ = ',';
        }
    }
    if (out[-1] == ',') --out;
    *out++ = close;
    text.resize(static_cast<size_t>(out - text.data()));
    return text;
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

// A code with each zero byte as 0x01 '0' and each 0x01 byte as 0x01 '1'.
std::string zeroBytesEscaped(std::string_view code) {
    std::string text;
    text.reserve(code.size() + 8);
    for (const char c : code) {
        if (c == '\0' || c == '\1') {
            text += '\1';
            text += c == '\0' ? '0' : '1';
        } else {
            text += c;
        }
    }
    return text;
}

// What undoes zeroBytesEscaped on json_each's value: every 0x01 byte starts a pair, so the
// pairs 0x01 '0' replaced first are exactly those that stood for zero bytes.
constexpr std::string_view kZeroBytesRestored =
    "replace(replace(value, char(1, 48), char(0)), char(1, 49), char(1))";

}  // namespace

bool serverText(std::string_view text) {
    return text.find('\0') == std::string_view::npos &&
           invalidUtf8At(text) == std::string_view::npos;
}

JsonList jsonArray(CodesView codes) {
    JsonList list;
    list.zeroBytesEscaped = codes.bytes.find('\0') != std::string_view::npos;
    list.array = quotedList<JsonEscaped>(codes, '[', ']', [&](std::string_view code) {
        return std::optional(jsonString(list.zeroBytesEscaped ? zeroBytesEscaped(code) : code));
    });
    return list;
}

std::string serverArray(CodesView codes) {
    return quotedList<ServerEscaped>(codes, '{', '}',
                                     [](std::string_view code) -> std::optional<std::string> {
                                         if (!serverText(code)) return std::nullopt;
                                         return serverString(code);
                                     });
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
    const JsonList list = jsonArray(codes);
    parameters.emplace_back(list.array);
    if (!list.zeroBytesEscaped) return column + " IN (SELECT value FROM json_each(?))";
    return column + " IN (SELECT " + std::string(kZeroBytesRestored) + " FROM json_each(?))";
}

}  // namespace ryx::criteria
