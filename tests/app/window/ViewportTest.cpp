/*
 * Checks how Viewport fits the 1080 x 1920 canvas into a window and converts between window
 * points, canvas units and pixels. One case table drives two parameterised tests, one for the
 * placed rectangle and one for the round trip from canvas to window and back. Two single tests
 * follow, for a click on a high-DPI screen and for a window without area.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "CaseName.h"
#include "app/window/Viewport.h"

namespace slime::test {
namespace {

struct ViewportCase {
    const char* name;
    Vec2 window;  // points
    Vec2 pixels;
    // The scale is the smaller of the two axis ratios and the rest is split evenly: 1000 x 960
    // gives min(0.93, 0.5) = 0.5, so 540 x 960 with x = (1000 - 540) / 2 = 230.
    Rect canvas;  // where the 1080 x 1920 canvas lands, in pixels
};

void PrintTo(const ViewportCase& c, std::ostream* out) {
    *out << c.window.x << " x " << c.window.y << " points, " << c.pixels.x << " x " << c.pixels.y
         << " pixels";
}

class ViewportTest : public ::testing::TestWithParam<ViewportCase> {};

TEST_P(ViewportTest, TheCanvasFillsWhatFitsCentredWithBarsOnTheOtherAxis) {
    const Viewport viewport(GetParam().window, GetParam().pixels);
    EXPECT_EQ(viewport.canvasPixels(), GetParam().canvas);
}

TEST_P(ViewportTest, AWindowPointAndItsCanvasPointMapBothWays) {
    const Viewport viewport(GetParam().window, GetParam().pixels);
    for (Vec2 canvas : {Vec2{0, 0}, Vec2{540, 960}, Vec2{1080, 1920}, Vec2{123, 1701}}) {
        const Vec2 back = viewport.canvasAtWindowPoint(viewport.windowPointAt(canvas));
        EXPECT_NEAR(back.x, canvas.x, 1e-3);
        EXPECT_NEAR(back.y, canvas.y, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ViewportTest,
    ::testing::Values(
        ViewportCase{"Default", {540, 960}, {540, 960}, {0, 0, 540, 960}},
        ViewportCase{"WideBarsLeftAndRight", {1000, 960}, {1000, 960}, {230, 0, 540, 960}},
        ViewportCase{"TallBarsAboveAndBelow", {540, 1200}, {540, 1200}, {0, 120, 540, 960}},
        ViewportCase{"HighDpiTwoPixelsAPoint", {540, 960}, {1080, 1920}, {0, 0, 1080, 1920}}),
    CaseName());

TEST(ViewportClickTest, AClickOnAHighDpiScreenLandsWhereItWasDrawn) {
    const Viewport viewport({540, 960}, {1080, 1920});
    // The point drawn at pixel (540, 960) is under the mouse at window point (270, 480).
    const Vec2 canvas = viewport.canvasAtWindowPoint({270, 480});
    EXPECT_EQ(viewport.toPixels(canvas), (Vec2{540, 960}));
    EXPECT_EQ(canvas, (Vec2{540, 960}));
}

TEST(ViewportClickTest, AWindowWithoutAreaStillMapsToFiniteNumbers) {
    // With both sizes zero, a plain division by the size or the scale would give infinity or NaN.
    // Only finiteness is required, not a particular point.
    const Viewport viewport({0, 0}, {0, 0});
    const Vec2 canvas = viewport.canvasAtWindowPoint({10, 10});
    EXPECT_TRUE(std::isfinite(canvas.x) && std::isfinite(canvas.y));
}

}  // namespace
}  // namespace slime::test
