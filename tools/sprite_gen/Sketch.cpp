/*
 * Paints parts onto one picture in the order of the calls, so callers work from back to front. An
 * outlined part is two layers, dark ink and then the colour, while shadows, highlights and glows
 * are a single flat layer. Eyes and teeth are built from those same two calls.
 */
#include "Sketch.h"

namespace slime::sprites {
namespace {

Rgba ink(Rgba color) { return withAlpha(shade(color, 0.4f), std::max(color.a, 0.9f)); }

}  // namespace

Sketch::Sketch() : picture_(320) {}

void Sketch::shadow(float cx, float halfWidth) {
    flat(oval(cx, 0.93f, halfWidth, 0.04f), hex(0x000000, 0.3f));
}

void Sketch::fill(const Part& part, Rgba color) {
    // The ink must go first: the colour then covers all but its widened rim.
    picture_.paint(part.shape(line), ink(color), part.box(line));
    flat(part, color);
}

void Sketch::flat(const Part& part, Rgba color) { picture_.paint(part.shape(), color, part.box()); }

void Sketch::shine(float cx, float cy, float rx, float ry) {
    flat(oval(cx, cy, rx, ry), hex(0xffffff, 0.45f));
}

void Sketch::eye(float x, float y, float r, Rgba iris, float frown) {
    fill(disc(x, y, r), hex(0xfffbe6));
    flat(disc(x, y + r * 0.15f, r * 0.62f), iris);
    flat(disc(x, y + r * 0.15f, r * 0.32f), hex(0x1a0a0e));
    flat(disc(x + r * 0.28f, y - r * 0.12f, r * 0.2f), hex(0xffffff));
    if (frown != 0) {
        // The end toward the middle of the face lower: fierce, but still a cartoon.
        const float lift = 0.45f * frown;
        // With frown = 1 the left end sits 1.7 r above the eye's centre and the right end 0.8 r;
        // -1 swaps them.
        fill(tube({{x - r * 1.1f, y - r * (1.25f + lift)}, {x + r * 1.1f, y - r * (1.25f - lift)}},
                  r * 0.2f, r * 0.2f),
             hex(0x2a1a1a));
    }
}

void Sketch::glowingEye(float x, float y, float r, Rgba glow) {
    flat(disc(x, y, r * 1.25f), hex(0x120812));
    flat(disc(x, y, r), withAlpha(glow, 0.9f));
    flat(disc(x, y, r * 0.45f), hex(0xffffff));
}

void Sketch::fangs(float x0, float x1, float y, int count, float length) {
    const float width = (x1 - x0) / static_cast<float>(count);
    for (int k = 0; k < count; ++k) {
        const float left = x0 + width * static_cast<float>(k);
        // A tooth fills the middle 80% of its slot, which leaves gaps between neighbours.
        fill(poly({{left + width * 0.1f, y},
                   {left + width * 0.5f, y + length},
                   {left + width * 0.9f, y}}),
             hex(0xfffbe6));
    }
}

}  // namespace slime::sprites
