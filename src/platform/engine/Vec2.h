#pragma once

namespace slime {

// UI units; the canvas is 1080 x 1920 and y grows downward.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

// Component-wise product: applies a scale to an offset or a size.
inline Vec2 scaled(Vec2 v, Vec2 scale) { return {v.x * scale.x, v.y * scale.y}; }

// Axis-aligned rectangle; (x, y) is the top-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    // Half-open, so a point on the edge shared by two neighbours hits only one of them.
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    // Whether the two share some area (touching edges do not).
    bool overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace slime
