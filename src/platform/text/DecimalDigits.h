#pragma once

#include <string>
#include <string_view>

namespace slime {

// A finite number as decimal text: a sign, its significant digits and the place of the
// decimal point. Every numeric form of the text formatter is laid out from this.
class DecimalDigits {
public:
    // From plain integer text such as "-1234" (as written by BigInteger::toString).
    static DecimalDigits fromInteger(std::string_view plain);
    // From the shortest decimal text that reads back to the same value of that type, so a
    // number rounds the way it reads: 0.945f rounds to 0.95 although its binary value is
    // slightly below. Finite values only.
    static DecimalDigits fromShortest(double value);
    static DecimalDigits fromShortest(float value);

    // Rounds half away from zero to `decimals` places after the point.
    void roundTo(int decimals);

    bool isNegative() const { return negative_; }
    bool isZero() const { return digits_.empty(); }
    // Significant digits without leading or trailing zeros; empty for zero.
    const std::string& significant() const { return digits_; }
    // Power of ten of the first significant digit (1234 → 3, 0.05 → -2).
    int exponent() const { return point_ - 1; }

    // Digits before the point without leading zeros; empty when the magnitude is below 1.
    std::string integerPart() const;
    // The first `count` digits after the point, padded with zeros.
    std::string fractionPart(int count) const;

private:
    DecimalDigits(bool negative, std::string digits, int point);
    static DecimalDigits fromScientific(std::string_view text);

    bool negative_ = false;
    std::string digits_;
    // Number of digits before the decimal point; may be negative or beyond digits_.
    int point_ = 0;
};

}  // namespace slime
