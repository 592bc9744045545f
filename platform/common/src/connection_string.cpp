/*
 * Parses ODBC-style connection strings of key=value attributes separated by semicolons, edits
 * them, and writes them back. parse() keeps each attribute's key, its value and the exact text it
 * was written as. write() reuses that text until set() clears it, so an untouched attribute is
 * written back as it was typed. Keys compare through keysEqual. masked() hides password values and
 * bare words for display.
 */
#include "ryx/common/connection_string.h"

#include <algorithm>

#include "ryx/errors.h"
#include "ryx/property_bag.h"

namespace ryx::common {
namespace {

// Only spaces and tabs are trimmed; an empty or all-blank view gives an empty view.
std::string_view trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool isPasswordKey(std::string_view key) {
    return keysEqual(key, "PWD") || keysEqual(key, "PASSWORD");
}

[[noreturn]] void malformed(const std::string& what) {
    throw DataSourceError("the connection string is malformed: " + what);
}

}  // namespace

ConnectionString::ConnectionString(std::string_view text) : ConnectionString(parse(text, false)) {}

// Reads attribute after attribute. Leniently, a part without "=" is kept as a bare word and an
// unclosed brace runs to the end, so that any name can be examined or shown.
ConnectionString ConnectionString::parse(std::string_view text, bool lenient) {
    ConnectionString result;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = at;
        const size_t equals = text.find('=', at);
        const size_t semicolon = text.find(';', at);
        // No "=" before the next ";" makes the part a bare word: in "a;b=1" the first ";" (at 1)
        // comes before the "=" (at 3), so "a" is bare. Blank parts, as between ";;", are dropped
        // without an error.
        if (equals == std::string_view::npos || semicolon < equals) {
            const size_t end = std::min(semicolon, text.size());
            if (!trimmed(text.substr(start, end - start)).empty()) {
                if (!lenient)
                    malformed("attribute " + std::to_string(result.attributes_.size() + 1) +
                              " has no \"=\"");
                result.attributes_.push_back(
                    {std::string(text.substr(start, end - start)), {}, {}, true});
            }
            // One past the ";", or past the text's end, which ends the loop.
            at = end + 1;
            continue;
        }
        Attribute a;
        a.key = trimmed(text.substr(start, equals - start));
        size_t valueStart = equals + 1;
        // Only spaces are skipped here, so a value that starts with a tab is never read as braced.
        while (valueStart < text.size() && text[valueStart] == ' ')
            ++valueStart;
        // Example: in "PWD={a}}b};X=1" the braces give the value "a}b", and the scan resumes at
        // the ";" after the closing brace.
        if (valueStart < text.size() && text[valueStart] == '{') {
            // Braced: up to the brace that closes it; "}}" stands for one "}".
            size_t i = valueStart + 1;
            bool closed = false;
            for (; i < text.size(); ++i) {
                if (text[i] != '}') {
                    a.value += text[i];
                } else if (i + 1 < text.size() && text[i + 1] == '}') {
                    a.value += '}';
                    ++i;
                } else {
                    closed = true;
                    ++i;
                    break;
                }
            }
            if (!closed && !lenient)
                malformed("the value of \"" + a.key + "\" opens a brace that is never closed");
            // When the brace is never closed, i is the text's size, so the attribute takes the
            // rest of the text.
            at = std::min(text.find(';', i), text.size());
            // Leniently, whatever follows the closing brace is kept only in the written text, not
            // in the value.
            if (closed && !trimmed(text.substr(i, at - i)).empty() && !lenient)
                malformed("the value of \"" + a.key + "\" goes on after its closing brace");
        } else {
            at = std::min(text.find(';', valueStart), text.size());
            a.value = trimmed(text.substr(valueStart, at - valueStart));
        }
        a.written = text.substr(start, at - start);
        result.attributes_.push_back(std::move(a));
        // Steps past the ";" that ended the attribute.
        ++at;
    }
    return result;
}

// Parsed leniently, so any name parses; a DRIVER or DSN key marks a connection string, and
// describe() shows anything else as given.
bool ConnectionString::namesOdbcSource(std::string_view name) {
    const ConnectionString parsed = parse(name, true);
    return std::any_of(parsed.attributes_.begin(), parsed.attributes_.end(), [](const auto& a) {
        return !a.bare && (keysEqual(a.key, "DRIVER") || keysEqual(a.key, "DSN"));
    });
}

std::string ConnectionString::describe(std::string_view name) {
    if (!namesOdbcSource(name)) return std::string(name);
    return parse(name, true).masked();
}

std::optional<std::string> ConnectionString::get(std::string_view key) const {
    for (const Attribute& a : attributes_)
        if (!a.bare && keysEqual(a.key, key)) return a.value;
    return std::nullopt;
}

// Clearing written makes write() rebuild this attribute from its key and value. Only the first
// matching attribute changes; a missing key is appended.
void ConnectionString::set(std::string_view key, std::string_view value) {
    for (Attribute& a : attributes_) {
        if (!a.bare && keysEqual(a.key, key)) {
            a.value = value;
            a.written.clear();
            return;
        }
    }
    attributes_.push_back({std::string(key), std::string(value), {}, false});
}

// Returns the first match's value but removes every attribute with that key.
std::optional<std::string> ConnectionString::take(std::string_view key) {
    std::optional<std::string> value = get(key);
    std::erase_if(attributes_,
                  [key](const Attribute& a) { return !a.bare && keysEqual(a.key, key); });
    return value;
}

std::optional<std::string> ConnectionString::password() const {
    for (const Attribute& a : attributes_)
        if (!a.bare && isPasswordKey(a.key)) return a.value;
    return std::nullopt;
}

// A value goes in braces when it would not read back as it is otherwise.
std::string ConnectionString::write(const Attribute& a) {
    // Example: the value "a;b" is written "K={a;b}", and the value "{x}" as "K={{x}}}".
    if (!a.written.empty()) return a.written;
    const bool plain = a.value.find(';') == std::string::npos && !a.value.starts_with('{') &&
                       trimmed(a.value) == a.value;
    if (plain) return a.key + "=" + a.value;
    std::string braced = a.key + "={";
    for (char c : a.value)
        braced += c == '}' ? std::string("}}") : std::string(1, c);
    return braced + "}";
}

std::string ConnectionString::text() const {
    std::string text;
    for (const Attribute& a : attributes_)
        text += (text.empty() ? "" : ";") + write(a);
    return text;
}

// A bare word is no attribute a driver reads: most likely the rest of a password holding ";".
std::string ConnectionString::masked() const {
    std::string text;
    for (const Attribute& a : attributes_) {
        if (!text.empty()) text += ';';
        if (a.bare)
            text += "***";
        else if (isPasswordKey(a.key))
            text += a.key + "=***";
        else
            text += write(a);
    }
    return text;
}

}  // namespace ryx::common
