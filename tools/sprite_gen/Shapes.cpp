/*
 * Turns a few numbers into regions: each shape function returns a closure that says whether a
 * point lies inside, holding its own copy of what it was given. Nothing is drawn here; the tests
 * run when a picture is painted. Combined shapes hold their two operands and ask them point by
 * point.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace slime::sprites {

Shape ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float dx = (x - cx) / rx;
        const float dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
}

Shape circle(float cx, float cy, float r) { return ellipse(cx, cy, r, r); }

Shape ring(float cx, float cy, float inner, float outer, float fromY) {
    return [=](float x, float y) {
        const float d = std::hypot(x - cx, y - cy);
        return d >= inner && d <= outer && y >= fromY;
    };
}

Shape roundedRect(float x0, float y0, float x1, float y1, float radius) {
    return [=](float x, float y) {
        // qx and qy are the distances beyond an inner box set `radius` in from the sides, zero
        // within it. Both are positive only near a corner, so only there does the circle test cut.
        const float qx = std::max({x0 + radius - x, 0.0f, x - (x1 - radius)});
        const float qy = std::max({y0 + radius - y, 0.0f, y - (y1 - radius)});
        return x >= x0 && x <= x1 && y >= y0 && y <= y1 && qx * qx + qy * qy <= radius * radius;
    };
}

Shape polygon(Points points) {
    return [points = std::move(points)](float x, float y) {
        bool inside = false;
        // With no points j wraps to a huge index, but the body never runs and nothing is inside.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto [xi, yi] = points[i];
            const auto [xj, yj] = points[j];
            // The first test needs the edge's ends on different sides of y, so yj - yi can't be
            // zero.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
                inside = !inside;
            }
        }
        return inside;
    };
}

Points grown(Points points, float by) {
    float cx = 0;
    float cy = 0;
    for (const auto& [x, y] : points) {
        cx += x / static_cast<float>(points.size());
        cy += y / static_cast<float>(points.size());
    }
    for (auto& [x, y] : points) {
        const float d = std::hypot(x - cx, y - cy);
        // A point on the centre has no direction to move in and would divide by zero.
        if (d > 0) {
            x += (x - cx) / d * by;
            y += (y - cy) / d * by;
        }
    }
    return points;
}

Points starPoints(float cx, float cy, float outer, float inner, int spikes) {
    Points points;
    for (int k = 0; k < spikes * 2; ++k) {
        const float r = k % 2 == 0 ? outer : inner;
        // Five spikes give ten points 36 degrees apart; the quarter turn taken off puts k = 0 at
        // cy - outer, the top.
        const float angle =
            static_cast<float>(k) * std::numbers::pi_v<float> / static_cast<float>(spikes) -
            std::numbers::pi_v<float> / 2;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return points;
}

Shape star(float cx, float cy, float outer, float inner, int spikes) {
    return polygon(starPoints(cx, cy, outer, inner, spikes));
}

Shape both(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && b(x, y); };
}

Shape either(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) || b(x, y); };
}

Shape without(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && !b(x, y); };
}

}  // namespace slime::sprites
