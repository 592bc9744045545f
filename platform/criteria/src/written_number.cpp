/*
 * Keeps a number read from text exactly, as a sign, a string of significant decimal digits and a
 * point position, worth 0.digits times ten to the point. read parses decimal and exponent texts
 * and hands "&H" and "&O" texts to radix, which turns binary digits into decimal limbs; of writes
 * a double out in full and parses it back through read. trim's form (no leading or trailing zero,
 * empty for zero) lets compareMagnitude, compare, rounded and decimal work straight on the digit
 * string.
 */
#include "written_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "char_class.h"

namespace ryx::criteria {
namespace {

// A number of digits or an exponent, kept within ±limit.
int64_t saturated(int64_t value, int64_t limit) {
    return std::clamp(value, -limit, limit);
}

// 2 to this power is above 10 to the 131,072nd, beyond any number a column holds.
constexpr size_t kBeyondEveryColumnBits = 435412;

}  // namespace

// Blanks, tabs and line feeds are dropped wherever they stand, so "1 2" reads as 12. Example:
// "-12.50e1" gives digits "1250" and point 2, the exponent moves the point to 3, and trim leaves
// "125" with point 3, that is -125.
WrittenNumber WrittenNumber::read(std::string_view text) {
    std::string s;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return radix(std::string_view(s).substr(2), 4);
        if (s[1] == 'O' || s[1] == 'o') return radix(std::string_view(s).substr(2), 3);
    }
    WrittenNumber number;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number.negative_ = s[i++] == '-';
    for (; i < s.size() && shared::isAsciiDigit(s[i]); ++i)
        number.digits_ += s[i];
    // The point stands after the integer digits; fraction digits only lengthen digits_.
    number.point_ = static_cast<int64_t>(number.digits_.size());
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && shared::isAsciiDigit(s[i]); ++i)
            number.digits_ += s[i];
    // A lone sign or point, or text with no number at its start, reads as zero.
    if (number.digits_.empty()) return {};
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t at = i + 1;
        const bool negative = at < s.size() && s[at] == '-';
        // A sign with no exponent digits after it adds nothing, as exponent stays 0.
        if (at < s.size() && (s[at] == '+' || s[at] == '-')) ++at;
        int64_t exponent = 0;
        for (; at < s.size() && shared::isAsciiDigit(s[at]); ++at)
            exponent = std::min(exponent * 10 + (s[at] - '0'), kFarthestPoint);
        number.point_ += negative ? -exponent : exponent;
    }
    number.trim();
    return number;
}

// The digits' value, each worth `bitsPerDigit` bits, worked out in limbs of nine decimal
// digits, least first. A number beyond any a column holds is taken as one such number, so that
// the work stays within a few hundred thousand digits.
WrittenNumber WrittenNumber::radix(std::string_view digits, int bitsPerDigit) {
    const int base = 1 << bitsPerDigit;
    const auto ofBase = [base](char c) {
        const int value = shared::hexDigitValue(c);
        return value >= 0 && value < base;
    };
    size_t count = 0;
    while (count < digits.size() && ofBase(digits[count]))
        ++count;
    digits = digits.substr(0, count);
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    WrittenNumber number;
    // With leading zeros gone, (size - 1) times the bits per digit is a lower bound on the value's
    // bit length; past the limit the result is 0.1 times ten to kFarthestPoint, with no
    // conversion.
    if (!digits.empty() && (digits.size() - 1) * bitsPerDigit >= kBeyondEveryColumnBits) {
        number.digits_ = "1";
        number.point_ = kFarthestPoint;
        return number;
    }
    constexpr uint32_t kLimb = 1000000000;
    // Six hex digits (24 bits) or nine octal digits (27 bits) per step; a limb below 10^9 < 2^30
    // shifted by at most 27 bits, plus a carry below 2^27, stays below 2^58 in uint64_t.
    const size_t perStep = static_cast<size_t>(27 / bitsPerDigit);  // a step's digits fit 27 bits
    std::vector<uint32_t> limbs;
    for (size_t at = 0; at < digits.size(); at += perStep) {
        const std::string_view step = digits.substr(at, perStep);
        uint64_t carry = 0;
        for (const char c : step)
            carry = (carry << bitsPerDigit) | static_cast<uint64_t>(shared::hexDigitValue(c));
        const int shift = bitsPerDigit * static_cast<int>(step.size());
        // Multiplies the value so far by 2 to the shift and adds the step's bits, carrying upward
        // from the least limb.
        for (uint32_t& limb : limbs) {
            const uint64_t value = (uint64_t{limb} << shift) + carry;
            limb = static_cast<uint32_t>(value % kLimb);
            carry = value / kLimb;
        }
        for (; carry > 0; carry /= kLimb)
            limbs.push_back(static_cast<uint32_t>(carry % kLimb));
    }
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        char nine[16];
        // Only the top limb goes unpadded; limbs {5, 1} give "1" then "000000005", that is
        // "1000000005".
        std::snprintf(nine, sizeof nine, limb == limbs.rbegin() ? "%u" : "%09u", *limb);
        number.digits_ += nine;
    }
    // Every digit is an integer digit, so the point stands after the last.
    number.point_ = static_cast<int64_t>(number.digits_.size());
    number.trim();
    return number;
}

WrittenNumber WrittenNumber::of(double value) {
    // 767 significant digits hold any double exactly; to_chars, unlike printf, writes the
    // point whatever the host's locale.
    char text[800];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 766);
    return read(std::string_view(text, static_cast<size_t>(written.ptr - text)));
}

void WrittenNumber::trim() {
    const size_t first = std::min(digits_.find_first_not_of('0'), digits_.size());
    digits_.erase(0, first);
    // Leading zeros shift the point down by their count; clamping keeps the point within
    // ±kFarthestPoint, which read can pass by the integer digits.
    point_ = saturated(point_ - static_cast<int64_t>(first), kFarthestPoint);
    digits_.erase(std::min(digits_.find_last_not_of('0') + 1, digits_.size()));
    // An all-zero number becomes the default, which also clears negative_, so -0 equals 0.
    if (digits_.empty()) *this = {};
}

// With trimmed digits the point alone orders two nonzero magnitudes; with equal points, string
// order works, a prefix being smaller: "12" before "123", 0.12 < 0.123.
int WrittenNumber::compareMagnitude(const WrittenNumber& other) const {
    if (digits_.empty() || other.digits_.empty())
        return static_cast<int>(!digits_.empty()) - static_cast<int>(!other.digits_.empty());
    if (point_ != other.point_) return point_ < other.point_ ? -1 : 1;
    const int order = digits_.compare(other.digits_);
    return (order > 0) - (order < 0);
}

int WrittenNumber::compare(const WrittenNumber& other) const {
    const int sign = digits_.empty() ? 0 : negative_ ? -1 : 1;
    const int otherSign = other.digits_.empty() ? 0 : other.negative_ ? -1 : 1;
    if (sign != otherSign) return sign < otherSign ? -1 : 1;
    // For two negatives the larger magnitude is the smaller number, hence the multiplication by
    // the sign.
    return sign * compareMagnitude(other);
}

int64_t WrittenNumber::integerDigits() const {
    return digits_.empty() ? 0 : std::max<int64_t>(point_, 0);
}

WrittenNumber WrittenNumber::rounded(int64_t fractionDigits, Rounding rounding) const {
    const int64_t keep = point_ + fractionDigits;  // the significant digits that stay
    if (keep >= static_cast<int64_t>(digits_.size())) return *this;
    // Every digit that goes is followed by a digit other than zero, so something is cut off.
    const bool awayFromZero = (rounding == Rounding::Up) != negative_;
    WrittenNumber cut = *this;
    if (keep <= 0) {
        cut.digits_ = awayFromZero ? "1" : "";
        // Example: 0.004 (digits "4", point -2) to 2 fraction digits, Up: keep is 0, so "1" at
        // point -1, that is 0.01; Down gives 0.
        cut.point_ = 1 - fractionDigits;
        cut.trim();
        return cut;
    }
    cut.digits_.resize(static_cast<size_t>(keep));
    if (awayFromZero) {
        size_t at = cut.digits_.size();
        // Example: 9.99 to one fraction digit, Up: keep 2 gives "99", both turn to "0", a 1 goes
        // in front with the point raised to 2, and trim leaves 10.
        while (at > 0 && cut.digits_[at - 1] == '9')
            cut.digits_[--at] = '0';
        if (at == 0) {
            cut.digits_.insert(cut.digits_.begin(), '1');
            ++cut.point_;
        } else {
            ++cut.digits_[at - 1];
        }
    }
    cut.trim();
    return cut;
}

std::optional<int64_t> WrittenNumber::int64() const {
    // Over 19 integer digits is beyond int64_t; for exactly 19, from_chars refuses values past the
    // int64_t limits.
    if (!isWhole() || point_ > 19) return std::nullopt;
    const std::string text = decimal();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

double WrittenNumber::nearestDouble(Rounding rounding) const {
    constexpr double kLargest = std::numeric_limits<double>::max();
    const double sign = negative_ ? -1 : 1;
    double near = 0;
    if (digits_.empty()) return 0;
    // A point beyond ±400 is far outside the double range: above, the largest double stands in and
    // the Up step below carries it to infinity; below, near stays 0.
    if (point_ > 400) {
        near = sign * kLargest;
    } else if (point_ >= -400) {
        const std::string text =
            (negative_ ? "-0." : "0.") + digits_ + "e" + std::to_string(point_);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), near);
        if (error == std::errc::result_out_of_range) near = point_ > 0 ? sign * kLargest : 0;
    }
    // from_chars rounds to nearest, so near's exact value is compared with this number and moved
    // one step the asked way when it lies on the other side.
    const int order = of(near).compare(*this);
    if (rounding == Rounding::Up && order < 0)
        return std::nextafter(near, std::numeric_limits<double>::infinity());
    if (rounding == Rounding::Down && order > 0)
        return std::nextafter(near, -std::numeric_limits<double>::infinity());
    return near;
}

std::string WrittenNumber::decimal() const {
    if (digits_.empty()) return "0";
    std::string text = negative_ ? "-" : "";
    // Examples: digits "3", point -2 give "0.003"; "12", point 5 give "12000"; "125", point 2 give
    // "12.5".
    if (point_ <= 0) {
        text += "0." + std::string(static_cast<size_t>(-point_), '0') + digits_;
    } else if (point_ >= static_cast<int64_t>(digits_.size())) {
        text += digits_ + std::string(static_cast<size_t>(point_) - digits_.size(), '0');
    } else {
        text += digits_.substr(0, static_cast<size_t>(point_)) + "." +
                digits_.substr(static_cast<size_t>(point_));
    }
    return text;
}

}  // namespace ryx::criteria
