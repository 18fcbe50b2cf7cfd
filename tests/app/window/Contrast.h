#pragma once

#include "PngImage.h"

namespace slime::test {

// The WCAG relative luminance of a colour, 0 (black) to 1 (white).
double luminance(Pixel p);
// The WCAG contrast ratio of two luminances: 1 (the same) to 21 (black on white).
double contrastRatio(double a, double b);

}  // namespace slime::test
