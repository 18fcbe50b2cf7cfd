#pragma once

#include <cstdint>
#include <limits>

#include "platform/numbers/SaturatingMath.h"

namespace slime {

// 64-bit difference that stops at the limits instead of wrapping.
inline std::int64_t subtractSaturated(std::int64_t left, std::int64_t right) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(left, right, &difference)) return difference;
    return right < 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
}

// 64-bit product that stops at the limits instead of wrapping.
inline std::int64_t multiplySaturated(std::int64_t left, std::int64_t right) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(left, right, &product)) return product;
    return (left < 0) == (right < 0) ? std::numeric_limits<std::int64_t>::max()
                                     : std::numeric_limits<std::int64_t>::min();
}

}  // namespace slime
