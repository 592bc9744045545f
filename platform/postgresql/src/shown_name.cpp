#include "shown_name.h"

#include <libpq-fe.h>

#include <memory>
#include <vector>

#include "percent_decoded.h"
#include "ryx/records/connection_string.h"

namespace ryx::postgresql {
namespace {

struct OptionsFree {
    void operator()(PQconninfoOption* options) const { PQconninfoFree(options); }
};
using Options = std::unique_ptr<PQconninfoOption, OptionsFree>;

// libpq's reading of a text (a URI or key=value text), or null when it cannot read it.
Options read(const std::string& text) {
    char* error = nullptr;
    Options options(PQconninfoParse(text.c_str(), &error));
    PQfreemem(error);
    return options;
}

// libpq marks the settings whose values are secrets (password, sslpassword) so.
bool isSecret(const PQconninfoOption& option) {
    return option.dispchar && option.dispchar[0] == '*';
}

// A value as key=value text writes it: in quotes, with its quotes and backslashes escaped, where
// it is empty or holds white space.
std::string quoted(std::string_view value) {
    const bool plain = !value.empty() && value.find_first_of(" \t\n\v\f\r'\\") == value.npos;
    if (plain) return std::string(value);
    std::string text = "'";
    for (char c : value) {
        if (c == '\'' || c == '\\') text += '\\';
        text += c;
    }
    return text + "'";
}

}  // namespace

// A quoted value may hold quotes of its own ("could not translate host name "a"b" to address"):
// every text between two quotes is looked at, not only between a quote and the next.
std::string hideHiddenParts(std::string reason, std::string_view name,
                            std::string_view shown) noexcept {
    try {
        constexpr size_t kMostQuotes = 64;
        const std::string decoded = shared::percentDecoded(name);
        std::vector<size_t> quotes;
        for (size_t at = reason.find('"'); at != std::string::npos && quotes.size() < kMostQuotes;
             at = reason.find('"', at + 1))
            quotes.push_back(at);
        std::vector<bool> hidden(reason.size(), false);
        for (size_t a = 0; a < quotes.size(); ++a) {
            for (size_t b = a + 1; b < quotes.size(); ++b) {
                const std::string part = reason.substr(quotes[a] + 1, quotes[b] - quotes[a] - 1);
                const bool fromName = name.find(part) != std::string_view::npos ||
                                      decoded.find(part) != std::string::npos;
                if (part.empty() || !fromName || shown.find(part) != std::string_view::npos)
                    continue;
                for (size_t i = quotes[a] + 1; i < quotes[b]; ++i)
                    hidden[i] = true;
            }
        }
        std::string shownReason;
        for (size_t i = 0; i < reason.size(); ++i) {
            if (!hidden[i])
                shownReason += reason[i];
            else if (i == 0 || !hidden[i - 1])
                shownReason += "***";
        }
        return shownReason;
    } catch (...) {
        return "(a reason that cannot be shown)";
    }
}

// What the masking of the records layer shows is read again by libpq: each secret it then finds
// must be "***". Should the masking have missed one (a text libpq reads otherwise than the
// masking does), the name is shown as the settings libpq reads out of it instead.
std::string shownAsLibpqReadsIt(std::string_view name, std::string shown) noexcept {
    try {
        const Options given = read(std::string(name));
        if (!given) return shown;
        bool secrets = false;
        for (const PQconninfoOption* o = given.get(); o->keyword; ++o)
            secrets |= isSecret(*o) && o->val && *o->val;
        if (!secrets) return shown;
        if (const Options again = read(shown)) {
            bool masked = true;
            for (const PQconninfoOption* o = again.get(); o->keyword; ++o)
                masked &= !isSecret(*o) || !o->val || !*o->val || std::string_view(o->val) == "***";
            if (masked) return shown;
        }
        std::string settings;
        for (const PQconninfoOption* o = given.get(); o->keyword; ++o) {
            if (!o->val) continue;
            if (!settings.empty()) settings += ' ';
            settings += std::string(o->keyword) + "=" + (isSecret(*o) ? "***" : quoted(o->val));
        }
        // A setting's value may hold a password of another kind ("pqopt={password=...}" read
        // as part of a host name).
        return records::ConnectionString::maskPasswords(settings);
    } catch (...) {
        return "(a connection text that cannot be shown)";
    }
}

}  // namespace ryx::postgresql
