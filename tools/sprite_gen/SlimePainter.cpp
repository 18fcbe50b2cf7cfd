/*
 * Paints a slime in layers, using the name twice: once for the body colour and once for the
 * decoration. The shadow, outline, body, shading and highlights go down first, then the accent,
 * and the face last so that no decoration covers it. The body's outline is the same silhouette
 * drawn slightly larger underneath, and some accents are clipped to that silhouette to stay on the
 * slime.
 */
#include "SlimePainter.h"

#include <array>
#include <cstdint>

#include "NameLook.h"

namespace slime::sprites {
namespace {

// These words match the branches of slimeAccent, except "shadow", which has no decoration and is
// told apart by its pupils in paint(). A new word needs an entry here for its colour and a branch
// there for its ornament.
constexpr std::array slimeLooks = {
    WordColor{"green", 0x6cc644}, WordColor{"water", 0x4aa8e8},  WordColor{"fire", 0xff6a3d},
    WordColor{"rock", 0x9a8f80},  WordColor{"wind", 0x7fdcc0},   WordColor{"thunder", 0xf5d130},
    WordColor{"ice", 0xa8e6ff},   WordColor{"poison", 0xa05cd6}, WordColor{"shadow", 0x4a4066},
    WordColor{"holy", 0xfff0a8},  WordColor{"iron", 0x8c99a6},   WordColor{"star", 0x5865d6},
    WordColor{"king", 0xf0b429},
};

Rgba slimeColor(const std::string& name) {
    // A name without a word from the table still gets a colour, computed from the name itself.
    return colorOfWord(name, slimeLooks).value_or(hashColor(name));
}

Shape slimeBody(float grow) {
    // A wide ellipse makes the base and a taller, narrower one the top. The wide one would reach y
    // = 0.92, so the cut at 0.90 gives a flat bottom; `grow` moves the cut as well, which keeps
    // the outline visible below it.
    const Shape dome = either(ellipse(0.5f, 0.62f, 0.42f + grow, 0.30f + grow),
                              ellipse(0.5f, 0.50f, 0.30f + grow, 0.32f + grow));
    return both(dome, [=](float, float y) { return y <= 0.90f + grow; });
}

void slimeFace(Picture& p, Rgba pupil) {
    for (float side : {-1.0f, 1.0f}) {
        const float ex = 0.5f + side * 0.10f;
        p.paint(ellipse(ex, 0.60f, 0.065f, 0.08f), hex(0xffffff));
        // The offset isn't multiplied by `side`, so both pupils shift right and the eyes look the
        // same way instead of squinting.
        p.paint(ellipse(ex + 0.01f, 0.62f, 0.042f, 0.056f), pupil);
        p.paint(circle(ex + 0.025f, 0.595f, 0.016f), hex(0xffffff));
        p.paint(ellipse(0.5f + side * 0.19f, 0.69f, 0.05f, 0.028f), hex(0xff7aa2, 0.55f));
    }
    // Starting at 0.675, just below the ring's centre of 0.665, leaves only the lower arc: a
    // smile.
    p.paint(ring(0.5f, 0.665f, 0.035f, 0.052f, 0.675f), hex(0x3a2430));
}

// The first matching word wins, so a name that matches both "fire" and "king" gets the flame and
// no crown.
void slimeAccent(Picture& p, const std::string& name, Rgba body) {
    const Shape bodyShape = slimeBody(0);
    if (named(name, "green")) {
        p.paint(polygon({{0.5f, 0.2f}, {0.52f, 0.1f}, {0.54f, 0.2f}}), hex(0x3d7a26));
        p.paint(ellipse(0.6f, 0.11f, 0.07f, 0.035f), hex(0x8ee05a));
    } else if (named(name, "water")) {
        p.paint(either(circle(0.5f, 0.14f, 0.05f),
                       polygon({{0.455f, 0.125f}, {0.5f, 0.03f}, {0.545f, 0.125f}})),
                hex(0x9fd8ff));
    } else if (named(name, "fire")) {
        p.paint(either(ellipse(0.5f, 0.17f, 0.09f, 0.07f),
                       polygon({{0.41f, 0.16f}, {0.5f, 0.0f}, {0.59f, 0.16f}})),
                hex(0xffb020));
        p.paint(ellipse(0.5f, 0.17f, 0.045f, 0.045f), hex(0xfff176));
    } else if (named(name, "rock")) {
        for (auto [x, y] : {std::array{0.3f, 0.5f},
                            {0.7f, 0.48f},
                            {0.36f, 0.8f},
                            {0.64f, 0.82f},
                            {0.5f, 0.35f}}) {
            p.paint(both(circle(x, y, 0.03f), bodyShape), shade(body, 0.7f));
        }
    } else if (named(name, "wind")) {
        p.paint(ring(0.14f, 0.42f, 0.05f, 0.07f, 0.42f), hex(0xe8fff8));
        p.paint(ring(0.86f, 0.5f, 0.05f, 0.07f, 0.5f), hex(0xe8fff8));
    } else if (named(name, "thunder")) {
        p.paint(polygon({{0.53f, 0.26f},
                         {0.44f, 0.42f},
                         {0.5f, 0.42f},
                         {0.46f, 0.54f},
                         {0.57f, 0.38f},
                         {0.51f, 0.38f}}),
                hex(0x5b3d00));
    } else if (named(name, "ice")) {
        p.paint(polygon({{0.5f, 0.03f}, {0.57f, 0.14f}, {0.5f, 0.25f}, {0.43f, 0.14f}}),
                hex(0xe6f9ff));
    } else if (named(name, "poison")) {
        p.paint(circle(0.72f, 0.2f, 0.04f), hex(0xc78cff, 0.85f));
        p.paint(circle(0.8f, 0.11f, 0.025f), hex(0xc78cff, 0.85f));
        p.paint(circle(0.3f, 0.18f, 0.03f), hex(0xc78cff, 0.85f));
    } else if (named(name, "holy")) {
        // ring() is limited to circles, so the halo is a flat ellipse with a smaller one cut out
        // of it.
        p.paint(without(ellipse(0.5f, 0.1f, 0.17f, 0.05f), ellipse(0.5f, 0.1f, 0.12f, 0.025f)),
                hex(0xffd54a));
    } else if (named(name, "iron")) {
        // The band is wider than the slime, whose body at y = 0.47 runs only from about 0.14 to
        // 0.86, so it is clipped to the body.
        p.paint(both(roundedRect(0.1f, 0.47f, 0.9f, 0.52f, 0.01f), bodyShape), shade(body, 1.25f));
        for (float x : {0.25f, 0.5f, 0.75f}) {
            p.paint(circle(x, 0.83f, 0.022f), shade(body, 0.6f));
        }
    } else if (named(name, "star")) {
        p.paint(star(0.5f, 0.39f, 0.07f, 0.03f, 5), hex(0xfff59d));
        p.paint(star(0.28f, 0.2f, 0.035f, 0.015f, 4), hex(0xfff59d));
    } else if (named(name, "king")) {
        p.paint(polygon({{0.34f, 0.27f},
                         {0.34f, 0.1f},
                         {0.42f, 0.18f},
                         {0.5f, 0.06f},
                         {0.58f, 0.18f},
                         {0.66f, 0.1f},
                         {0.66f, 0.27f}}),
                hex(0xffd700));
        p.paint(circle(0.5f, 0.2f, 0.022f), hex(0xe53935));
    }
}

}  // namespace

Picture SlimePainter::draw(const std::string& name) {
    Picture p(160);
    paint(p, name);
    return p;
}

void SlimePainter::paint(Picture& p, const std::string& name) {
    const Rgba body = slimeColor(name);
    const bool dark = named(name, "shadow");
    p.paint(ellipse(0.5f, 0.92f, 0.36f, 0.045f), hex(0x000000, 0.25f));
    // Grown by 0.02 and painted before the body, this darker copy shows only as a rim.
    p.paint(slimeBody(0.02f), shade(body, 0.55f));
    p.paint(slimeBody(0), body);
    // The shading ellipse reaches down to y = 0.98, past the flat bottom at 0.90, and would spill
    // onto the ground without the clip.
    p.paint(both(ellipse(0.5f, 0.86f, 0.42f, 0.12f), slimeBody(0)), shade(body, 0.85f));
    p.paint(ellipse(0.34f, 0.36f, 0.08f, 0.05f), hex(0xffffff, 0.65f));
    p.paint(circle(0.27f, 0.45f, 0.022f), hex(0xffffff, 0.65f));
    slimeAccent(p, name, body);
    slimeFace(p, dark ? hex(0xff4d6d) : hex(0x2b1d2a));
}

}  // namespace slime::sprites
