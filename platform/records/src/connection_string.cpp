#include "ryx/records/connection_string.h"

#include <algorithm>
#include <atomic>

#include "char_class.h"
#include "percent_decoded.h"
#include "ryx/errors.h"
#include "ryx/property_bag.h"

namespace ryx::records {
namespace {

std::string_view trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Blanks, and the white space that separates libpq's options in "pqopt".
bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The keys whose values are secrets: PWD and PASSWORD, and any key that ends so (libpq's
// "sslpassword", a driver's "KeyStorePwd"), with any white space around them (libpq reads
// "password\n=..." as a password).
bool isPasswordKey(std::string_view key) {
    while (!key.empty() && isBlank(key.front()))
        key.remove_prefix(1);
    while (!key.empty() && isBlank(key.back()))
        key.remove_suffix(1);
    const std::string name = foldedKey(key);
    return name.ends_with("pwd") || name.ends_with("password");
}

bool isKeyChar(char c) {
    return shared::isAsciiAlnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

// Where a key that starts at `at` ends with its "=", or npos when no "key =" starts there.
size_t keyEquals(std::string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && isBlank(text[end]))
        ++end;
    const size_t keyStart = end;
    while (end < text.size() && isKeyChar(text[end]))
        ++end;
    if (end == keyStart || !isPasswordKey(text.substr(keyStart, end - keyStart)))
        return std::string_view::npos;
    while (end < text.size() && isBlank(text[end]))
        ++end;
    return end < text.size() && text[end] == '=' ? end : std::string_view::npos;
}

// Past the value that starts at `at`: a braced part to its closing brace ("}}" is a brace
// inside it), a quoted one (libpq's) to its closing quote, and then any text up to the ";" that
// ends the value or, inside braces, up to the brace that closes them. A value that is never
// closed runs to the end. Text after a closing brace or quote is no part of a well-formed value
// but may be the rest of a password, as a driver that decodes the braces reads it.
size_t pastValue(std::string_view text, size_t at, int depth) {
    while (at < text.size() && isBlank(text[at]))
        ++at;
    if (at < text.size() && (text[at] == '{' || text[at] == '\'')) {
        const char close = text[at] == '{' ? '}' : '\'';
        size_t i = at + 1;
        for (; i < text.size(); ++i) {
            if (close == '\'' && text[i] == '\\') {
                ++i;
            } else if (text[i] == close) {
                if (close == '}' && i + 1 < text.size() && text[i + 1] == '}') {
                    ++i;
                    continue;
                }
                break;
            }
        }
        at = std::min(i + 1, text.size());
    }
    for (size_t i = at; i < text.size(); ++i) {
        if (depth == 0 && text[i] == ';') return i;
        if (depth > 0 && text[i] == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                ++i;
                continue;
            }
            return i;
        }
    }
    return text.size();
}

constexpr std::string_view kUriPrefixes[] = {"postgresql://", "postgres://"};

bool isPostgresUri(std::string_view name) {
    return std::any_of(std::begin(kUriPrefixes), std::end(kUriPrefixes),
                       [name](std::string_view prefix) { return name.starts_with(prefix); });
}

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Where the part after a URI's scheme begins, or npos for a name that does not look like a URI.
// As generous as a clerk's typing: any scheme ("Postgresql", "postgresq", "x": a letter, then
// letters, digits, "+", "-" or "."), a ":" and one or more "/".
size_t afterScheme(std::string_view name) {
    size_t at = 0;
    while (at < name.size() && isBlank(name[at]))
        ++at;
    if (at == name.size() || !isAsciiLetter(name[at])) return std::string_view::npos;
    while (at < name.size() && (isAsciiLetter(name[at]) || (name[at] >= '0' && name[at] <= '9') ||
                                name[at] == '+' || name[at] == '-' || name[at] == '.'))
        ++at;
    if (at == name.size() || name[at] != ':') return std::string_view::npos;
    const size_t slashes = ++at;
    while (at < name.size() && name[at] == '/')
        ++at;
    return at > slashes ? at : std::string_view::npos;
}

// The "@" that ends a URI's user part ("clerk:secret@"), or npos when it has none. libpq reads
// the user part up to the first "@" before any "/"; a password with an "@", "/" or "?" of its
// own is read here to the last "@" before the "?" that begins the parameters, so that it stays
// hidden whole.
size_t userPartEnd(std::string_view uri, size_t authority) {
    const size_t first = uri.find_first_of("@/", authority);
    if (first == std::string_view::npos) return std::string_view::npos;
    const size_t parameters = uri.find('?', uri[first] == '@' ? first : authority);
    const size_t at =
        uri.rfind('@', parameters == std::string_view::npos ? parameters : parameters - 1);
    return at != std::string_view::npos && at >= authority ? at : std::string_view::npos;
}

// libpq's key=value text: a "dbname" key at the start or after white space, then "=".
bool holdsDbnameKey(std::string_view name) {
    constexpr std::string_view key = "dbname";
    for (size_t at = name.find(key); at != std::string_view::npos; at = name.find(key, at + 1)) {
        if (at > 0 && !isBlank(name[at - 1])) continue;
        size_t end = at + key.size();
        while (end < name.size() && isBlank(name[end]))
            ++end;
        if (end < name.size() && name[end] == '=') return true;
    }
    return false;
}

// A URI, of any scheme, with the password of its user part ("user:secret@") and the values of
// its password parameters ("?password=...&%70assword=...&sslpassword=...") shown as "***".
std::string maskUri(std::string_view uri, size_t authority) {
    const size_t userEnd = userPartEnd(uri, authority);
    const size_t colon = uri.find(':', authority);
    std::string shown;
    size_t at = 0;
    if (userEnd != std::string_view::npos && colon < userEnd) {
        shown.append(uri.substr(0, colon + 1)).append("***");
        at = userEnd;
    }
    const size_t query = std::min(
        uri.find('?', userEnd == std::string_view::npos ? authority : userEnd), uri.size());
    shown.append(uri.substr(at, query - at));
    // libpq splits its parameters at "&"; a "?" where an "&" belongs starts one too.
    for (size_t start = query; start < uri.size();) {
        const size_t end = std::min(uri.find_first_of("&?", start + 1), uri.size());
        const std::string_view parameter = uri.substr(start, end - start);  // "?key=value"
        const size_t equals = parameter.find('=');
        shown += equals != std::string_view::npos &&
                         isPasswordKey(shared::percentDecoded(parameter.substr(1, equals - 1)))
                     ? std::string(parameter.substr(0, equals + 1)) + "***"
                     : std::string(parameter);
        start = end;
    }
    return shown;
}

// Past a value of libpq's key=value text that starts at `at`: quoted ('...'), to its closing
// quote, or to the next white space; a backslash takes the next character into the value, and a
// quote never closed runs to the end.
size_t pastKeywordValue(std::string_view text, size_t at) {
    while (at < text.size() && isBlank(text[at]))
        ++at;
    const bool quoted = at < text.size() && text[at] == '\'';
    for (at += quoted ? 1 : 0; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (quoted ? text[at] == '\'' : isBlank(text[at])) {
            return quoted ? at + 1 : at;
        }
    }
    return text.size();
}

// Whether a key other than a password's, then "=", starts at `at`.
bool otherKeyAt(std::string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && isKeyChar(text[end]))
        ++end;
    if (end == at || isPasswordKey(text.substr(at, end - at))) return false;
    while (end < text.size() && isBlank(text[end]))
        ++end;
    return end < text.size() && text[end] == '=';
}

// Past a password's value: libpq's value, and any words after it up to the next key of another
// setting, which may be the rest of a password that libpq would not read as one.
size_t pastPassword(std::string_view text, size_t at) {
    for (at = pastKeywordValue(text, at);;) {
        size_t next = at;
        while (next < text.size() && isBlank(text[next]))
            ++next;
        if (next == text.size() || otherKeyAt(text, next)) return at;
        at = pastKeywordValue(text, next + (text[next] == '=' ? 1 : 0));
    }
}

// libpq's key=value text with the value of every password key shown as "***": a key at the
// start or after any character that is no part of a key (generously: "options=password=...",
// ";pwd=..." too), white space before its "=" allowed, as libpq allows it.
std::string maskKeywordText(std::string_view text) {
    std::string shown;
    bool keyMayStart = true;
    for (size_t at = 0; at < text.size();) {
        if (keyMayStart) {
            if (const size_t equals = keyEquals(text, at); equals != std::string_view::npos) {
                shown.append(text.substr(at, equals + 1 - at)).append("***");
                at = pastPassword(text, equals + 1);
                keyMayStart = false;
                continue;
            }
        }
        const char c = text[at++];
        shown += c;
        keyMayStart = !isKeyChar(c);
    }
    return shown;
}

// The client library's reading of a name, where one is in the program.
std::atomic<ConnectionString::NameCheck> nameCheck{nullptr};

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
        if (equals == std::string_view::npos || semicolon < equals) {
            const size_t end = std::min(semicolon, text.size());
            if (!trimmed(text.substr(start, end - start)).empty()) {
                if (!lenient)
                    malformed("attribute " + std::to_string(result.attributes_.size() + 1) +
                              " has no \"=\"");
                result.attributes_.push_back(
                    {std::string(text.substr(start, end - start)), {}, {}, true});
            }
            at = end + 1;
            continue;
        }
        Attribute a;
        a.key = trimmed(text.substr(start, equals - start));
        size_t valueStart = equals + 1;
        while (valueStart < text.size() && text[valueStart] == ' ')
            ++valueStart;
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
                malformed("the value of \"" + describe(a.key) +
                          "\" opens a brace that is never closed");
            at = std::min(text.find(';', i), text.size());
            if (closed && !trimmed(text.substr(i, at - i)).empty() && !lenient)
                malformed("the value of \"" + describe(a.key) +
                          "\" goes on after its closing brace");
        } else {
            at = std::min(text.find(';', valueStart), text.size());
            a.value = trimmed(text.substr(valueStart, at - valueStart));
        }
        a.written = text.substr(start, at - start);
        result.attributes_.push_back(std::move(a));
        ++at;
    }
    return result;
}

bool ConnectionString::namesOdbcSource(std::string_view name) {
    const ConnectionString parsed = parse(name, true);
    return std::any_of(parsed.attributes_.begin(), parsed.attributes_.end(), [](const auto& a) {
        return !a.bare && (keysEqual(a.key, "DRIVER") || keysEqual(a.key, "DSN"));
    });
}

bool ConnectionString::namesPostgresSource(std::string_view name) {
    return !namesOdbcSource(name) && (isPostgresUri(name) || holdsDbnameKey(name));
}

// A zero byte ends the name for a driver and for SQLite: what follows it is never shown. A name
// that looks like a URI has its user part's password masked, whatever its scheme: a mistyped
// scheme makes a file name of it, but shows what the clerk typed.
std::string ConnectionString::describe(std::string_view name) {
    if (const size_t nul = name.find('\0'); nul != std::string_view::npos) {
        // A zero byte inside a URI's password: the password's start is hidden too.
        const size_t authority = afterScheme(name);
        const size_t userEnd =
            authority == std::string_view::npos ? authority : userPartEnd(name, authority);
        const size_t colon =
            userEnd == std::string_view::npos ? userEnd : name.find(':', authority);
        if (colon < userEnd && nul > colon && nul < userEnd)
            return describe(name.substr(0, colon + 1)) + "***\\0...";
        return describe(name.substr(0, nul)) + "\\0...";
    }
    std::string shown;
    if (namesOdbcSource(name))
        shown = parse(name, true).masked();
    else if (const size_t authority = afterScheme(name); authority != std::string_view::npos)
        shown = maskPasswords(maskUri(name, authority));  // and any key=value inside it
    else if (namesPostgresSource(name))
        shown = maskKeywordText(name);
    else
        shown = maskPasswords(name);
    const NameCheck check = nameCheck.load(std::memory_order_acquire);
    return check ? check(name, std::move(shown)) : shown;
}

void ConnectionString::setNameCheck(NameCheck check) {
    nameCheck.store(check, std::memory_order_release);
}

std::string ConnectionString::maskPasswords(std::string_view text) {
    return maskPasswords(text, false);
}

std::string ConnectionString::cutAtPassword(std::string_view text) {
    return maskPasswords(text, true);
}

std::string ConnectionString::maskPasswords(std::string_view text, bool cut) {
    std::string shown;
    shown.reserve(text.size());
    int depth = 0;  // braces open around the place read
    bool keyMayStart = true;
    for (size_t at = 0; at < text.size();) {
        if (keyMayStart) {
            if (const size_t equals = keyEquals(text, at); equals != std::string_view::npos) {
                shown.append(text.substr(at, equals + 1 - at)).append("***");
                if (cut) return shown;
                at = pastValue(text, equals + 1, depth);
                keyMayStart = false;
                continue;
            }
        }
        const char c = text[at++];
        shown += c;
        if (c == '{') ++depth;
        if (c == '}' && depth > 0) --depth;
        // "pqopt=password=..." is libpq's password too; a control character (a zero byte that
        // ends the text for a driver, say) separates as a blank does.
        keyMayStart = c == ';' || c == '{' || c == '=' || c == ' ' ||
                      static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    }
    return shown;
}

size_t ConnectionString::count(std::string_view key) const {
    return static_cast<size_t>(
        std::count_if(attributes_.begin(), attributes_.end(),
                      [key](const Attribute& a) { return !a.bare && keysEqual(a.key, key); }));
}

std::optional<std::string> ConnectionString::get(std::string_view key) const {
    for (const Attribute& a : attributes_)
        if (!a.bare && keysEqual(a.key, key)) return a.value;
    return std::nullopt;
}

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
// Any other value may hold a password too: the rest of the string after a brace that never
// closes, or libpq's options in "pqopt={...}".
std::string ConnectionString::masked() const {
    std::string text;
    for (const Attribute& a : attributes_) {
        if (!text.empty()) text += ';';
        std::string shown = a.bare                 ? "***"
                            : isPasswordKey(a.key) ? a.key + "=***"
                                                   : maskPasswords(write(a));
        // A zero byte ends the string for a driver: nothing after it is shown.
        const auto holdsZero = [](const std::string& s) {
            return s.find('\0') != std::string::npos;
        };
        if (holdsZero(a.key) || holdsZero(a.value) || holdsZero(a.written)) {
            text += shown.substr(0, shown.find('\0')) + "\\0...";
            break;
        }
        text += shown;
    }
    return text;
}

}  // namespace ryx::records
