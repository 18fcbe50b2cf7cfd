#include "platform/ui/TextFit.h"

namespace slime {
namespace {

// Measured sizes come from whole pixels and sums of glyph advances: a hair over is a fit.
constexpr float tolerance = 0.5f;

}  // namespace

bool TextFit::fits(const Taken& taken, Vec2 box) {
    return !taken.splitWord && (box.x <= 0 || taken.size.x <= box.x + tolerance) &&
           (box.y <= 0 || taken.size.y <= box.y + tolerance);
}

float TextFit::factor(Vec2 box, const Measure& measure) {
    if (fits(measure(1), box)) return 1;
    constexpr int lowest = static_cast<int>(smallest * steps);
    // Smaller text takes less room, so the largest fitting step is found by halving.
    int low = lowest;
    int high = steps;  // does not fit
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        if (fits(measure(static_cast<float>(middle) / steps), box)) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return static_cast<float>(low) / steps;
}

}  // namespace slime
