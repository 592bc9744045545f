/*
 * Rewrites a query so that the columns of its last top-level ORDER BY compare byte by byte.
 * lastOrderBy finds where the list begins, orderItem reads each item and where its name ends, and
 * inByteOrder inserts COLLATE "C" after each name. Any item that is no plain column, or text the
 * scan cannot follow, leaves the query as it was.
 */
#include "byte_order_query.h"

#include <cctype>
#include <optional>
#include <vector>

namespace ryx::postgresql {
namespace {

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

std::string lower(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// Where the last "order by" outside quotes, comments and parentheses begins, or npos.
size_t lastOrderBy(std::string_view query) {
    size_t found = std::string_view::npos;
    int depth = 0;
    for (size_t i = 0; i < query.size(); ++i) {
        const char c = query[i];
        if (c == '\'' || c == '"') {
            // A quoted text or name is skipped whole, up to the next quote of the same kind; an
            // unclosed one rewrites nothing.
            i = query.find(c, i + 1);
            if (i == std::string_view::npos) return std::string_view::npos;
        } else if (query.substr(i, 2) == "--") {
            return std::string_view::npos;  // a comment could hide anything: left alone
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (depth == 0 && (i == 0 || !isWordChar(query[i - 1])) &&
                   lower(query.substr(i, 5)) == "order") {
            size_t by = i + 5;
            while (by < query.size() && std::isspace(static_cast<unsigned char>(query[by])))
                ++by;
            // A blank must part the words and "by" must end a word, so "orderby" does not match.
            // found is overwritten, so the last match wins.
            if (by > i + 5 && lower(query.substr(by, 2)) == "by" &&
                (by + 2 == query.size() || !isWordChar(query[by + 2])))
                found = by + 2;
        }
    }
    return found;
}

// Reads one item of an ORDER BY list from `at`: a column name, maybe qualified or quoted, then
// the words that may follow it. Gives where the name ends, and moves `at` past the item.
std::optional<size_t> orderItem(std::string_view text, size_t& at) {
    const auto skipBlanks = [&] {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
    };
    skipBlanks();
    for (;;) {
        if (at < text.size() && text[at] == '"') {
            at = text.find('"', at + 1);
            if (at == std::string_view::npos) return std::nullopt;
            ++at;
        } else {
            const size_t start = at;
            while (at < text.size() && isWordChar(text[at]))
                ++at;
            // A name starting with a digit is a position ("ORDER BY 1"), which takes no collation.
            if (at == start || std::isdigit(static_cast<unsigned char>(text[start])))
                return std::nullopt;
        }
        if (at >= text.size() || text[at] != '.') break;
        ++at;
    }
    const size_t nameEnd = at;
    static const std::vector<std::string> kAfterName = {"asc", "desc", "nulls", "first", "last"};
    for (;;) {
        skipBlanks();
        const size_t start = at;
        while (at < text.size() && isWordChar(text[at]))
            ++at;
        // A comma or the end ends the item; any other word, such as COLLATE or LIMIT, makes it no
        // plain column.
        if (at == start) return nameEnd;
        bool known = false;
        for (const std::string& word : kAfterName)
            known |= lower(text.substr(start, at - start)) == word;
        if (!known) return std::nullopt;
    }
}

}  // namespace

std::string inByteOrder(std::string_view query) {
    // Trailing blanks and semicolons are kept out of the list, so "ORDER BY code;" ends at "code".
    size_t end = query.find_last_not_of(" \t\r\n;");
    const size_t from = lastOrderBy(query);
    if (from == std::string_view::npos || end == std::string_view::npos || end < from)
        return std::string(query);
    const std::string_view list = query.substr(0, end + 1);
    std::vector<size_t> nameEnds;
    for (size_t at = from;;) {
        const std::optional<size_t> nameEnd = orderItem(list, at);
        if (!nameEnd) return std::string(query);
        nameEnds.push_back(*nameEnd);
        if (at == list.size()) break;
        if (list[at] != ',') return std::string(query);
        ++at;
    }
    std::string ordered(query);
    // Inserting from the last name back keeps earlier positions valid: "ORDER BY a, b DESC"
    // becomes "ORDER BY a COLLATE "C", b COLLATE "C" DESC".
    for (auto at = nameEnds.rbegin(); at != nameEnds.rend(); ++at)
        ordered.insert(*at, " COLLATE \"C\"");
    return ordered;
}

}  // namespace ryx::postgresql
