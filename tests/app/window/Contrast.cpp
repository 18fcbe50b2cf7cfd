/*
 * Undoes each channel's sRGB gamma before weighting it into a luminance; the ratio takes its
 * arguments in either order, and 0.05 avoids division by zero.
 */
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace slime::test {
namespace {

double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double luminance(Pixel p) {
    return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
}

double contrastRatio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace slime::test
