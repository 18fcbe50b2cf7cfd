/*
 * Checks the arithmetic helpers that clamp to the limits of int64 or int32 where plain C++ would
 * overflow or make an undefined conversion. Each test mixes ordinary values, which must come out
 * exact, with values at or just past a limit, which must stop at the limit on the side of the true
 * result.
 */
#include <gtest/gtest.h>

#include "platform/numbers/SaturatingMath.h"

namespace slime {
namespace {

constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

TEST(truncateSaturated, TruncatesTowardZeroAndSaturatesFrom2To63) {
    // Just below 2^63 doubles are 1024 apart, and int64Max itself has no double: converted, it
    // rounds up to 2^63. A range check against it must therefore treat 2^63 as already too large.
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {9223372036854774784.0, 9223372036854774784},  // largest double below 2^63
        {9223372036854775808.0, int64Max},             // 2^63
        {1e30, int64Max},
        {-1e30, int64Min},
        {std::numeric_limits<double>::infinity(), int64Max},
        {std::numeric_limits<double>::quiet_NaN(), 0},  // e.g. 0 × infinity
    };
    for (const auto& c : cases) {
        EXPECT_EQ(truncateSaturated(c.value), c.expected) << c.value;
    }
}

TEST(addSaturated, StopsAtTheLimitsInsteadOfWrapping) {
    EXPECT_EQ(addSaturated(int64Max - 1, 1), int64Max);
    EXPECT_EQ(addSaturated(int64Max, 1000000), int64Max);
    EXPECT_EQ(addSaturated(int64Min, -1), int64Min);
    EXPECT_EQ(addSaturated(-5, 3), -2);
}

TEST(subtractAndMultiplySaturated, StopOnTheSideTheExactResultLies) {
    EXPECT_EQ(subtractSaturated(int64Min + 1, 2), int64Min);
    EXPECT_EQ(subtractSaturated(int64Max, -1), int64Max);
    EXPECT_EQ(subtractSaturated(3, 5), -2);
    EXPECT_EQ(multiplySaturated(int64Max / 2, 3), int64Max);
    // The negation of int64Min is 2^63, one more than int64Max, so this product of two negatives
    // saturates upwards.
    EXPECT_EQ(multiplySaturated(int64Min, -1), int64Max);
    EXPECT_EQ(multiplySaturated(-(int64Max / 2), 3), int64Min);
    EXPECT_EQ(multiplySaturated(-4, 5), -20);
}

TEST(truncateSaturated32, SaturatesAtThe32BitLimits) {
    constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(truncateSaturated32(-7.9), -7);
    // 3e9 fits easily in 64 bits but exceeds 2147483647, so the clamp has to use the 32-bit
    // limits.
    EXPECT_EQ(truncateSaturated32(3e9), int32Max);
    EXPECT_EQ(truncateSaturated32(-3e9), int32Min);
    EXPECT_EQ(truncateSaturated32(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace slime
