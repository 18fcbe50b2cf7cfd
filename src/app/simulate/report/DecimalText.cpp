/*
 * Reads decimal integer text by its digits, for chart positions and table cells. The readers first
 * test the text with isDecimalInteger, which also rules out empty text, so they may look at the
 * first character freely. The logarithm and the readable form then work on the digits without sign
 * and leading zeros, where the digit count gives the size of the number.
 */
#include "app/simulate/report/DecimalText.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text/DigitGrouping.h"

namespace slime {

namespace {

// A double holds 17 significant digits; more leading digits would not change the logarithm.
constexpr std::size_t kSignificantDigits = 17;
constexpr std::size_t kMaxGroupedDigits = 12;
constexpr std::size_t kShownSignificant = 4;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of a decimal integer without sign and leading zeros ("" for zero).
std::string_view magnitudeDigits(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const std::size_t first = text.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

}  // namespace

bool isDecimalInteger(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    for (const char c : text) {
        if (!isDigit(c)) return false;
    }
    return true;
}

std::optional<double> decimalLog10(std::string_view text) {
    if (!isDecimalInteger(text) || text.front() == '-') return std::nullopt;
    const std::string_view digits = magnitudeDigits(text);
    if (digits.empty()) return std::nullopt;
    const std::string_view leading = digits.substr(0, kSignificantDigits);
    double mantissa = 0;
    std::from_chars(leading.data(), leading.data() + leading.size(), mantissa);
    // Each digit left out adds one to the logarithm: 12345678901234567890 has 20 digits, so its
    // first 17 give about 16.09 and the other 3 raise it to 19.09.
    return std::log10(mantissa) + static_cast<double>(digits.size() - leading.size());
}

double decimalValue(std::string_view text) {
    if (!isDecimalInteger(text)) return 0;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves `value` untouched when the number is out of range, so without this branch
    // a huge number would read as 0.
    if (result.ec == std::errc::result_out_of_range) {
        const double largest = std::numeric_limits<double>::max();
        return text.front() == '-' ? -largest : largest;
    }
    return value;
}

std::string readableDecimal(std::string_view text) {
    if (!isDecimalInteger(text)) return std::string(text);
    const bool negative = text.front() == '-';
    const std::string_view digits = magnitudeDigits(text);
    // Text made only of zeros has no digits left, and "-0" loses its sign too.
    if (digits.empty()) return "0";
    if (digits.size() <= kMaxGroupedDigits) {
        return (negative ? "-" : "") + groupThousands(digits);
    }
    // Round the first four digits half up on the fifth; a carry out of 9.999 makes 10.00,
    // shown as 1.000 of the next power.
    std::string shown(digits.substr(0, kShownSignificant));
    // The exponent counts the digits after the first: 1234567890123 has 13 digits and becomes
    // 1.235e12.
    std::size_t exponent = digits.size() - 1;
    // The fifth digit exists, because shorter numbers have already returned above.
    if (digits[kShownSignificant] >= '5') {
        // Trailing nines turn to zeros until a digit can take the carry: 1299 rounded up becomes
        // 1200 and then 1300.
        std::size_t at = shown.size();
        while (at > 0 && shown[at - 1] == '9') shown[--at] = '0';
        if (at == 0) {
            // All four digits were nines: 9999500000000 becomes 0000, then 10000, cut to 1000 with
            // the exponent raised from 12 to 13, so 1.000e13.
            shown.insert(shown.begin(), '1');
            shown.pop_back();
            ++exponent;
        } else {
            ++shown[at - 1];
        }
    }
    return (negative ? "-" : "") + shown.substr(0, 1) + "." + shown.substr(1) + "e" +
           std::to_string(exponent);
}

}  // namespace slime
