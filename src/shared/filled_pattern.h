// A text pattern filled in: "{picked} of {agencies} picked" with its values written in place.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace ryx::shared {

// Appends `pattern` with each {name} it holds replaced by what `write(name)` appends; a name
// `write` does not know (it returns false) is kept as written.
template <class Write>
void appendFilled(std::string& text, std::string_view pattern, Write&& write) {
    size_t at = 0;
    while (at < pattern.size()) {
        const size_t open = pattern.find('{', at);
        const size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) break;
        text.append(pattern.substr(at, open - at));
        if (!write(pattern.substr(open + 1, close - open - 1)))
            text.append(pattern.substr(open, close - open + 1));
        at = close + 1;
    }
    text.append(pattern.substr(std::min(at, pattern.size())));
}

}  // namespace ryx::shared
