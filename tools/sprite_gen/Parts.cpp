/*
 * Builds regions as point tests paired with a bounding box, where each test takes a margin so that
 * one region can be asked for thicker or thinner. The primitives make the tests, and the operators
 * move their operands' tests into a new one and derive its box from theirs. A part's box is stored
 * for margin zero and widened on demand. Asking for a shape fixes one margin and gives the plain
 * yes-or-no test that a picture paints.
 */
#include "Parts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace slime::sprites {
namespace {

Box unite(Box a, Box b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Needs at least one point, because the first one seeds the box.
Box boundsOf(const Points& points, float margin) {
    Box box{points[0][0], points[0][1], points[0][0], points[0][1]};
    for (const auto& [x, y] : points) {
        box = unite(box, {x, y, x, y});
    }
    return {box.x0 - margin, box.y0 - margin, box.x1 + margin, box.y1 + margin};
}

// The distance from (x, y) to the segment a-b, and where along it (0..1) the nearest point is.
std::pair<float, float> toSegment(float x, float y, std::array<float, 2> a,
                                  std::array<float, 2> b) {
    const float dx = b[0] - a[0];
    const float dy = b[1] - a[1];
    // This is the squared length, which is what the projection has to be divided by. For a = (0,
    // 0), b = (2, 0) and x = 1 the product is 2, and 2 / 4 gives t = 0.5. When both ends coincide,
    // t stays 0 and the distance is the one to a.
    const float length = dx * dx + dy * dy;
    const float t =
        length > 0 ? std::clamp(((x - a[0]) * dx + (y - a[1]) * dy) / length, 0.0f, 1.0f) : 0;
    return {std::hypot(x - a[0] - t * dx, y - a[1] - t * dy), t};
}

}  // namespace

Part::Part(Test test, Box box) : test_(std::move(test)), box_(box) {}

Shape Part::shape(float grow) const {
    return [test = test_, box = box(grow), grow](float x, float y) {
        // The box is checked first, which spares most far points the costlier test. It also clips:
        // a box smaller than its region would cut the region off.
        return x >= box.x0 && x <= box.x1 && y >= box.y0 && y <= box.y1 && test(x, y, grow);
    };
}

Box Part::box(float grow) const {
    // A shrunk region still fits the unshrunk box, so a negative margin leaves the box alone.
    const float by = std::max(grow, 0.0f);
    return {box_.x0 - by, box_.y0 - by, box_.x1 + by, box_.y1 + by};
}

Part operator+(Part a, Part b) {
    const Box box = unite(a.box_, b.box_);
    return Part([a = std::move(a.test_), b = std::move(b.test_)](
                    float x, float y, float grow) { return a(x, y, grow) || b(x, y, grow); },
                box);
}

Part operator-(Part a, Part b) {
    const Box box = a.box_;
    // The cut takes the opposite margin, so the hole closes as the rest grows: with grow 0.01 a
    // hole of radius 0.1 is tested at 0.09, leaving a rim of 0.01 inside it.
    return Part([a = std::move(a.test_), b = std::move(b.test_)](
                    float x, float y, float grow) { return a(x, y, grow) && !b(x, y, -grow); },
                box);
}

Part operator*(Part a, Part b) {
    const Box box{std::max(a.box_.x0, b.box_.x0), std::max(a.box_.y0, b.box_.y0),
                  std::min(a.box_.x1, b.box_.x1), std::min(a.box_.y1, b.box_.y1)};
    return Part([a = std::move(a.test_), b = std::move(b.test_)](
                    float x, float y, float grow) { return a(x, y, grow) && b(x, y, grow); },
                box);
}

Part oval(float cx, float cy, float rx, float ry) {
    return Part(
        [=](float x, float y, float grow) {
            const float dx = (x - cx) / (rx + grow);
            const float dy = (y - cy) / (ry + grow);
            // The sign checks matter once shrinking uses up a radius. Squaring hides the sign, so
            // a radius of 0.02 shrunk by 0.05 would otherwise count as 0.03.
            return rx + grow > 0 && ry + grow > 0 && dx * dx + dy * dy <= 1;
        },
        {cx - rx, cy - ry, cx + rx, cy + ry});
}

Part disc(float cx, float cy, float r) { return oval(cx, cy, r, r); }

Part tube(Points spine, float r0, float r1) {
    // The radius at each point follows the length walked so far.
    std::vector<float> along{0};
    for (std::size_t i = 1; i < spine.size(); ++i) {
        along.push_back(along.back() +
                        std::hypot(spine[i][0] - spine[i - 1][0], spine[i][1] - spine[i - 1][1]));
    }
    // The floor avoids dividing by zero for a single point or coincident ones; the radius is then
    // r0.
    const float total = std::max(along.back(), 1e-6f);
    std::vector<float> radius;
    radius.reserve(along.size());
    for (float walked : along) {
        radius.push_back(r0 + (r1 - r0) * walked / total);
    }
    // Taken before the lambda below moves the spine away.
    const Box box = boundsOf(spine, std::max(r0, r1));
    return Part(
        [spine = std::move(spine), radius = std::move(radius)](float x, float y, float grow) {
            if (spine.size() == 1) {
                return std::hypot(x - spine[0][0], y - spine[0][1]) <= radius[0] + grow;
            }
            for (std::size_t i = 1; i < spine.size(); ++i) {
                const auto [distance, t] = toSegment(x, y, spine[i - 1], spine[i]);
                if (distance <= radius[i - 1] + t * (radius[i] - radius[i - 1]) + grow) {
                    return true;
                }
            }
            return false;
        },
        box);
}

Part poly(const Points& points) {
    const Box box = boundsOf(points, 0);
    return Part(
        [inside = polygon(points), points](float x, float y, float grow) {
            const bool in = inside(x, y);
            // Growing never loses an inside point and shrinking never gains an outside one, so
            // these cases need no distance to the edges.
            if (grow == 0 || in == (grow > 0)) {
                return in;
            }
            // Outside but within the margin of an edge, or inside and at least that far in.
            float nearest = 1e9f;
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                nearest = std::min(nearest, toSegment(x, y, points[j], points[i]).first);
            }
            return grow > 0 ? nearest <= grow : nearest > -grow;
        },
        box);
}

Points mirror(Points points) {
    for (auto& point : points) {
        point[0] = 1 - point[0];
    }
    return points;
}

Part mirrored(const Points& points) { return poly(points) + poly(mirror(points)); }

Points curve(std::array<float, 2> a, std::array<float, 2> b, std::array<float, 2> c,
             std::array<float, 2> d, int steps) {
    Points points;
    for (int k = 0; k <= steps; ++k) {
        // Needs steps of at least 1. Halfway, at t = 0.5, the four points weigh 1/8, 3/8, 3/8 and
        // 1/8.
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        const float u = 1 - t;
        auto mix = [&](int axis) {
            return u * u * u * a[axis] + 3 * u * u * t * b[axis] + 3 * u * t * t * c[axis] +
                   t * t * t * d[axis];
        };
        points.push_back({mix(0), mix(1)});
    }
    return points;
}

}  // namespace slime::sprites
