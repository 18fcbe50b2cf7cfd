#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace slime {

// A product of an integer and a fraction, back to 64 bits: truncated toward zero; from 2^63 on
// the largest signed 64-bit value (and the smallest from -2^63 down).
inline std::int64_t truncateSaturated(double value) {
    // A result without a number (population 0, a hit of 0 on a life of 0) counts as 0.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double two63 = 9223372036854775808.0;
    if (value >= two63) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -two63) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

// The same for a 32-bit result (attack counts of one frame).
inline std::int32_t truncateSaturated32(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double top = std::numeric_limits<std::int32_t>::max();
    constexpr double bottom = std::numeric_limits<std::int32_t>::min();
    if (value >= top) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= bottom) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

// 64-bit sum that stops at the limits instead of wrapping.
inline std::int64_t addSaturated(std::int64_t left, std::int64_t right) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(left, right, &sum)) {
        return sum;
    }
    return right > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
}

// 64-bit difference that stops at the limits instead of wrapping.
inline std::int64_t subtractSaturated(std::int64_t left, std::int64_t right) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(left, right, &difference)) {
        return difference;
    }
    return right < 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
}

// 64-bit product that stops at the limits instead of wrapping.
inline std::int64_t multiplySaturated(std::int64_t left, std::int64_t right) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(left, right, &product)) {
        return product;
    }
    return (left < 0) == (right < 0) ? std::numeric_limits<std::int64_t>::max()
                                     : std::numeric_limits<std::int64_t>::min();
}

}  // namespace slime
