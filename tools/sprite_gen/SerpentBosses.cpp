/*
 * Draws serpents and sea monsters, one function for each picture, as stacks of simple parts in
 * coordinates from 0 to 1 with y growing downward. Parts are laid from back to front, so moving a
 * call can uncover a root or joint that a later part was hiding. Long bodies, necks and arms are
 * Bezier curves thickened into tapering tubes, and the points of such a curve often serve again to
 * place stars, fins, suckers or legs along it. Most colours come from the coat, with a few fixed
 * ones for details.
 */
#include "SerpentBosses.h"

#include <cmath>
#include <numbers>

#include "Anatomy.h"

namespace slime::sprites::bosses {
namespace {

// A snake's head at (x, y) looking toward `facing` (-1 left, 1 right), with a forked tongue.
void snakeHead(Sketch& s, const Coat& c, float x, float y, float r, float facing) {
    // Every horizontal offset is multiplied by the facing, which mirrors the head. The skull
    // reaches x + 2r on that side (0.4r + 1.6r), so the fork starts just beyond the snout: for x =
    // 0.38, r = 0.07 and facing left, the skull ends at 0.24 and the fork starts at 0.233.
    const float tip = x + facing * r * 2.1f;
    s.fill(poly({{tip, y + r * 0.5f},
                 {tip + facing * r * 0.5f, y + r * 0.3f},
                 {tip + facing * r * 0.3f, y + r * 0.55f},
                 {tip + facing * r * 0.5f, y + r * 0.8f},
                 {tip, y + r * 0.62f},
                 {x, y + r * 0.6f}}),
           hex(0xe53935));
    // Comes after the tongue to cover its root, which lies under the skull at x.
    s.fill(oval(x + facing * r * 0.4f, y, r * 1.6f, r), c.body);
    s.eye(x + facing * r * 0.6f, y - r * 0.3f, r * 0.42f, c.eye, -facing);
}

}  // namespace

void sandSerpent(Sketch& s, const Coat& c) {
    s.fill(oval(0.5f, 0.88f, 0.44f, 0.08f), c.second);
    // Cutting out a smaller oval set slightly higher leaves a ring that is 0.04 thick at the back
    // and 0.08 at the front, like a coil seen from a little above.
    s.fill(oval(0.5f, 0.8f, 0.34f, 0.1f) - oval(0.5f, 0.78f, 0.16f, 0.04f), c.body);
    s.fill(oval(0.52f, 0.7f, 0.24f, 0.08f) - oval(0.52f, 0.69f, 0.1f, 0.03f), shade(c.body, 0.9f));
    const Points neck = curve({0.7f, 0.68f}, {0.95f, 0.48f}, {0.15f, 0.44f}, {0.4f, 0.2f});
    s.fill(tube(neck, 0.07f, 0.05f), c.body);
    // Skips both ends of the neck: its 11 points give 9 stars. Adding 1 to k rather than
    // subtracting it from the unsigned size avoids wrapping round on an empty curve.
    for (std::size_t k = 1; k + 1 < neck.size(); ++k) {
        s.flat(poly(starPoints(neck[k][0], neck[k][1], 0.03f, 0.012f, 4)), c.accent);
    }
    snakeHead(s, c, 0.38f, 0.16f, 0.07f, -1);
    s.fangs(0.24f, 0.32f, 0.2f, 2, 0.03f);
}

void hydra(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.4f);
    for (float side : {-1.0f, 1.0f}) {
        s.fill(tube({{at(side, 0.16f), 0.78f}, {at(side, 0.2f), 0.89f}}, 0.05f, 0.045f), c.body);
    }
    s.fill(tube(curve({0.72f, 0.8f}, {0.9f, 0.86f}, {0.96f, 0.8f}, {0.98f, 0.7f}), 0.04f, 0.01f),
           c.body);
    // Nine necks fanning out from one body, each with a head of its own.
    constexpr int heads = 9;
    for (int k = 0; k < heads; ++k) {
        const float t = static_cast<float>(k) / (heads - 1);
        // The fan runs from 1.08 pi down to -0.08 pi, a little over a half circle, so the
        // outermost heads hang below its centre. For k = 0 the head lands near (0.07, 0.87), and
        // for k = 4 near (0.5, 0.23).
        const float angle = std::numbers::pi_v<float> * (1.08f - 1.16f * t);
        // Odd necks are shorter, and darker below, which sets their heads in an inner row between
        // the others instead of crowding one arc.
        const float reach = k % 2 == 0 ? 0.44f : 0.34f;
        const float hx = 0.5f + reach * std::cos(angle);
        const float hy = 0.74f - reach * 1.15f * std::sin(angle);
        s.fill(tube(curve({0.5f + (t - 0.5f) * 0.3f, 0.7f}, {0.5f + (t - 0.5f) * 0.5f, 0.5f},
                          {hx, hy + 0.12f}, {hx, hy}),
                    0.04f, 0.028f),
               k % 2 == 0 ? c.body : shade(c.body, 0.85f));
        snakeHead(s, c, hx, hy, 0.035f, hx < 0.5f ? -1.0f : 1.0f);
    }
    // Covers the roots of the necks, which spread from x = 0.35 to 0.65 at y = 0.7.
    s.fill(oval(0.5f, 0.76f, 0.25f, 0.13f), c.body);
    s.flat(oval(0.5f, 0.82f, 0.16f, 0.06f), c.second);
    s.shine(0.42f, 0.7f, 0.07f, 0.025f);
}

void kraken(Sketch& s, const Coat& c) {
    s.flat(oval(0.5f, 0.9f, 0.46f, 0.06f), withAlpha(c.second, 0.8f));
    // Eight arms curling out from under the mantle, the front ones showing their suckers.
    for (int k = 0; k < 8; ++k) {
        const float side = k % 2 == 0 ? -1.0f : 1.0f;
        const int pair = k / 2;  // the arms come in pairs, one a side
        const float spread = static_cast<float>(pair) * 0.1f;
        // The spread grows by 0.1 a pair and lifts the arm's end twice as fast: pair 0 ends at y =
        // 0.56, pair 2 at 0.56 - 0.4 = 0.16.
        const Points arm =
            curve({at(side, 0.05f + spread * 0.5f), 0.5f}, {at(side, 0.1f + spread * 1.5f), 0.75f},
                  {at(side, 0.44f + spread * 0.1f), 0.7f - spread * 1.6f},
                  {at(side, 0.36f - spread * 0.2f), 0.56f - spread * 2.0f});
        s.fill(tube(arm, 0.05f, 0.01f), k < 4 ? c.body : shade(c.body, 0.8f));
        // With 11 points this takes p = 2, 4 and 6, leaving the root and the thin end bare.
        for (std::size_t p = 2; p + 3 < arm.size(); p += 2) {
            s.flat(disc(arm[p][0], arm[p][1], 0.014f), c.accent);
        }
    }
    s.fill(oval(0.5f, 0.34f, 0.2f, 0.26f), c.body);
    for (const auto& [x, y] : Points{{0.42f, 0.2f}, {0.58f, 0.26f}, {0.5f, 0.12f}}) {
        s.flat(disc(x, y, 0.025f), shade(c.body, 0.75f));
    }
    s.shine(0.42f, 0.18f, 0.06f, 0.04f);
    s.eye(0.42f, 0.46f, 0.05f, c.eye, 1);
    s.eye(0.58f, 0.46f, 0.05f, c.eye, -1);
}

void leviathan(Sketch& s, const Coat& c) {
    // Humps of one long body rising out of the waves, the head at the right.
    const float waterline = 0.84f;
    for (float x : {0.2f, 0.5f}) {
        const Points hump = curve({x - 0.15f, waterline + 0.04f}, {x - 0.13f, 0.5f},
                                  {x + 0.13f, 0.5f}, {x + 0.15f, waterline + 0.04f});
        // The spine peaks at about y = 0.595, well below its control points at 0.5, and the tube's
        // radius brings the back to about 0.535. The fin's tip at 0.5 therefore shows above it,
        // while its base at 0.62 is covered by the body drawn next.
        s.fill(poly({{x - 0.04f, 0.62f}, {x + 0.02f, 0.5f}, {x + 0.06f, 0.62f}}), c.accent);
        s.fill(tube(hump, 0.06f, 0.06f), c.body);
    }
    s.fill(poly({{0.04f, 0.82f}, {0.02f, 0.64f}, {0.1f, 0.74f}, {0.16f, 0.66f}, {0.14f, 0.84f}}),
           c.accent);
    const Points neck =
        curve({0.72f, waterline + 0.04f}, {0.7f, 0.5f}, {0.86f, 0.4f}, {0.72f, 0.26f});
    // The fins are rooted 0.04 to the right of the spine, within the tube's radius of 0.06 to
    // 0.08, so they must be drawn before the neck for it to cover their roots.
    for (std::size_t k = 2; k < neck.size(); k += 2) {
        s.fill(poly({{neck[k][0] + 0.04f, neck[k][1] + 0.02f},
                     {neck[k][0] + 0.12f, neck[k][1] - 0.02f},
                     {neck[k][0] + 0.05f, neck[k][1] - 0.05f}}),
               c.accent);
    }
    s.fill(tube(neck, 0.08f, 0.06f), c.body);
    s.fill(poly({{0.78f, 0.16f}, {0.94f, 0.04f}, {0.9f, 0.2f}}), c.accent);
    // Skull and snout are added into one part before filling, so that no outline runs between
    // them.
    s.fill(oval(0.7f, 0.22f, 0.11f, 0.08f) +
               poly({{0.66f, 0.2f}, {0.48f, 0.24f}, {0.5f, 0.3f}, {0.7f, 0.3f}}),
           c.body);
    s.fangs(0.5f, 0.64f, 0.3f, 4, 0.035f);
    s.eye(0.68f, 0.19f, 0.035f, c.eye, -1);
    // The cut is wider and sits higher, so only the lower rim of the water is left, from about y =
    // 0.92 to 0.97 in the middle.
    s.flat(oval(0.5f, 0.9f, 0.48f, 0.07f) - oval(0.5f, 0.87f, 0.5f, 0.05f), c.second);
    // The waves come last, over the ends of the humps and the neck, which start 0.04 below the
    // waterline.
    for (float x : {0.12f, 0.36f, 0.62f, 0.88f}) {
        s.fill(oval(x, waterline + 0.05f, 0.12f, 0.04f), c.second);
    }
}

void medusa(Sketch& s, const Coat& c) {
    s.shadow(0.56f, 0.36f);
    // The snake body coils round under her.
    s.fill(
        tube(curve({0.5f, 0.56f}, {0.26f, 0.96f}, {0.96f, 0.98f}, {0.9f, 0.66f}, 14), 0.1f, 0.015f),
        c.body);
    s.flat(
        tube(curve({0.5f, 0.62f}, {0.3f, 0.92f}, {0.9f, 0.94f}, {0.88f, 0.7f}, 14), 0.03f, 0.006f),
        c.second);
    for (float side : {-1.0f, 1.0f}) {
        s.fill(limb({at(side, 0.07f), 0.42f}, {at(side, 0.18f), 0.52f}, {at(side, 0.26f), 0.44f},
                    0.028f, 0.022f),
               c.second);
    }
    s.fill(oval(0.5f, 0.48f, 0.09f, 0.12f), c.second);
    s.fill(tube({{0.42f, 0.44f}, {0.58f, 0.44f}}, 0.02f, 0.02f), c.accent);
    // Hair of snakes, each with its own little head.
    for (int k = 0; k < 7; ++k) {
        // Runs from -0.5 to 0.5, the 6 being one less than the number of snakes. The tips form an
        // arch: the first is at (0.19, 0.23), the middle one at (0.5, 0.1).
        const float t = static_cast<float>(k) / 6 - 0.5f;
        const std::array<float, 2> tip{0.5f + t * 0.62f, 0.1f + std::fabs(t) * 0.26f};
        s.fill(tube(curve({0.5f + t * 0.1f, 0.22f}, {0.5f + t * 0.3f, 0.1f},
                          {tip[0] - t * 0.1f, tip[1] + 0.08f}, tip),
                    0.02f, 0.016f),
               c.body);
        s.fill(disc(tip[0], tip[1], 0.024f), c.body);
    }
    // Follows the hair so that the face lies over the place where the snakes start.
    s.fill(oval(0.5f, 0.29f, 0.075f, 0.09f), c.second);
    s.glowingEye(0.47f, 0.28f, 0.015f, c.eye);
    s.glowingEye(0.53f, 0.28f, 0.015f, c.eye);
    s.flat(tube({{0.48f, 0.34f}, {0.52f, 0.34f}}, 0.006f, 0.006f), hex(0x8e1b3a));
}

void skyDragon(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.3f);
    for (const auto& [x, y] : Points{{0.2f, 0.86f}, {0.8f, 0.84f}}) {
        s.fill(disc(x, y, 0.07f) + disc(x + 0.08f, y + 0.02f, 0.05f) +
                   disc(x - 0.08f, y + 0.02f, 0.05f),
               hex(0xfdfdfd));
    }
    // One long body winding down in an S, with small clawed legs.
    const Points body = curve({0.4f, 0.3f}, {1.1f, 0.4f}, {-0.1f, 0.72f}, {0.86f, 0.7f}, 20);
    // These indices rely on the 20 steps above, placing the legs a quarter and 70% of the way
    // through the curve's parameter. A curve of fewer than 15 points would be read past its end.
    // The body is drawn afterwards to hide the hips.
    for (std::size_t k : {std::size_t{5}, std::size_t{14}}) {
        for (float dx : {-0.05f, 0.05f}) {
            s.fill(tube({body[k], {body[k][0] + dx, body[k][1] + 0.11f}}, 0.022f, 0.016f), c.body);
        }
    }
    s.fill(tube(body, 0.085f, 0.02f), c.body);
    s.flat(tube(body, 0.03f, 0.008f), c.second);
    for (std::size_t k = 2; k < body.size(); k += 3) {
        s.flat(poly(starPoints(body[k][0], body[k][1] - 0.075f, 0.03f, 0.01f, 3)), c.accent);
    }
    s.fill(poly({{0.86f, 0.7f}, {0.98f, 0.6f}, {0.94f, 0.72f}, {0.98f, 0.82f}}), c.accent);
    // The head, with antlers and long whiskers.
    for (float side : {-1.0f, 1.0f}) {
        // The shift of 0.1 to the left brings the antlers over the head, which sits near x = 0.38
        // and not in the middle.
        s.fill(tube({{at(side, 0.12f) - 0.1f, 0.16f}, {at(side, 0.18f) - 0.1f, 0.04f}}, 0.014f,
                    0.008f) +
                   tube({{at(side, 0.15f) - 0.1f, 0.1f}, {at(side, 0.24f) - 0.1f, 0.08f}}, 0.01f,
                        0.006f),
               c.accent);
    }
    // Drawn before the head, whose jaw then covers the whisker's root at (0.3, 0.28).
    s.fill(tube(curve({0.3f, 0.28f}, {0.2f, 0.34f}, {0.06f, 0.3f}, {0.04f, 0.4f}), 0.006f, 0.004f),
           c.accent);
    s.fill(oval(0.38f, 0.22f, 0.1f, 0.08f) +
               poly({{0.34f, 0.18f}, {0.2f, 0.22f}, {0.2f, 0.3f}, {0.36f, 0.3f}}),
           c.body);
    s.fangs(0.22f, 0.32f, 0.3f, 3, 0.025f);
    s.eye(0.38f, 0.2f, 0.035f, c.eye, -1);
    s.fill(disc(0.14f, 0.5f, 0.05f), hex(0xfff8e1));
    s.shine(0.13f, 0.48f, 0.02f, 0.015f);
}

}  // namespace slime::sprites::bosses
