/*
 * Checks the functions that turn decimal strings of any length into a logarithm, a double or a
 * short readable text. The strings may have far more digits than a double can hold, so the tables
 * mix small numbers with ones of about a thousand digits, and add texts that are not plain
 * decimals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "app/simulate/report/DecimalText.h"

namespace slime::test {
namespace {

TEST(DecimalTextTest, LogarithmComesFromTheDigitsWithoutOverflow) {
    struct Case {
        std::string text;
        std::optional<double> log;
    };
    // The digit count gives the whole part and the leading digits the rest: 32 digits starting
    // 3.14159 give log10(3.14159...) + 31. Leading zeros do not count. Zero and negative numbers
    // have no logarithm, and signs, spaces and exponents are refused.
    const Case cases[] = {
        {"1", 0.0},
        {"1000", 3.0},
        {"000250", std::log10(250.0)},
        {"1" + std::string(999, '0'), 999.0},
        {"31415926535897932384626433832795", std::log10(3.1415926535897932) + 31},
        {"9" + std::string(1200, '9'), 1201.0},  // rounds up to 10^1201 in a double
        {"0", std::nullopt},
        {"000", std::nullopt},
        {"-5", std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"1e5", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const std::optional<double> log = decimalLog10(c.text);
        // Asserted first because the difference below dereferences both values.
        ASSERT_EQ(log.has_value(), c.log.has_value());
        if (log) {
            EXPECT_NEAR(*log, *c.log, 1e-12);
        }
    }
}

TEST(DecimalTextTest, ValueSaturatesBeyondTheDoubleRange) {
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(decimalValue("-9223372036854775808"), -9223372036854775808.0);
    EXPECT_EQ(decimalValue("1" + std::string(400, '0')), largest);
    // Saturating keeps the sign, so the result stays finite on both sides. A text that is no
    // number counts as 0.
    EXPECT_EQ(decimalValue("-1" + std::string(400, '0')), -largest);
    EXPECT_EQ(decimalValue("not a number"), 0);
}

TEST(DecimalTextTest, ReadableFormGroupsShortValuesAndRoundsLongOnes) {
    struct Case {
        std::string text;
        std::string shown;
    };
    // Up to twelve digits are grouped; the thirteenth brings the exponent form with three
    // decimals. Rounding looks at the digits once: 1.23449... gives 1.234, not 1.235 by way of
    // 1.2345. A carry can raise the exponent, as 9.9995e13 becomes 1.000e14. Texts that are not
    // numbers come back unchanged.
    const Case cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"007", "7"},
        {"1234567", "1,234,567"},
        {"-999999999999", "-999,999,999,999"},
        {"1000000000000", "1.000e12"},
        {"123456789012345678", "1.235e17"},
        {"123449999999999999", "1.234e17"},
        {"99995000000000", "1.000e14"},
        {"-99994999999999", "-9.999e13"},
        {"1" + std::string(999, '0'), "1.000e999"},
        {"12a", "12a"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readableDecimal(c.text), c.shown) << c.text.substr(0, 40);
    }
}

}  // namespace
}  // namespace slime::test
