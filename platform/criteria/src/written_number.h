// The number a range text starts with, kept exact.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ryx::criteria {

// The number at the start of a text as leadingNumber reads it (blanks, tabs and line feeds
// skipped, a sign, digits, a decimal part, an "E" or "D" exponent; "&H" and "&O" numbers), but
// exact: its decimal digits and where the point stands. 9007199254740993 stays itself, where a
// double would be 9007199254740992, and 0.1 is a tenth.
class WrittenNumber {
  public:
    // Toward minus or plus infinity.
    enum class Rounding : uint8_t { Down, Up };

    // A number whose text has no number at its start is 0, as leadingNumber reads it.
    static WrittenNumber read(std::string_view text);
    // A double's exact value.
    static WrittenNumber of(double value);

    bool negative() const { return negative_; }
    // -1, 0 or 1 as this number is below, equal to or above `other`.
    int compare(const WrittenNumber& other) const;
    // The same, of the two numbers' magnitudes.
    int compareMagnitude(const WrittenNumber& other) const;

    // How many digits stand before the point (none for a number below 1 in magnitude).
    int64_t integerDigits() const;
    bool isWhole() const { return static_cast<int64_t>(digits_.size()) <= point_; }
    // The number with at most `fractionDigits` digits after the point, rounded as told.
    WrittenNumber rounded(int64_t fractionDigits, Rounding rounding) const;
    // Its value, when it is whole and a 64-bit integer holds it.
    std::optional<int64_t> int64() const;
    // The double next to it as rounded; beyond the largest double, infinity on that side.
    double nearestDouble(Rounding rounding) const;
    // Plain decimal digits, "-12.5", "0.003", "12000", without an exponent: as many as the
    // number has, so only for one rounded and within a column's range.
    std::string decimal() const;

  private:
    // Beyond this, an exponent is as good as infinite: no text has that many digits.
    static constexpr int64_t kFarthestPoint = int64_t{1} << 50;

    static WrittenNumber radix(std::string_view digits, int bitsPerDigit);
    void trim();

    bool negative_ = false;
    std::string digits_;  // the significant digits, no zero first or last; empty for 0
    int64_t point_ = 0;   // the number is 0.digits_ times 10 to this power
};

}  // namespace ryx::criteria
