/*
 * Draws robed, crowned and otherworldly figures by painting shapes from back to front on a Sketch.
 * The helpers robe and crown only return outlines for the caller to colour, while staff and hood
 * paint at once, so their place among the calls decides what they cover. Most figures follow one
 * path: shadow or backdrop, things held or worn behind, robe and arms, then head and glowing eyes
 * last. Symmetrical parts are written once as offsets from the middle and placed by at or onSide
 * with side -1 and 1.
 */
#include "MysticBosses.h"

#include <cmath>
#include <numbers>

#include "Anatomy.h"

namespace slime::sprites::bosses {
namespace {

// A robe from the shoulders (at `top`, `shoulder` from the middle) widening to a hem at
// `hem`, `width` from the middle, cut into `points` tatters.
Part robe(float top, float shoulder, float hem, float width, int points) {
    Points outline{{0.5f - shoulder, top}, {0.5f + shoulder, top}, {0.5f + width, hem}};
    // Walks the hem from right to left, raising each odd point by 0.06 to cut the tatters. With
    // width 0.26 and 4 points the step is 0.065, so the first notch is at x = 0.695. Both hem
    // corners are added outside the loop and stay at full length.
    for (int k = 1; k < points * 2; ++k) {
        const float x = 0.5f + width - 2 * width * static_cast<float>(k) / (points * 2.0f);
        outline.push_back({x, k % 2 == 1 ? hem - 0.06f : hem});
    }
    outline.push_back({0.5f - width, hem});
    return poly(outline);
}

// A ring of spikes round a head: crowns of kings and of gods.
Part crown(float cx, float bottom, float halfWidth, float height, int spikes) {
    Points outline{{cx - halfWidth, bottom}};
    // Even steps are peaks and odd ones are valleys at 0.45 of the height. Counting both ends,
    // spikes = 3 gives four peaks: for a half-width of 0.1 about 0.5 they stand at x = 0.4, 0.467,
    // 0.533 and 0.6.
    for (int k = 0; k <= spikes * 2; ++k) {
        const float x = cx - halfWidth + 2 * halfWidth * static_cast<float>(k) / (spikes * 2.0f);
        outline.push_back({x, k % 2 == 0 ? bottom - height : bottom - height * 0.45f});
    }
    outline.push_back({cx + halfWidth, bottom});
    return poly(outline);
}

// A staff from the ground up to (x, top), with something held at its head.
void staff(Sketch& s, float x, float top) {
    // The foot is 0.02 left of the top, so the staff leans slightly. Callers paint whatever sits
    // on its head afterwards, to cover the end.
    s.fill(tube({{x - 0.02f, 0.9f}, {x, top}}, 0.014f, 0.014f), hex(0x5d4037));
}

// All sizes are multiples of r, measured from the face's height y. The dark oval hides any face
// beneath it, so eyes have to be drawn after this call.
void hood(Sketch& s, const Coat& c, float y, float r) {
    s.fill(poly({{0.5f, y - r * 1.6f},
                 {0.5f + r * 1.1f, y},
                 {0.5f + r * 0.9f, y + r * 0.9f},
                 {0.5f - r * 0.9f, y + r * 0.9f},
                 {0.5f - r * 1.1f, y}}),
           c.body);
    s.flat(oval(0.5f, y + r * 0.15f, r * 0.62f, r * 0.55f), hex(0x0d0612));
}

}  // namespace

void vampireCount(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.38f);
    // The cape held open like a bat's wings: dark outside, red inside.
    const Points cape{{0.5f, 0.26f},  {0.02f, 0.34f}, {0.1f, 0.5f},   {0.06f, 0.62f},
                      {0.16f, 0.7f},  {0.16f, 0.84f}, {0.3f, 0.8f},   {0.36f, 0.9f},
                      {0.64f, 0.9f},  {0.7f, 0.8f},   {0.84f, 0.84f}, {0.84f, 0.7f},
                      {0.94f, 0.62f}, {0.9f, 0.5f},   {0.98f, 0.34f}};
    s.fill(poly(cape), c.body);
    Points lining;
    for (const auto& [x, y] : cape) {
        // Shrinks the cape toward its middle so that a dark border stays visible round the lining.
        // The corner (0.02, 0.34) moves to about (0.087, 0.358): x keeps 0.86 of its distance from
        // 0.5, y goes 6 % of the way to 0.3 and then 0.02 down.
        lining.push_back({0.5f + (x - 0.5f) * 0.86f, y + (0.3f - y) * 0.06f + 0.02f});
    }
    s.flat(poly(lining), c.second);
    for (float side : {-1.0f, 1.0f}) {
        // The collar's points are painted before the head, so they stand up behind it.
        s.fill(poly(onSide(side, {{0.04f, 0.36f}, {0.16f, 0.12f}, {0.14f, 0.34f}})), c.second);
    }
    s.fill(poly({{0.4f, 0.36f}, {0.6f, 0.36f}, {0.58f, 0.9f}, {0.42f, 0.9f}}), shade(c.body, 1.4f));
    s.fill(poly({{0.44f, 0.36f}, {0.56f, 0.36f}, {0.5f, 0.54f}}), hex(0xfafafa));
    s.fill(disc(0.5f, 0.42f, 0.02f), c.accent);
    s.fill(oval(0.5f, 0.26f, 0.075f, 0.095f), hex(0xe8e0e8));
    // The hair follows the face and covers its top, with a peak dipping to y = 0.2 in the middle.
    s.fill(poly({{0.42f, 0.24f},
                 {0.43f, 0.16f},
                 {0.5f, 0.14f},
                 {0.57f, 0.16f},
                 {0.58f, 0.24f},
                 {0.5f, 0.2f}}),
           hex(0x1c1420));
    s.eye(0.47f, 0.26f, 0.02f, c.eye, 1);
    s.eye(0.53f, 0.26f, 0.02f, c.eye, -1);
    s.fangs(0.48f, 0.52f, 0.315f, 2, 0.02f);
}

void darkMage(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.32f);
    staff(s, 0.8f, 0.22f);
    // The faint halo, radius 0.1, goes under the solid orb of radius 0.055, so it shows as a glow
    // round it.
    s.flat(disc(0.8f, 0.17f, 0.1f), withAlpha(c.accent, 0.35f));
    s.fill(disc(0.8f, 0.17f, 0.055f), c.accent);
    s.fill(robe(0.34f, 0.08f, 0.9f, 0.26f, 4), c.body);
    // This arm ends at the staff and is painted after it, so the hand closes over the wood.
    s.fill(limb({0.58f, 0.4f}, {0.68f, 0.5f}, {0.78f, 0.42f}, 0.035f, 0.03f), c.body);
    s.fill(limb({0.42f, 0.4f}, {0.32f, 0.52f}, {0.24f, 0.56f}, 0.035f, 0.03f), c.body);
    // The flame's base at y = 0.58 is just below the hand's centre at 0.56, so it seems to burn in
    // the palm.
    s.fill(flame(0.22f, 0.58f, 0.04f, 0.12f), c.accent);
    s.fill(tube({{0.34f, 0.62f}, {0.66f, 0.62f}}, 0.012f, 0.012f), c.second);
    // A wide-brimmed pointed hat, its tip bent over.
    s.fill(oval(0.5f, 0.29f, 0.22f, 0.04f), c.second);
    s.fill(poly({{0.38f, 0.28f},
                 {0.46f, 0.12f},
                 {0.52f, 0.02f},
                 {0.68f, 0.08f},
                 {0.56f, 0.1f},
                 {0.62f, 0.28f}}),
           c.second);
    // The dark face covers the lower edge of the hat's brim, and the eyes must follow it to be
    // seen.
    s.flat(oval(0.5f, 0.36f, 0.08f, 0.05f), hex(0x0d0612));
    s.glowingEye(0.47f, 0.36f, 0.015f, c.eye);
    s.glowingEye(0.53f, 0.36f, 0.015f, c.eye);
}

void lichKing(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.2f);
    staff(s, 0.2f, 0.14f);
    s.fill(disc(0.2f, 0.12f, 0.045f), hex(0xeeeadf));
    s.glowingEye(0.19f, 0.115f, 0.01f, c.eye);
    // The hem ends at 0.84 while the staff stands at 0.9, so the figure hovers above the ground.
    s.fill(robe(0.32f, 0.12f, 0.84f, 0.2f, 5), c.body);
    s.flat(poly({{0.46f, 0.34f}, {0.54f, 0.34f}, {0.56f, 0.8f}, {0.44f, 0.8f}}), c.second);
    for (float side : {-1.0f, 1.0f}) {
        s.fill(poly(onSide(side, {{0.04f, 0.3f}, {0.2f, 0.26f}, {0.26f, 0.4f}, {0.16f, 0.38f}})),
               c.accent);
    }
    s.fill(limb({0.62f, 0.38f}, {0.72f, 0.48f}, {0.8f, 0.42f}, 0.03f, 0.026f), c.body);
    // The translucent glow comes first, so the flame held in it stays at full strength.
    s.flat(disc(0.82f, 0.36f, 0.07f), withAlpha(c.eye, 0.35f));
    s.fill(flame(0.82f, 0.4f, 0.04f, 0.12f), c.eye);
    s.fill(disc(0.5f, 0.24f, 0.085f), hex(0xeeeadf));
    // The crown's base at y = 0.18 lies below the skull's top at 0.155, so it has to be painted
    // after the skull to sit on it.
    s.fill(crown(0.5f, 0.18f, 0.1f, 0.14f, 3), c.accent);
    s.glowingEye(0.465f, 0.24f, 0.018f, c.eye);
    s.glowingEye(0.535f, 0.24f, 0.018f, c.eye);
    s.fangs(0.46f, 0.54f, 0.29f, 4, 0.02f);
}

void voidWalker(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.26f);
    // The rift it steps out of: a ring of light round the void.
    s.flat(oval(0.5f, 0.5f, 0.3f, 0.42f), withAlpha(hex(0x0d0620), 0.4f));
    // Subtracting the smaller oval leaves a ring 0.05 wide. The dark fill beneath reaches 0.3 by
    // 0.42, slightly more than the ring's hole of 0.29 by 0.39, so no gap opens between them.
    s.fill(oval(0.5f, 0.5f, 0.34f, 0.44f) - oval(0.5f, 0.5f, 0.29f, 0.39f), c.accent);
    s.fill(poly({{0.5f, 0.12f},
                 {0.58f, 0.22f},
                 {0.6f, 0.5f},
                 {0.66f, 0.86f},
                 {0.58f, 0.8f},
                 {0.54f, 0.9f},
                 {0.5f, 0.8f},
                 {0.46f, 0.9f},
                 {0.42f, 0.8f},
                 {0.34f, 0.86f},
                 {0.4f, 0.5f},
                 {0.42f, 0.22f}}),
           c.body);
    // Long arms ending in long fingers.
    for (float side : {-1.0f, 1.0f}) {
        s.fill(limb({at(side, 0.07f), 0.3f}, {at(side, 0.18f), 0.44f}, {at(side, 0.3f), 0.6f},
                    0.025f, 0.018f),
               c.body);
        // The fingers share the arm's end point as their root. One spread value moves both
        // coordinates: -0.05 ends at offset 0.31 and y = 0.75, and 0.05 at 0.41 and 0.65.
        for (float spread : {-0.05f, 0.0f, 0.05f}) {
            s.fill(tube({{at(side, 0.3f), 0.6f}, {at(side, 0.36f + spread), 0.7f - spread}}, 0.01f,
                        0.003f),
                   c.body);
        }
    }
    s.flat(oval(0.5f, 0.24f, 0.05f, 0.06f), hex(0x0d0612));
    s.glowingEye(0.48f, 0.23f, 0.012f, c.eye);
    s.glowingEye(0.52f, 0.23f, 0.012f, c.eye);
    s.glowingEye(0.5f, 0.27f, 0.009f, c.eye);
    s.flat(tube({{0.5f, 0.34f}, {0.5f, 0.7f}}, 0.008f, 0.004f), c.accent);
}

void chaosGod(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.3f);
    // Four writhing arms and a spread of horns round a body of many eyes.
    for (int k = 0; k < 4; ++k) {
        const float side = k % 2 == 0 ? -1.0f : 1.0f;
        const int pair = k / 2;  // the legs come in pairs, one a side
        // k = 0 and 1 are the upper pair, k = 2 and 3 the same arms 0.28 lower; side alternates
        // within each pair.
        const float low = static_cast<float>(pair) * 0.28f;
        s.fill(tube(curve({at(side, 0.16f), 0.4f + low}, {at(side, 0.4f), 0.3f + low},
                          {at(side, 0.32f), 0.64f + low * 0.2f}, {at(side, 0.46f), 0.5f + low}),
                    0.045f, 0.01f),
               shade(c.body, 0.85f));
    }
    for (int k = 0; k < 5; ++k) {
        // t runs from -0.5 to 0.5, so the horns are mirrored about the third, upright one. At k =
        // 0 the horn goes from x = 0.35 to 0.15 with its tip at y = 0.09, against 0.04 in the
        // middle, and the bow changes sign with t.
        const float t = static_cast<float>(k) / 4 - 0.5f;
        s.fill(horn({0.5f + t * 0.3f, 0.26f}, {0.5f + t * 0.7f, 0.04f + std::fabs(t) * 0.1f},
                    -t * 0.4f, 0.03f),
               c.accent);
    }
    // The body comes after the arms and horns and hides their roots.
    s.fill(oval(0.5f, 0.52f, 0.25f, 0.3f), c.body);
    s.fill(oval(0.5f, 0.72f, 0.14f, 0.06f), hex(0x2a0a1a));
    s.fangs(0.38f, 0.62f, 0.67f, 6, 0.045f);
    // Each eye needs its own radius, which the pairs in Points cannot hold, hence the array of
    // triples.
    for (const auto& [x, y, r] : std::array<std::array<float, 3>, 5>{{{0.5f, 0.42f, 0.07f},
                                                                      {0.36f, 0.36f, 0.04f},
                                                                      {0.64f, 0.36f, 0.04f},
                                                                      {0.34f, 0.54f, 0.035f},
                                                                      {0.66f, 0.54f, 0.035f}}}) {
        s.eye(x, y, r, c.eye, 0);
    }
    s.shine(0.38f, 0.28f, 0.05f, 0.025f);
}

void starEater(Sketch& s, const Coat& c) {
    // A maw that swallows stars: a round head of spines, all mouth, with eyes round the rim.
    s.shadow(0.5f, 0.3f);
    s.fill(poly(starPoints(0.5f, 0.5f, 0.47f, 0.3f, 12)), c.second);
    // The radius of 0.33 exceeds the star's inner radius of 0.3, so the disc hides the valleys and
    // the spines stand apart.
    s.fill(disc(0.5f, 0.5f, 0.33f), c.body);
    s.fill(disc(0.5f, 0.54f, 0.19f), hex(0x120414));
    constexpr int teeth = 10;
    for (int k = 0; k < teeth; ++k) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / teeth;
        const float cx = 0.5f;
        const float cy = 0.54f;
        // Gives a point at distance r from the mouth's centre, turned from this tooth's direction.
        // The base corners at 0.19 lie on the mouth's rim, so that radius and the centre must
        // follow the mouth if it is resized. A base spans 0.4 radians of the 0.63 between teeth,
        // which leaves gaps.
        auto point = [&](float r, float turn) {
            return std::array<float, 2>{cx + r * std::cos(angle + turn),
                                        cy + r * std::sin(angle + turn)};
        };
        s.fill(poly({point(0.19f, -0.2f), point(0.1f, 0), point(0.19f, 0.2f)}), hex(0xfffbe6));
    }
    for (const auto& [x, y] : Points{{0.3f, 0.32f}, {0.5f, 0.24f}, {0.7f, 0.32f}}) {
        s.eye(x, y, 0.045f, c.eye, 0);
    }
    for (const auto& [x, y] : Points{{0.52f, 0.56f}, {0.44f, 0.5f}}) {
        // The small stars are painted after the mouth and teeth, so they appear to float inside
        // the maw.
        s.flat(poly(starPoints(x, y, 0.035f, 0.014f, 5)), c.accent);
    }
    s.shine(0.34f, 0.22f, 0.05f, 0.025f);
}

void timeLord(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.3f);
    // A clock face behind the head, its hands at the hour of the end.
    s.fill(disc(0.5f, 0.28f, 0.26f), c.accent);
    s.flat(disc(0.5f, 0.28f, 0.22f), hex(0xfff8e1));
    for (int k = 0; k < 12; ++k) {
        // The marks are 30 degrees apart, starting at the right; with y growing downward they run
        // clockwise.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / 12;
        s.flat(disc(0.5f + 0.19f * std::cos(angle), 0.28f + 0.19f * std::sin(angle), 0.012f),
               shade(c.accent, 0.6f));
    }
    s.flat(tube({{0.5f, 0.28f}, {0.62f, 0.16f}}, 0.008f, 0.006f), hex(0x3e2723));
    s.flat(tube({{0.5f, 0.28f}, {0.5f, 0.1f}}, 0.006f, 0.004f), hex(0x3e2723));
    // The robe starts at y = 0.4 and covers the lower part of the clock, which reaches down to
    // 0.54.
    s.fill(robe(0.4f, 0.1f, 0.9f, 0.22f, 3), c.body);
    // An hourglass in the left hand.
    s.fill(poly({{0.14f, 0.5f},
                 {0.3f, 0.5f},
                 {0.22f, 0.6f},
                 {0.3f, 0.7f},
                 {0.14f, 0.7f},
                 {0.22f, 0.6f}}),
           withAlpha(hex(0xe1f5fe), 0.95f));
    // The glass outline passes (0.22, 0.6) twice, and that is its neck. The sand is a smaller
    // triangle within the lower half, from 0.63 to 0.69.
    s.flat(poly({{0.17f, 0.69f}, {0.27f, 0.69f}, {0.22f, 0.63f}}), c.second);
    s.fill(tube({{0.12f, 0.5f}, {0.32f, 0.5f}}, 0.012f, 0.012f) +
               tube({{0.12f, 0.7f}, {0.32f, 0.7f}}, 0.012f, 0.012f),
           c.accent);
    // This arm is painted after the hourglass, so the hand lies over its edge.
    s.fill(limb({0.42f, 0.46f}, {0.34f, 0.58f}, {0.28f, 0.6f}, 0.03f, 0.026f), c.body);
    s.fill(limb({0.58f, 0.46f}, {0.68f, 0.56f}, {0.74f, 0.5f}, 0.03f, 0.026f), c.body);
    for (const auto& [x, y] : Points{{0.82f, 0.46f}, {0.88f, 0.62f}}) {
        // Eight short teeth, 0.05 against 0.035, make the star read as a cog, and the dark dot is
        // its hub.
        s.fill(poly(starPoints(x, y, 0.05f, 0.035f, 8)), c.accent);
        s.flat(disc(x, y, 0.015f), shade(c.accent, 0.6f));
    }
    hood(s, c, 0.38f, 0.09f);
    // One glowing bar takes the place of two eyes; it has to follow hood, whose dark oval would
    // cover it.
    s.flat(tube({{0.46f, 0.42f}, {0.54f, 0.42f}}, 0.008f, 0.008f), c.eye);
}

void abyssKing(Sketch& s, const Coat& c) {
    // A nearly opaque pool stands in for the usual shadow; the tentacles are rooted at its centre
    // height, y = 0.9.
    s.flat(oval(0.5f, 0.9f, 0.44f, 0.06f), hex(0x0d0618, 0.9f));
    // Tentacles rising from the abyss round the king.
    for (float side : {-1.0f, 1.0f}) {
        for (float reach : {0.3f, 0.42f}) {
            // Each tentacle swings out, in and out again: for reach 0.42 the offsets from the
            // middle are 0.42, 0.50, 0.30 and 0.40. It thins from 0.04 to 0.008.
            s.fill(tube(curve({at(side, reach), 0.9f}, {at(side, reach + 0.08f), 0.6f},
                              {at(side, reach - 0.12f), 0.5f}, {at(side, reach - 0.02f), 0.36f}),
                        0.04f, 0.008f),
                   c.second);
        }
    }
    s.fill(robe(0.36f, 0.14f, 0.9f, 0.22f, 5), c.body);
    for (float side : {-1.0f, 1.0f}) {
        s.fill(poly(onSide(side, {{0.06f, 0.34f}, {0.24f, 0.3f}, {0.3f, 0.44f}, {0.18f, 0.42f}})),
               c.second);
        // The bow must change sign with side, because horn pushes to a fixed side of its direction
        // of growth. On the right the push is (0.06, 0.12) and on the left (-0.06, 0.12), a true
        // mirror; with the same sign the left horn would arch upward instead.
        s.fill(horn({at(side, 0.06f), 0.22f}, {at(side, 0.26f), 0.12f}, side * 0.6f, 0.03f),
               c.second);
    }
    s.fill(oval(0.5f, 0.27f, 0.08f, 0.09f), shade(c.body, 1.3f));
    s.fill(crown(0.5f, 0.2f, 0.09f, 0.1f, 3), c.accent);
    s.glowingEye(0.47f, 0.27f, 0.016f, c.eye);
    s.glowingEye(0.53f, 0.27f, 0.016f, c.eye);
    s.fill(disc(0.5f, 0.5f, 0.035f), c.eye);
}

void endGod(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.2f);
    // Six wings, three a side, fanned behind a halo broken in two.
    for (float side : {-1.0f, 1.0f}) {
        // Counting down paints the lowest, smallest and darkest wings first, so each pair above
        // overlaps the one below. At k = 2 the shoulder is at y = 0.68 with span 0.3; at k = 0 it
        // is at 0.36 with span 0.42.
        for (int k = 2; k >= 0; --k) {
            const float f = static_cast<float>(k);
            s.fill(featherWing(side, {at(side, 0.08f), 0.36f + f * 0.16f}, 0.42f - f * 0.06f,
                               0.3f - f * 0.04f),
                   shade(c.second, 1 - f * 0.12f));
        }
    }
    // The smaller oval turns the disc into a ring, and the wedge cuts a gap at the upper right.
    // Its outer corners lie more than 0.23 from the centre, beyond the ring's 0.16, so the cut
    // goes right through.
    s.fill(oval(0.5f, 0.2f, 0.16f, 0.16f) - oval(0.5f, 0.2f, 0.12f, 0.12f) -
               poly({{0.5f, 0.2f}, {0.62f, 0.0f}, {0.7f, 0.04f}}),
           c.accent);
    // The scythe of the end.
    s.fill(tube({{0.78f, 0.9f}, {0.8f, 0.14f}}, 0.014f, 0.014f), hex(0x37474f));
    s.fill(poly({{0.8f, 0.14f}, {0.62f, 0.1f}, {0.42f, 0.16f}, {0.6f, 0.16f}, {0.8f, 0.22f}}),
           hex(0xcfd8dc));
    s.fill(robe(0.34f, 0.1f, 0.86f, 0.2f, 4), c.body);
    s.flat(tube({{0.5f, 0.4f}, {0.5f, 0.8f}}, 0.02f, 0.02f), c.accent);
    // The arm ends on the scythe's shaft and is painted over it, so the hand seems to grip it.
    s.fill(limb({0.58f, 0.38f}, {0.7f, 0.5f}, {0.79f, 0.46f}, 0.03f, 0.026f), c.body);
    hood(s, c, 0.28f, 0.08f);
    s.glowingEye(0.5f, 0.29f, 0.022f, c.eye);
}

}  // namespace slime::sprites::bosses
