/*
 * Checks integers of arbitrary size: their text forms, arithmetic, comparison and conversion to
 * and from machine numbers. Early tests use literals and parsed() or powerOfTwo() to build
 * operands. The last two compare toString() with decimal text made by other means, through
 * digitByDigit(), powerOfTwoText() and minusOne(), so a mistake that parsing and writing share
 * cannot cancel itself out. The random digits come from fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "platform/numbers/BigInteger.h"

namespace slime {
namespace {

// Has 31 digits and needs 100 bits, so it lies well outside the 64-bit range.
const std::string kTenPow30 = "1" + std::string(30, '0');

// A text that is refused marks the test as failed and yields zero, so the checks after it still
// run.
BigInteger parsed(const std::string& text) {
    const std::optional<BigInteger> value = BigInteger::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(BigInteger());
}

// Built by repeated doubling, which depends on multiplication by a small value alone. An exponent
// of 0 gives 1.
BigInteger powerOfTwo(int exponent) {
    BigInteger result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= 2;
    }
    return result;
}

TEST(BigIntegerTest, DecimalTextRoundTrips) {
    const std::string cases[] = {
        "0",
        "7",
        "-1",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775809",
        "123456789012345678",    // exactly one chunk of digits
        "1234567890123456789",   // one digit past a chunk
        "18446744073709551615",  // the largest magnitude of 64 bits
        "-18446744073709551616",
        "1000000000000000000000000000001",
        kTenPow30,
        "-" + kTenPow30,
        "98765432109876543210987654321098765432109876543210",
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(parsed(text).toString(), text);
    }
}

TEST(BigIntegerTest, RandomDecimalTextRoundTrips) {
    std::mt19937 digits(20261223);
    for (int length = 1; length <= 120; ++length) {
        // The first digit is never 0, because parsing drops leading zeros and the text would then
        // not come back unchanged.
        std::string text(1, static_cast<char>('1' + digits() % 9));
        while (static_cast<int>(text.size()) < length) {
            // Digits are taken with % from the raw generator output, which the standard fixes; a
            // library distribution could give other texts on another platform.
            text += static_cast<char>('0' + digits() % 10);
        }
        EXPECT_EQ(parsed(text).toString(), text);
        EXPECT_EQ(parsed("-" + text).toString(), "-" + text);
    }
}

TEST(BigIntegerTest, ParseNormalisesZerosAsDecimal) {
    EXPECT_EQ(parsed("007").toString(), "7");
    // A leading zero does not switch to octal, where 010 would be eight.
    EXPECT_EQ(parsed("010").toString(), "10");
    // Zero has no sign, so the minus disappears.
    EXPECT_EQ(parsed("-0").toString(), "0");
    EXPECT_EQ(parsed("000").toString(), "0");
    EXPECT_EQ(parsed("-000123").toString(), "-123");
}

TEST(BigIntegerTest, ParseRejectsAnythingButDigits) {
    const char* cases[] = {
        "",    "-",  "+5",  " 5",    "5 ",  "1a",   "0x10", "1e5",
        "--1", "1-", "1.0", "1,000", "- 1", "12\n", "NaN",  "\xd9\xa1",  // an Arabic-Indic one
    };
    for (const char* text : cases) {
        EXPECT_FALSE(BigInteger::parse(text).has_value()) << '"' << text << '"';
    }
    // Built from a list of characters so that the zero byte is part of the text. A parser that
    // stopped at it would accept this as 12.
    EXPECT_FALSE(BigInteger::parse(std::string{'1', '2', '\0', '3'}).has_value());
}

TEST(BigIntegerTest, ParseTakesAtMostTheDocumentedNumberOfDigits) {
    const std::string longest(BigInteger::maxDigits, '9');
    // The sign does not count towards the limit: a minus before the longest text is still
    // accepted, while one more digit is refused.
    EXPECT_EQ(parsed(longest).toString(), longest);
    EXPECT_EQ(parsed("-" + longest).toString(), "-" + longest);
    EXPECT_FALSE(BigInteger::parse(longest + "9").has_value());
    EXPECT_FALSE(BigInteger::parse(std::string(100000, '7')).has_value());
}

TEST(BigIntegerTest, GroupsThousands) {
    const struct {
        const char* plain;
        const char* grouped;
    } cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"-999", "-999"},
        {"1000", "1,000"},
        {"-100000", "-100,000"},
        {"1234567", "1,234,567"},
        {"-1234567", "-1,234,567"},
        {"1000000000000000000000000000000", "1,000,000,000,000,000,000,000,000,000,000"},
    };
    // The first group has one to three digits, so -100000 must not gain a comma straight after the
    // sign.
    for (const auto& c : cases) {
        EXPECT_EQ(parsed(c.plain).toGrouped(), c.grouped);
    }
}

TEST(BigIntegerTest, ArithmeticCrossesTheInt64Range) {
    const BigInteger max = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(max + 1, parsed("9223372036854775808"));
    // Goes one below the smallest 64-bit value: -9223372036854775807 - 2.
    EXPECT_EQ(-max - 2, parsed("-9223372036854775809"));

    BigInteger tenPow15 = 1'000'000'000'000'000;
    // Each factor fits in 64 bits while the product needs 100, so the multiplication has to carry
    // into further limbs.
    EXPECT_EQ(tenPow15 * tenPow15, parsed(kTenPow30));
    EXPECT_EQ(-tenPow15 * -tenPow15, parsed(kTenPow30));
    EXPECT_EQ(tenPow15 * -tenPow15, parsed("-" + kTenPow30));

    BigInteger value = parsed(kTenPow30);
    // The running value goes from 10^30 to -5, then to 7 and finally to -21, changing sign in each
    // step, the first time while falling from several limbs to one.
    value -= parsed(kTenPow30) + 5;
    EXPECT_EQ(value, -5);
    value += 12;
    value *= -3;
    EXPECT_EQ(value.toString(), "-21");
}

TEST(BigIntegerTest, ComparesWithBigAndSmallValues) {
    const BigInteger huge = parsed(kTenPow30);
    const BigInteger negativeHuge = -huge;
    // With two negative numbers the greater magnitude is the smaller value, so a comparison by
    // length alone would get this wrong.
    EXPECT_LT(negativeHuge, -1);
    EXPECT_LT(-1, huge);
    EXPECT_GT(huge, std::numeric_limits<std::int64_t>::max());
    EXPECT_LT(negativeHuge, std::numeric_limits<std::int64_t>::min());
    EXPECT_LT(negativeHuge, huge);
    EXPECT_NE(huge, huge + 1);
    EXPECT_EQ(huge, parsed(kTenPow30));
    EXPECT_TRUE(BigInteger(42) == 42);
    // A plain integer must work on the left side as well as on the right.
    EXPECT_TRUE(42 == BigInteger(42));
    EXPECT_TRUE(BigInteger(41) <= 42 && BigInteger(43) >= 42);
}

TEST(BigIntegerTest, EqualityLooksAtSignLengthAndEveryLimb) {
    const BigInteger longest = parsed(std::string(BigInteger::maxDigits, '7'));
    const BigInteger zero;
    // Each pair that differs does so in one place, which catches a comparison that ignores that
    // part. The zero rows require that negating zero or subtracting equal numbers leaves the same
    // form as a default value, with no sign and no spare limbs.
    const struct {
        BigInteger left;
        BigInteger right;
        bool equal;
    } cases[] = {
        {longest, parsed(std::string(BigInteger::maxDigits, '7')), true},
        {longest, longest + 1, false},                 // the lowest limb
        {longest, longest + powerOfTwo(3000), false},  // the highest limb
        {longest, -longest, false},                    // the sign alone
        {longest, longest * powerOfTwo(64), false},    // one limb longer
        {zero, -zero, true},
        {zero, longest - longest, true},
        {BigInteger(-5), BigInteger(5) - BigInteger(10), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.left << " against " << c.right;
        // Equality is checked in both directions because a loop over the limbs of one side alone
        // could miss a longer other side.
        EXPECT_EQ(c.right == c.left, c.equal) << c.right << " against " << c.left;
    }
}

TEST(BigIntegerTest, SignAndZero) {
    EXPECT_EQ(parsed("-" + kTenPow30).sign(), -1);
    EXPECT_EQ(BigInteger().sign(), 0);
    EXPECT_EQ(parsed(kTenPow30).sign(), 1);
    EXPECT_TRUE(BigInteger().isZero());
    EXPECT_TRUE((parsed(kTenPow30) - parsed(kTenPow30)).isZero());
    EXPECT_FALSE(BigInteger(-1).isZero());
}

TEST(BigIntegerTest, ToDoubleRoundsToNearest) {
    const double twoPow53 = 0x1p53;
    const double twoPow100 = 0x1p100;
    EXPECT_EQ(parsed(kTenPow30).toDouble(), 1e30);
    EXPECT_EQ(parsed("-" + kTenPow30).toDouble(), -1e30);
    // Doubles from 2^53 up to 2^54 are 2 apart. So 2^53 + 1 lies midway between 2^53 and 2^53 + 2,
    // and the one with the even significand is 2^53.
    EXPECT_EQ((powerOfTwo(53) + 1).toDouble(), twoPow53);  // tie goes to even
    // This is midway between 2^53 + 2 and 2^53 + 4, and here the even one is the upper.
    EXPECT_EQ((powerOfTwo(53) + 3).toDouble(), twoPow53 + 4);
    // Beyond 64 bits: a tie goes to even, a bit below the tie still rounds up.
    EXPECT_EQ((powerOfTwo(100) + powerOfTwo(47)).toDouble(), twoPow100);
    // Above 2^100 the step between doubles is 2^48, so 2^47 is exactly half a step. The extra 1
    // sits in the lowest limb, far below the bits that are kept, and still has to decide the
    // rounding.
    EXPECT_EQ((powerOfTwo(100) + powerOfTwo(47) + 1).toDouble(), twoPow100 + 0x1p48);
    EXPECT_EQ((powerOfTwo(100) + powerOfTwo(47) - 1).toDouble(), twoPow100);
    // One and a half steps above 2^100: the tie lies between one and two steps, and the even
    // choice is two, which is 2^49. The sign does not change the direction, as rounding works on
    // the magnitude.
    EXPECT_EQ((-(powerOfTwo(100) + powerOfTwo(48) + powerOfTwo(47))).toDouble(),
              -(twoPow100 + 0x1p49));
    // 2^1024 is just past the range of double, so the result is infinity and not the largest
    // finite value.
    EXPECT_EQ(powerOfTwo(1024).toDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ((-powerOfTwo(1024)).toDouble(), -std::numeric_limits<double>::infinity());
}

TEST(BigIntegerTest, FromDoubleTruncatesTowardZero) {
    // The fraction is cut off, so -2.9 gives -2 and -0.5 gives a zero without a sign. 1e30 gives
    // the exact value of the nearest double, which is not a round power of ten. NaN, which has no
    // integer value, becomes 0.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {-2.9, "-2"},
        {2.9, "2"},
        {-0.5, "0"},
        {0.0, "0"},
        {123456789.99, "123456789"},
        {0x1p63, "9223372036854775808"},
        {-0x1p63, "-9223372036854775808"},
        {1e30, "1000000000000000019884624838656"},
        {-1e30, "-1000000000000000019884624838656"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BigInteger::fromDouble(c.value).toString(), c.expected) << c.value;
    }
}

TEST(BigIntegerTest, FromDoubleSaturatesInfinityToTheLargestDouble) {
    const double max = std::numeric_limits<double>::max();
    const BigInteger positive = BigInteger::fromDouble(std::numeric_limits<double>::infinity());
    const BigInteger negative = BigInteger::fromDouble(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(positive, BigInteger::fromDouble(max));
    EXPECT_EQ(negative, -positive);
    EXPECT_EQ(positive.toDouble(), max);
    // The largest double is about 1.8 * 10^308, which has 309 digits before the decimal point.
    EXPECT_EQ(positive.toString().size(), 309U);
}

TEST(BigIntegerTest, ToInt64Saturates) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // Values at a limit and one past it give the same answer, so a caller cannot tell from the
    // result whether it was cut.
    const struct {
        const char* value;
        std::int64_t expected;
    } cases[] = {
        {"42", 42},
        {"-42", -42},
        {"9223372036854775807", kMax},
        {"9223372036854775808", kMax},
        {"-9223372036854775808", kMin},
        {"-9223372036854775809", kMin},
        {"1000000000000000000000000000000", kMax},
        {"-1000000000000000000000000000000", kMin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parsed(c.value).toInt64Saturated(), c.expected) << c.value;
    }
}

// The value of a plain decimal text built one digit at a time, independent of parse() and of
// how toString() cuts the digits into groups.
BigInteger digitByDigit(const std::string& text) {
    // For "12" the value goes 0, 1, 12. It takes digits alone: a minus sign would be added in as
    // if it were one, so the callers negate the result instead.
    BigInteger value;
    for (const char c : text) value = value * 10 + (c - '0');
    return value;
}

// 2^exponent as decimal text, by doubling the digits.
std::string powerOfTwoText(int exponent) {
    std::string digits = "1";  // least significant first
    for (int i = 0; i < exponent; ++i) {
        int carry = 0;
        for (char& c : digits) {
            // At most 9 * 2 + 1 = 19, so the carry is never more than 1. Doubling 16, held as
            // "61", gives 12, so 2 with carry 1, and then 3: "23", which is 32 read backwards.
            const int doubled = (c - '0') * 2 + carry;
            c = static_cast<char>('0' + doubled % 10);
            carry = doubled / 10;
        }
        // The carry left after the last digit becomes a new top digit, as when 8 turns into 16.
        if (carry != 0) digits += static_cast<char>('0' + carry);
    }
    return {digits.rbegin(), digits.rend()};
}

// The decimal text minus one (the text has no leading zeros and is not "0").
std::string minusOne(std::string text) {
    // Borrows from the right: in "100" both zeros turn to 9 and the 1 drops to 0, giving "099",
    // from which the front zero is then cut. Some digit must be above 0, or the loop would run
    // past the front.
    std::size_t i = text.size();
    while (text[--i] == '0') text[i] = '9';
    --text[i];
    // The length check keeps the single "0" that "1" becomes.
    if (text.size() > 1 && text.front() == '0') text.erase(0, 1);
    return text;
}

TEST(BigIntegerTest, WritesEveryDigitCountAsTheReference) {
    std::mt19937 draw(20270103);
    for (std::size_t length = 1; length <= BigInteger::maxDigits; ++length) {
        std::string random(1, static_cast<char>('1' + draw() % 9));
        while (random.size() < length) random += static_cast<char>('0' + draw() % 10);
        std::string zerosInside = std::string(1, '1') + std::string(length - 1, '0');
        // At length 5 this gives 10007. At length 1 the only digit stays 1.
        zerosInside.back() = length > 1 ? '7' : '1';
        const std::string cases[] = {
            std::string(length, '9'),            // 10^length - 1
            "1" + std::string(length - 1, '0'),  // 10^(length - 1)
            zerosInside,                         // whole groups of zeros in between
            random,
        };
        for (const std::string& text : cases) {
            const BigInteger value = digitByDigit(text);
            // ASSERT ends the test at the first wrong length, as a fault in the grouping would
            // otherwise repeat over very many cases.
            ASSERT_EQ(value.toString(), text) << length << " digits";
            ASSERT_EQ((-value).toString(), "-" + text) << length << " digits";
        }
    }
}

TEST(BigIntegerTest, WritesValuesAroundEveryLimbAsTheReference) {
    // 2^(32k) and its neighbours, up to beyond the longest text a number is read from.
    for (int exponent = 32; exponent <= 3400; exponent += 32) {
        const BigInteger power = powerOfTwo(exponent);
        const std::string text = powerOfTwoText(exponent);
        std::string plusOne = text;
        ++plusOne.back();  // a power of two never ends in 9
        const struct {
            BigInteger value;
            std::string text;
        } cases[] = {
            {power, text},
            {power - 1, minusOne(text)},
            {power + 1, plusOne},
        };
        for (const auto& c : cases) {
            ASSERT_EQ(c.value.toString(), c.text) << "2^" << exponent;
            // The other direction: the value rebuilt from the digits must equal the one made by
            // doubling, which checks the arithmetic without toString().
            ASSERT_EQ(digitByDigit(c.text), c.value) << "2^" << exponent;
        }
    }
}

}  // namespace
}  // namespace slime
