#include "shown_name.h"

#include <libpq-fe.h>

#include <memory>
#include <vector>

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
        return settings;
    } catch (...) {
        return "(a connection text that cannot be shown)";
    }
}

}  // namespace ryx::postgresql
