/*
 * Reads the number at the start of a text after dropping every space, tab and newline in it. "&H"
 * or "&O" switch to hexadecimal or octal digits, read up to the first digit the radix refuses. Any
 * other text is read as a decimal number with an optional sign, fraction and an exponent marked E
 * or D. A text with no leading digit gives 0.
 */
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "ryx/range_selector.h"

#include "char_class.h"

namespace ryx {
namespace {

bool isSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

int digitValue(char c, int radix) {
    const int v = shared::hexDigitValue(c);
    // hexDigitValue gives -1 for a non-digit, and a digit at or above the radix is refused too, so
    // "&O178" stops at '8' and gives 15.
    return v < radix ? v : -1;
}

double radixNumber(std::string_view digits, int radix) {
    double value = 0;
    for (char c : digits) {
        const int d = digitValue(c, radix);
        if (d < 0) break;
        value = value * radix + d;
    }
    return value;
}

// Sign, digits, decimal part and exponent at the start of s, as far as they go.
double decimalNumber(std::string_view s) {
    size_t i = 0;
    auto skipDigits = [&] {
        size_t from = i;
        while (i < s.size() && shared::isAsciiDigit(s[i]))
            ++i;
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t signEnd = i;
    size_t digits = skipDigits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        digits += skipDigits();
    }
    // A lone sign or point gives 0, and an empty text stops here before s[0] is read below.
    if (digits == 0) return 0;
    size_t end = i;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
        // An exponent marker without digits stays out of the number: "12E" reads as 12.
        if (skipDigits() > 0) end = i;
    }
    // from_chars takes no "+" and no "D" exponent.
    std::string text(s.substr(signEnd, end - signEnd));
    for (char& c : text)
        if (c == 'D' || c == 'd') c = 'e';
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An out-of-range result becomes 0 for a negative exponent and infinity otherwise, and the
    // sign taken off above is put back afterwards.
    if (ec == std::errc::result_out_of_range)
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    return s[0] == '-' ? -value : value;
}

}  // namespace

double leadingNumber(std::string_view text) {
    std::string s;
    for (char c : text)
        if (!isSkipped(c)) s += c;
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return radixNumber(std::string_view(s).substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o') return radixNumber(std::string_view(s).substr(2), 8);
    }
    return decimalNumber(s);
}

}  // namespace ryx
