#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/TextFit.h"

namespace slime {
namespace {

// One line of text: its size grows with the factor.
TextFit::Measure line(float width, float height) {
    return [=](float k) { return TextFit::Taken{{width * k, height * k}}; };
}

// `chars` glyphs of 10 x 12 units at factor 1, wrapped at `wrapAt` units, as a label wraps
// Chinese text, which may break before any character.
TextFit::Measure wrapped(int chars, float wrapAt) {
    return [=](float k) {
        const int perLine = std::max(1, static_cast<int>(wrapAt / (10 * k)));
        const int lines = (chars + perLine - 1) / perLine;
        return TextFit::Taken{{static_cast<float>(std::min(chars, perLine)) * 10 * k,
                               static_cast<float>(lines) * 12 * k}};
    };
}

// One word of `chars` glyphs of 10 x 12 units: wider than the line it breaks at characters.
TextFit::Measure word(int chars, float wrapAt) {
    return [=](float k) {
        const float width = static_cast<float>(chars) * 10 * k;
        const float lines = std::ceil(width / wrapAt);
        return TextFit::Taken{{std::min(width, wrapAt), lines * 12 * k}, lines > 1};
    };
}

TEST(TextFitTest, ShrinksOnlyWhatDoesNotFitAndOnlyAsFarAsNeeded) {
    struct Case {
        const char* what;
        Vec2 box;
        TextFit::Measure measure;
        float factor;
    };
    const Case cases[] = {
        {"fits as it is", {500, 50}, line(400, 40), 1},
        {"exactly as wide", {500, 50}, line(500, 40), 1},
        {"twice too wide", {500, 50}, line(1000, 40), 0.5f},
        {"too tall", {500, 20}, line(100, 40), 0.5f},
        {"no width: never shrinks in width", {0, 50}, line(5000, 40), 1},
        {"no box at all", {0, 0}, line(5000, 500), 1},
        {"a step below the exact ratio", {500, 50}, line(600, 40), 53.0f / 64},
        {"past the smallest: the smallest", {500, 50}, line(100000, 40), TextFit::smallest},
        // Room for 4 lines, yet the word shrinks onto one rather than break.
        {"a long word is not broken", {500, 50}, word(100, 500), 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(TextFit::factor(c.box, c.measure), c.factor) << c.what;
    }
}

TEST(TextFitTest, WrappedTextGetsTheLargestStepThatFits) {
    // 30 glyphs wrap into 3 lines of 10 at full size: 36 units, too tall for 30.
    const Vec2 box{100, 30};
    const auto measure = wrapped(30, box.x);
    const float k = TextFit::factor(box, measure);
    ASSERT_LT(k, 1);
    EXPECT_TRUE(TextFit::fits(measure(k), box)) << k;
    EXPECT_FALSE(TextFit::fits(measure(k + 1.0f / TextFit::steps), box)) << k;
}

}  // namespace
}  // namespace slime
