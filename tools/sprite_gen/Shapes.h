#pragma once

#include <array>
#include <functional>
#include <vector>

namespace slime::sprites {

// A region of the unit square (x right, y down); pictures are drawn as layers of regions.
using Shape = std::function<bool(float x, float y)>;
// A rectangle of the unit square that holds a shape: painting looks no further.
struct Box {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

Shape ellipse(float cx, float cy, float rx, float ry);
Shape circle(float cx, float cy, float r);
// The band between two radii, below `fromY` only.
Shape ring(float cx, float cy, float inner, float outer, float fromY = -1);
Shape roundedRect(float x0, float y0, float x1, float y1, float radius);
using Points = std::vector<std::array<float, 2>>;

// Even-odd rule, so the points may go either way round.
Shape polygon(Points points);
// Each point moved `by` further from their centre: a convex polygon and its outline.
Points grown(Points points, float by);
// The corners of a star, its first spike pointing up.
Points starPoints(float cx, float cy, float outer, float inner, int spikes);
Shape star(float cx, float cy, float outer, float inner, int spikes);

Shape both(Shape a, Shape b);
Shape either(Shape a, Shape b);
Shape without(Shape a, Shape b);

}  // namespace slime::sprites
