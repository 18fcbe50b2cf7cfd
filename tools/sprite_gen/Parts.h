#pragma once

#include <functional>

#include "Shapes.h"

namespace slime::sprites {

// A region that can also be asked for itself grown (or shrunk) by a margin, so that every part
// of a creature gets an outline of the same width whatever its form.
class Part {
public:
    // Whether (x, y) lies inside the region grown by `grow` (shrunk where it is negative).
    using Test = std::function<bool(float x, float y, float grow)>;

    Part(Test test, Box box);

    Shape shape(float grow = 0) const;
    Box box(float grow = 0) const;

    // Both regions.
    friend Part operator+(Part a, Part b);
    // The first region without the second: the outline runs along the cut as well.
    friend Part operator-(Part a, Part b);
    // Where both regions are.
    friend Part operator*(Part a, Part b);

private:
    Test test_;
    Box box_;
};

Part oval(float cx, float cy, float rx, float ry);
Part disc(float cx, float cy, float r);
// A round-ended tube along the points, its radius going from r0 at the first to r1 at the last:
// limbs, necks, tails, tentacles and horns.
Part tube(Points spine, float r0, float r1);
Part poly(const Points& points);
// Both sides of a picture facing the viewer: the points and their mirror image across x = 0.5.
Part mirrored(const Points& points);
Points mirror(Points points);

// A cubic Bezier curve from a to d pulled toward b and c, as `steps` + 1 points.
Points curve(std::array<float, 2> a, std::array<float, 2> b, std::array<float, 2> c,
             std::array<float, 2> d, int steps = 10);

}  // namespace slime::sprites
