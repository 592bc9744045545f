#include "shown_text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "utf8_char.h"

namespace ryx::criteria {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The characters replaced, first and last of each run: the control characters (Cc), the line
// and paragraph separators (Zl, Zp) and the format characters (Cf) of Unicode 15.0.
struct Run {
    char32_t first, last;
};
constexpr Run kHidden[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

bool hidden(char32_t c) {
    const Run* run = std::upper_bound(std::begin(kHidden), std::end(kHidden), c,
                                      [](char32_t c, const Run& r) { return c < r.first; });
    return run != std::begin(kHidden) && c <= std::prev(run)->last;
}

}  // namespace

// A byte that starts no well-formed character is replaced alone, and the text goes on after it.
std::string shownText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const shared::Utf8Char c = shared::utf8CharAt(text, at);
        if (c.length == 0 || hidden(c.value))
            shown += kReplacement;
        else
            shown += text.substr(at, c.length);
        at += c.length == 0 ? 1 : c.length;
    }
    return shown;
}

}  // namespace ryx::criteria
