/// \file
/// The words of the agency list's count line and progress line, in one place. The values are the
/// English texts; a host whose clerks read another language gives its own. In a pattern, {name}
/// stands for a value; a name a pattern does not know is shown as it is written.
#pragma once

#include <string>

namespace ryx {

/// The words and patterns of the count line: "12 of 4,520 picked · 57 shown · not found: X1,
/// X2 and 3 more".
struct CountTexts {
    std::string picked = "{picked} of {agencies} picked";  ///< always shown
    std::string shown = "{shown} shown";  ///< while a search or "Show picked only" hides rows
    std::string notFound = "not found: {codes}";    ///< the codes of the last paste not found
    std::string more = "{codes} and {count} more";  ///< {codes} of notFound, when they are many
    std::string codeSeparator = ", ";               ///< between two codes
    std::string thousandsSeparator = ",";           ///< between groups of three digits
    /// The line that stands while the list fills in the background: "Reading agencies… 1,200".
    std::string reading = "Reading agencies\u2026 {read}";

    /// Two sets are equal when every word is.
    bool operator==(const CountTexts&) const = default;
};

}  // namespace ryx
