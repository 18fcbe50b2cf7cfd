/*
 * Runs the project's own number writing and reading beside the standard library's on the same
 * inputs and expects equal results. Writing is compared as text in three formats, over chosen edge
 * values and a long series of generated ones. Reading is compared by where it stops, the error it
 * reports and the value it leaves behind. Both directions are tried for double and float, since
 * the two types differ in digits and range. A last test checks bit casting against known patterns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/compat/StdCompat.h"

// The web build's libc++ reads and writes floating-point numbers through these; the native
// library's own forms are the reference, so saves and driver answers match byte for byte.
namespace slime::compat {
namespace {

// The shortest form uses the overload without a format, which lets the library choose between
// plain and scientific notation; naming a format would fix that choice.
template <typename Float>
std::string native(Float value, FloatFormat format) {
    // Fixed notation needs the room: the largest double has 309 digits, and 5e-324 takes 326
    // characters.
    char text[512];
    const auto result =
        format == FloatFormat::shortest
            ? std::to_chars(text, text + sizeof text, value)
            : std::to_chars(text, text + sizeof text, value,
                            format == FloatFormat::fixed ? std::chars_format::fixed
                                                         : std::chars_format::scientific);
    // Built from a pointer range because to_chars writes no terminating zero.
    return {text, result.ptr};
}

template <typename Float>
std::string ours(Float value, FloatFormat format) {
    char text[512];
    const auto result = toChars(text, text + sizeof text, value, format);
    EXPECT_EQ(result.ec, std::errc());
    return {text, result.ptr};
}

template <typename Float>
void expectSameText(Float value) {
    for (FloatFormat format :
         {FloatFormat::shortest, FloatFormat::scientific, FloatFormat::fixed}) {
        EXPECT_EQ(ours(value, format), native(value, format))
            << "format " << static_cast<int>(format) << " bits of " << sizeof(Float);
    }
}

TEST(StdCompatTest, WritesWhatTheNativeLibraryWrites) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const std::vector<double> values{0.0,
                                     -0.0,
                                     1.0,
                                     0.1,
                                     1e-5,
                                     123456.0,
                                     1e15,
                                     1e16,
                                     1e21,
                                     1e22,
                                     1e23,
                                     5e-324,
                                     1.7976931348623157e308,
                                     0.3,
                                     2.5,
                                     100.0,
                                     1234567.0,
                                     std::ldexp(1.0, 60),
                                     389545984.0,
                                     infinity,
                                     -infinity,
                                     std::numeric_limits<double>::quiet_NaN()};
    for (double value : values) {
        expectSameText(value);
        // Float is checked on its own because its shortest text needs fewer digits: 0.3f writes as
        // 0.3, but the same value widened to double would write as 0.30000001192092896.
        expectSameText(static_cast<float>(value));
    }
    // Random bit patterns, binary fractions and wide integers: all three kinds of text.
    std::mt19937_64 random(20261223);
    // The fixed seed gives the same values on each run, so a mismatch can be reproduced. When i is
    // a multiple of 3 the raw bits are used as they are, which can also give NaNs, infinities and
    // subnormals.
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double value = std::bit_cast<double>(bits);
        // A whole number below 100000 times a power of two from -70 to 69: remainders 5 and 65
        // give 5 * 2^-5 = 0.15625.
        if (i % 3 == 1)
            value = std::ldexp(static_cast<double>(bits % 100000), int(bits % 140) - 70);
        // Shifting by 0 to 63 bits spreads the sizes: a shift of 60 leaves at most 15, while a
        // shift of 0 can keep the top bit and give a negative number.
        if (i % 3 == 2) value = static_cast<double>(static_cast<std::int64_t>(bits >> (bits % 64)));
        expectSameText(value);
        expectSameText(static_cast<float>(value));
    }
}

// The same bits, or both not a number (a NaN's payload is the C library's business).
template <typename Float>
bool sameNumber(Float left, Float right) {
    // NaN needs its own branch because two NaNs may differ in bits; a NaN against a number is
    // still a mismatch.
    if (std::isnan(left) || std::isnan(right)) return std::isnan(left) && std::isnan(right);
    // The bits are what is compared: 0.0 and -0.0 must differ here.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    return std::memcmp(&left, &right, sizeof left) == 0;
}

// Where the reading stops, what it reports and what it leaves: as the native library.
template <typename Float>
void expectSameRead(const char* text) {
    const char* end = text + std::strlen(text);
    // The starting 7 shows whether a failed read leaves its target alone: for "." there is no
    // number, so both values should still be 7.
    Float nativeValue = 7, ourValue = 7;
    const auto nativeRead = std::from_chars(text, end, nativeValue);
    const auto ourRead = fromChars(text, end, ourValue);
    // Compared as offsets into the text: "1e+5x" stops at 4, before the x, while "1e" stops at 1
    // because an exponent without digits is not part of the number.
    EXPECT_EQ(ourRead.ptr - text, nativeRead.ptr - text) << text;
    EXPECT_EQ(ourRead.ec, nativeRead.ec) << text;
    EXPECT_TRUE(sameNumber(ourValue, nativeValue)) << text << " bits of " << sizeof(Float);
}

TEST(StdCompatTest, ReadsWhatTheNativeLibraryReads) {
    for (const char* text : {"1e-400",
                             "1e400",
                             "-1e400",
                             "2.5e-310",
                             "1.",
                             ".5",
                             ".",
                             "-",
                             "",
                             "+1",
                             " 1",
                             "1e",
                             "1e+",
                             "1e+5x",
                             "inf",
                             "-Infinity",
                             "nan",
                             "nan(123)",
                             "nan(",
                             "0x1p3",
                             "00012.50e-1",
                             "1.7976931348623157e308",
                             "1.8e308",
                             "123456789012345678901234567890",
                             "e5",
                             "-.e1",
                             "4.9e-324",
                             "2e-324",
                             "3.4028235e38",
                             "3.5e38",
                             "1e-46"}) {
        expectSameRead<double>(text);
        // Some texts fit one type only: 3.5e38 and 1e-46 are ordinary doubles but lie outside the
        // range of float.
        expectSameRead<float>(text);
    }
}

TEST(StdCompatTest, BitCastKeepsTheBits) {
    // A double 1.0 has a zero fraction and the biased exponent 1023, which is 0x3ff; for float the
    // bias is 127, giving 0x3f800000.
    EXPECT_EQ(bitCast<std::uint64_t>(1.0), 0x3ff0000000000000u);
    EXPECT_EQ(bitCast<float>(0x3f800000u), 1.0f);
}

}  // namespace
}  // namespace slime::compat
