/*
 * Turns numbers into a sign, a digit string and a point position, then rounds and splits them as
 * text. Integers enter as plain text and floating-point values through std::to_chars; both end in
 * the private constructor, which strips outer zeros. roundTo() builds its result through the same
 * constructor, so digits_ stays free of them and is empty exactly for zero.
 */
#include "platform/text/DecimalDigits.h"

#include <array>
#include <charconv>
#include <utility>

namespace slime {

namespace {

// Enough for the longest shortest form of a double: "-d.dddddddddddddddde-308".
constexpr std::size_t kScientificBuffer = 32;

// The view points into the caller's buffer, which must outlive it. A float is not widened first:
// 0.945f gives "9.45e-01", while the same value as a double would show more digits.
template <typename Float>
std::string_view shortestScientific(Float value, std::array<char, kScientificBuffer>& buffer) {
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific);
    return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
}

}  // namespace

DecimalDigits::DecimalDigits(bool negative, std::string digits, int point)
    : negative_(negative), digits_(std::move(digits)), point_(point) {
    const std::size_t firstNonZero = digits_.find_first_not_of('0');
    // Zero has no digits and its point is reset, but the sign stays, so a negative value rounded
    // to zero is still negative.
    if (firstNonZero == std::string::npos) {
        digits_.clear();
        point_ = 0;
        return;
    }
    // "00120" with point 5 becomes "12" with point 3: leading zeros move the point, trailing ones
    // do not.
    digits_.erase(0, firstNonZero);
    point_ -= static_cast<int>(firstNonZero);
    digits_.erase(digits_.find_last_not_of('0') + 1);
}

DecimalDigits DecimalDigits::fromInteger(std::string_view plain) {
    const bool negative = !plain.empty() && plain.front() == '-';
    if (negative) {
        plain.remove_prefix(1);
    }
    return DecimalDigits(negative, std::string(plain), static_cast<int>(plain.size()));
}

DecimalDigits DecimalDigits::fromShortest(double value) {
    std::array<char, kScientificBuffer> buffer{};
    return fromScientific(shortestScientific(value, buffer));
}

DecimalDigits DecimalDigits::fromShortest(float value) {
    std::array<char, kScientificBuffer> buffer{};
    return fromScientific(shortestScientific(value, buffer));
}

// Reads the "-d.ddde+xx" text of std::to_chars.
DecimalDigits DecimalDigits::fromScientific(std::string_view text) {
    const bool negative = text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    std::string_view exponentText = text.substr(e + 1);
    // std::from_chars does not accept a leading '+'.
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Scientific form has one digit before the point, hence the + 1: "9.45e-01" becomes "945" with
    // point 0.
    return DecimalDigits(negative, std::move(digits), exponent + 1);
}

void DecimalDigits::roundTo(int decimals) {
    // The number of significant digits that survive: 12.345 to two places keeps 2 + 2 = 4.
    const int keep = point_ + decimals;
    if (keep >= static_cast<int>(digits_.size())) {
        return;
    }
    // 0.004 to one place gives -1, which is always zero. At exactly 0 the first digit still
    // decides: 0.06 to one place becomes 0.1.
    if (keep < 0) {
        *this = DecimalDigits(negative_, std::string(), 0);
        return;
    }
    const bool roundUp = digits_[static_cast<std::size_t>(keep)] >= '5';
    std::string kept = digits_.substr(0, static_cast<std::size_t>(keep));
    int point = point_;
    if (roundUp) {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') {
            kept[--i] = '0';
        }
        // The carry ran past the first digit: 9.96 to one place turns "99" into "100" with the
        // point moved from 1 to 2, so 10.0.
        if (i == 0) {
            kept.insert(kept.begin(), '1');
            ++point;
        } else {
            ++kept[i - 1];
        }
    }
    *this = DecimalDigits(negative_, std::move(kept), point);
}

std::string DecimalDigits::integerPart() const {
    if (point_ <= 0) {
        return {};
    }
    const auto point = static_cast<std::size_t>(point_);
    std::string part = digits_.substr(0, point);
    part.resize(point, '0');
    return part;
}

std::string DecimalDigits::fractionPart(int count) const {
    std::string part;
    part.reserve(static_cast<std::size_t>(count));
    // Indexes outside digits_ stand for zeros: 0.05 has point -1, so three places read indexes -1,
    // 0 and 1 and give "050".
    for (int i = point_; i < point_ + count; ++i) {
        const bool present = i >= 0 && i < static_cast<int>(digits_.size());
        part += present ? digits_[static_cast<std::size_t>(i)] : '0';
    }
    return part;
}

}  // namespace slime
