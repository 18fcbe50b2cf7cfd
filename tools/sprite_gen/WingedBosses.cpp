/*
 * Paints six winged creatures, each with one function that takes its colours from a Coat and keeps
 * nothing between calls. Positions run from 0 to 1, with x centred on 0.5 and y growing downward.
 * Every function starts with the shadow and works from back to front, so later parts hide the
 * roots of earlier ones and the order of calls is part of the picture. Creatures facing the viewer
 * repeat paired parts for side -1 and 1; the dragon, seen from the side, is placed point by point.
 * The bat and the demon share one wing helper, the two birds one head helper.
 */
#include "WingedBosses.h"

#include "Anatomy.h"

namespace slime::sprites::bosses {
namespace {

// Takes the right shoulder as a plain position and mirrors it: the bat's x of 0.56 less 0.5 leaves
// 0.06, the distance from the middle that at() applies to each side. Call it before drawing the
// body, which has to cover both shoulders.
void membraneWings(Sketch& s, const Coat& c, std::array<float, 2> shoulder, float span,
                   float rise) {
    for (float side : {-1.0f, 1.0f}) {
        const std::array<float, 2> from{at(side, shoulder[0] - 0.5f), shoulder[1]};
        s.fill(batWing(side, from, span, rise), c.second);
        // The fingers get the same shoulder, span and rise as the membrane just filled, so that
        // they lie on it; change both calls together.
        s.flat(wingFingers(side, from, span, rise), shade(c.body, 0.7f));
    }
}

// A bird's head facing the viewer: a crest, a hooked beak and two eyes.
void birdHead(Sketch& s, const Coat& c, float y, float r) {
    // Every offset is a multiple of r, so the head scales as one piece around x 0.5. The crest
    // goes first because the disc must hide its roots. For the thunderbird, y 0.32 and r 0.085 put
    // the crest's tips at 0.32 - 0.17 = 0.15.
    for (float side : {-1.0f, 0.0f, 1.0f}) {
        s.fill(tube({{0.5f + side * r * 0.3f, y - r * 0.5f},
                     {0.5f + side * r * 1.0f, y - r * 1.6f},
                     {0.5f + side * r * 1.6f, y - r * 2.0f}},
                    r * 0.28f, r * 0.08f),
               c.accent);
    }
    s.fill(disc(0.5f, y, r), c.body);
    // The beak's tip at y + 1.1 r reaches just past the disc's lower edge at y + r, so it breaks
    // the outline of the head.
    s.fill(poly({{0.5f - r * 0.35f, y + r * 0.2f},
                 {0.5f + r * 0.35f, y + r * 0.2f},
                 {0.5f, y + r * 1.1f}}),
           hex(0xffc107));
    s.eye(0.5f - r * 0.45f, y - r * 0.15f, r * 0.3f, c.eye, 1);
    s.eye(0.5f + r * 0.45f, y - r * 0.15f, r * 0.3f, c.eye, -1);
}

}  // namespace

void bat(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.16f);
    membraneWings(s, c, {0.56f, 0.5f}, 0.44f, 0.42f);
    for (float side : {-1.0f, 1.0f}) {
        // Ears and feet start inside the body oval that is filled after this loop: the feet begin
        // at 0.66, while the body reaches down to 0.52 + 0.16 = 0.68. Shrinking the body would
        // leave them detached.
        s.fill(poly(onSide(side, {{0.03f, 0.38f}, {0.15f, 0.16f}, {0.13f, 0.42f}})), c.body);
        s.flat(poly(onSide(side, {{0.07f, 0.37f}, {0.135f, 0.24f}, {0.11f, 0.39f}})),
               hex(0xf4a0b0));
        s.fill(tube({{at(side, 0.04f), 0.66f}, {at(side, 0.06f), 0.74f}}, 0.015f, 0.01f), c.body);
    }
    s.fill(oval(0.5f, 0.52f, 0.13f, 0.16f), c.body);
    s.flat(oval(0.5f, 0.58f, 0.08f, 0.09f), shade(c.body, 1.3f));
    s.shine(0.45f, 0.42f, 0.04f, 0.02f);
    s.eye(0.45f, 0.47f, 0.035f, c.eye, 1);
    s.eye(0.55f, 0.47f, 0.035f, c.eye, -1);
    s.fangs(0.46f, 0.54f, 0.55f, 2, 0.035f);
}

void gargoyle(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.34f);
    s.fill(poly({{0.24f, 0.8f}, {0.76f, 0.8f}, {0.8f, 0.92f}, {0.2f, 0.92f}}), c.second);
    for (float side : {-1.0f, 1.0f}) {
        // The wings are darker than the body so that the same stone colour reads as lying behind
        // it.
        s.fill(poly(onSide(side, {{0.08f, 0.5f},
                                  {0.36f, 0.06f},
                                  {0.32f, 0.24f},
                                  {0.44f, 0.28f},
                                  {0.34f, 0.4f},
                                  {0.42f, 0.46f},
                                  {0.22f, 0.62f}})),
               shade(c.body, 0.8f));
    }
    s.fill(oval(0.5f, 0.6f, 0.17f, 0.16f), c.body);
    for (float side : {-1.0f, 1.0f}) {
        // The haunches sit exactly on the plinth: centre 0.72 plus radius 0.08 gives 0.8, the
        // plinth's top edge. Move the two together.
        s.fill(oval(at(side, 0.15f), 0.72f, 0.08f, 0.08f), c.body);
        s.fill(tube({{at(side, 0.07f), 0.56f}, {at(side, 0.05f), 0.78f}}, 0.03f, 0.025f), c.body);
        // The bend is multiplied by side as well as the position; otherwise both horns would curve
        // the same way instead of mirroring.
        s.fill(horn({at(side, 0.07f), 0.34f}, {at(side, 0.16f), 0.2f}, side * 0.25f, 0.025f),
               c.accent);
    }
    s.fill(oval(0.5f, 0.4f, 0.11f, 0.09f), c.body);
    s.fill(oval(0.5f, 0.46f, 0.065f, 0.045f), shade(c.body, 0.9f));
    s.fangs(0.46f, 0.54f, 0.49f, 2, 0.03f);
    s.glowingEye(0.46f, 0.38f, 0.018f, c.eye);
    s.glowingEye(0.54f, 0.38f, 0.018f, c.eye);
    s.flat(tube({{0.44f, 0.56f}, {0.48f, 0.62f}, {0.45f, 0.68f}}, 0.004f, 0.004f),
           shade(c.body, 0.5f));
    s.shine(0.43f, 0.52f, 0.05f, 0.025f);
}

void thunderbird(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.2f);
    for (float side : {-1.0f, 1.0f}) {
        s.fill(featherWing(side, {at(side, 0.08f), 0.48f}, 0.42f, 0.44f), c.body);
        s.fill(poly(onSide(side, {{0.3f, 0.05f},
                                  {0.24f, 0.16f},
                                  {0.29f, 0.16f},
                                  {0.22f, 0.3f},
                                  {0.34f, 0.13f},
                                  {0.29f, 0.13f}})),
               c.accent);
    }
    // A tail of three zigzag feathers, like the bolts it throws.
    for (float side : {-1.0f, 0.0f, 1.0f}) {
        const float x = at(side, 0.07f);
        // Only the lean is multiplied by side, so the middle feather hangs straight and the outer
        // ones splay. The lowest points fall at x 0.33, 0.48 and 0.63, evenly spaced. The body,
        // filled next, reaches 0.71 and covers the roots at 0.64.
        s.fill(poly({{x - 0.03f, 0.64f},
                     {x + side * 0.05f - 0.04f, 0.76f},
                     {x + side * 0.02f, 0.76f},
                     {x + side * 0.08f - 0.02f, 0.9f},
                     {x + side * 0.05f + 0.04f, 0.74f},
                     {x + side * 0.02f + 0.01f, 0.74f},
                     {x + 0.03f, 0.64f}}),
               c.accent);
    }
    s.fill(oval(0.5f, 0.54f, 0.12f, 0.17f), c.body);
    s.flat(oval(0.5f, 0.6f, 0.07f, 0.1f), c.second);
    birdHead(s, c, 0.32f, 0.085f);
}

void phoenix(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.2f);
    // Three long plumes of flame falling to the ground.
    for (float side : {-1.0f, 0.0f, 1.0f}) {
        // With side 0 the curve's points all share the middle x, so the centre plume drops
        // straight while the others sweep outward. All three start at 0.6, behind the body.
        s.fill(tube(curve({0.5f, 0.6f}, {at(side, 0.04f), 0.75f}, {at(side, 0.3f), 0.8f},
                          {at(side, 0.36f), 0.92f}),
                    0.045f, 0.015f),
               c.accent);
    }
    for (float side : {-1.0f, 1.0f}) {
        // Wings spread wide, their tips turned up and burning.
        s.fill(poly(onSide(side, {{0.06f, 0.42f},
                                  {0.3f, 0.34f},
                                  {0.42f, 0.2f},
                                  {0.48f, 0.06f},
                                  {0.47f, 0.22f},
                                  {0.49f, 0.3f},
                                  {0.44f, 0.4f},
                                  {0.46f, 0.48f},
                                  {0.36f, 0.52f},
                                  {0.34f, 0.6f},
                                  {0.22f, 0.58f},
                                  {0.08f, 0.58f}})),
               c.body);
        // Slightly transparent, so the wing still shows through the fire.
        s.flat(flame(at(side, 0.42f), 0.36f, 0.04f, 0.24f), withAlpha(c.second, 0.85f));
    }
    s.fill(oval(0.5f, 0.52f, 0.1f, 0.15f), c.body);
    s.flat(oval(0.5f, 0.56f, 0.06f, 0.09f), c.second);
    birdHead(s, c, 0.3f, 0.08f);
}

// Seen from the side and facing left, so nothing is mirrored: the far wing comes first, smaller
// and darker, and the near wing last, over the body.
void frostDragon(Sketch& s, const Coat& c) {
    s.shadow(0.54f, 0.4f);
    s.fill(batWing(1, {0.62f, 0.5f}, 0.34f, 0.42f), shade(c.second, 0.75f));
    s.fill(tube(curve({0.7f, 0.64f}, {0.92f, 0.66f}, {0.96f, 0.86f}, {0.78f, 0.9f}), 0.06f, 0.012f),
           c.body);
    s.fill(poly({{0.8f, 0.86f}, {0.7f, 0.84f}, {0.74f, 0.94f}}), c.accent);
    // The far pair has to be drawn first so that the near pair overlaps it. The far value doubles
    // as the shift: the front legs start at x 0.46 and then 0.4, the hind legs at 0.6 and then
    // 0.66, which keeps the far legs between the near ones.
    for (float far : {1.0f, 0.0f}) {
        const Rgba tone = far > 0 ? shade(c.body, 0.75f) : c.body;
        s.fill(tube({{0.4f + far * 0.06f, 0.62f}, {0.38f + far * 0.06f, 0.89f}}, 0.045f, 0.035f),
               tone);
        s.fill(tube({{0.66f - far * 0.06f, 0.62f},
                     {0.7f - far * 0.06f, 0.76f},
                     {0.66f - far * 0.06f, 0.89f}},
                    0.055f, 0.035f),
               tone);
    }
    s.fill(oval(0.55f, 0.6f, 0.2f, 0.13f), c.body);
    s.flat(oval(0.52f, 0.67f, 0.15f, 0.05f), c.second);
    // The long neck up to a horned head facing left.
    const Points neck = curve({0.44f, 0.56f}, {0.32f, 0.5f}, {0.36f, 0.32f}, {0.26f, 0.26f});
    s.fill(tube(neck, 0.07f, 0.05f), c.body);
    // Spikes follow the points of the neck curve, so they move with it. Starting at 1 skips the
    // point buried in the body, and the step of 2 leaves gaps between spikes.
    for (std::size_t k = 1; k < neck.size(); k += 2) {
        s.fill(poly({{neck[k][0] + 0.03f, neck[k][1] - 0.05f},
                     {neck[k][0] + 0.09f, neck[k][1] - 0.08f},
                     {neck[k][0] + 0.06f, neck[k][1] - 0.01f}}),
               c.accent);
    }
    s.fill(horn({0.28f, 0.2f}, {0.42f, 0.08f}, 0.1f, 0.022f), c.accent);
    // Skull and snout are joined and filled in one call, so they read as one shape, and they cover
    // the root of the horn drawn before.
    s.fill(oval(0.24f, 0.24f, 0.09f, 0.06f) +
               poly({{0.2f, 0.2f}, {0.04f, 0.25f}, {0.05f, 0.3f}, {0.22f, 0.3f}}),
           c.body);
    s.fangs(0.07f, 0.17f, 0.3f, 3, 0.03f);
    s.eye(0.24f, 0.22f, 0.03f, c.eye, -1);
    s.shine(0.5f, 0.55f, 0.08f, 0.025f);
    s.fill(batWing(1, {0.52f, 0.52f}, 0.4f, 0.48f), c.second);
    s.flat(wingFingers(1, {0.52f, 0.52f}, 0.4f, 0.48f), shade(c.body, 0.8f));
}

// The whip starts at (0.74, 0.56), exactly where the right arm ends, and is drawn before the arms
// so that the fist closes over it. Moving the hand means moving the whip's first point too.
void flameDemon(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.36f);
    membraneWings(s, c, {0.58f, 0.36f}, 0.42f, 0.3f);
    // A whip of fire from the right fist, sweeping to the ground.
    s.fill(tube(curve({0.74f, 0.56f}, {0.96f, 0.7f}, {0.6f, 0.96f}, {0.92f, 0.9f}, 14), 0.018f,
                0.006f),
           c.accent);
    for (float side : {-1.0f, 1.0f}) {
        s.fill(limb({at(side, 0.1f), 0.64f}, {at(side, 0.16f), 0.76f}, {at(side, 0.12f), 0.88f},
                    0.06f, 0.045f),
               c.body);
        s.fill(flame(at(side, 0.12f), 0.93f, 0.07f, 0.12f), c.accent);
        s.fill(limb({at(side, 0.16f), 0.36f}, {at(side, 0.25f), 0.46f}, {at(side, 0.24f), 0.56f},
                    0.055f, 0.045f),
               c.body);
        s.fill(horn({at(side, 0.06f), 0.2f}, {at(side, 0.2f), 0.04f}, side * -0.3f, 0.035f),
               c.accent);
    }
    s.fill(poly({{0.32f, 0.32f}, {0.68f, 0.32f}, {0.62f, 0.68f}, {0.38f, 0.68f}}), c.body);
    s.flat(poly({{0.42f, 0.5f}, {0.58f, 0.5f}, {0.56f, 0.66f}, {0.44f, 0.66f}}),
           shade(c.body, 0.8f));
    // The burning hair goes over the horns and under the head, which then hides the roots of both.
    s.fill(flame(0.5f, 0.22f, 0.13f, 0.2f), c.accent);
    s.fill(oval(0.5f, 0.25f, 0.1f, 0.09f), c.body);
    s.glowingEye(0.46f, 0.24f, 0.02f, c.eye);
    s.glowingEye(0.54f, 0.24f, 0.02f, c.eye);
    s.fangs(0.45f, 0.55f, 0.29f, 3, 0.03f);
    s.shine(0.42f, 0.4f, 0.05f, 0.025f);
}

}  // namespace slime::sprites::bosses
