// Codes and range texts as a report heading shows them.
#pragma once

#include <string>
#include <string_view>

namespace ryx::criteria {

// The text with every character that would not show as itself on a line of its own as U+FFFD:
// a byte that is not UTF-8, a control character (C0 and C1), a line or paragraph separator, and
// a format character (bidirectional controls such as U+202E, zero-width spaces and joiners, the
// soft hyphen, tags), so that a code can neither start a line of a heading nor turn or hide its
// text, and the reader still sees that something stood there.
std::string shownText(std::string_view text);

}  // namespace ryx::criteria
