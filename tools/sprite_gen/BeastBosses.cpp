/*
 * Draws side-on and squatting beasts by painting simple shapes from back to front on a Sketch.
 * Later shapes cover earlier ones, so the order of the calls decides what is in front: far limbs,
 * wings and tails come first, then the body, then heads and faces. Coordinates are fractions of
 * the picture, the feet stand near y = 0.89, and the Coat supplies the colours that vary between
 * creatures. The helpers legs and dogHead take positions, so a body can be joined to them where it
 * needs.
 */
#include "BeastBosses.h"

#include "Anatomy.h"

namespace slime::sprites::bosses {
namespace {

// Two pairs of legs under a body seen side on: the far pair darker, behind.
void legs(Sketch& s, Rgba color, float front, float back, float hip, float r) {
    // The far pair has to be painted first so that the near pair covers it. It is shifted inward
    // from both ends: with front 0.34 and back 0.7, the far legs stand at 0.40 and 0.64.
    for (float far : {1.0f, 0.0f}) {
        const Rgba tone = far > 0 ? shade(color, 0.75f) : color;
        const float shift = far * 0.06f;
        s.fill(limb({front + shift, hip}, {front + shift - 0.02f, hip + 0.14f},
                    {front + shift, 0.89f}, r, r * 0.8f),
               tone);
        s.fill(limb({back - shift, hip}, {back - shift + 0.04f, hip + 0.13f},
                    {back - shift - 0.01f, 0.89f}, r * 1.1f, r * 0.8f),
               tone);
    }
}

// A dog's head facing left: skull, long muzzle, pointed ears, an angry eye and fangs.
void dogHead(Sketch& s, const Coat& c, float x, float y, float size) {
    // Every offset below is multiplied by k, so the head grows or shrinks about (x, y).
    const float k = size;
    s.fill(poly({{x - 0.02f * k, y - 0.06f * k},
                 {x + 0.02f * k, y - 0.2f * k},
                 {x + 0.08f * k, y - 0.05f * k}}),
           shade(c.body, 0.8f));
    s.fill(oval(x + 0.03f * k, y, 0.12f * k, 0.1f * k) + poly({{x - 0.02f * k, y - 0.04f * k},
                                                               {x - 0.2f * k, y + 0.03f * k},
                                                               {x - 0.19f * k, y + 0.09f * k},
                                                               {x - 0.01f * k, y + 0.1f * k}}),
           c.body);
    // The near ear goes on after the skull, while the far one went on before it, so only the far
    // ear's base is hidden.
    s.fill(poly({{x + 0.04f * k, y - 0.06f * k},
                 {x + 0.1f * k, y - 0.22f * k},
                 {x + 0.14f * k, y - 0.03f * k}}),
           c.body);
    s.flat(disc(x - 0.195f * k, y + 0.045f * k, 0.028f * k), hex(0x1a1a1a));
    s.fangs(x - 0.17f * k, x - 0.06f * k, y + 0.095f * k, 3, 0.04f * k);
    s.eye(x + 0.0f, y - 0.01f * k, 0.035f * k, c.eye, -1);
}

}  // namespace

void wolf(Sketch& s, const Coat& c) {
    s.shadow(0.52f, 0.4f);
    s.fill(tube(curve({0.76f, 0.52f}, {0.9f, 0.5f}, {0.96f, 0.36f}, {0.9f, 0.2f}), 0.05f, 0.03f),
           c.body);
    // Legs come before the body so that the body hides their upper ends.
    legs(s, c.body, 0.34f, 0.7f, 0.6f, 0.04f);
    s.fill(oval(0.54f, 0.55f, 0.26f, 0.13f), c.body);
    s.flat(oval(0.56f, 0.62f, 0.18f, 0.05f), c.second);
    s.fill(oval(0.34f, 0.52f, 0.1f, 0.13f), c.second);
    s.shine(0.55f, 0.46f, 0.1f, 0.03f);
    // The head is painted last, over the chest patch, which bridges it and the body.
    dogHead(s, c, 0.27f, 0.36f, 1.0f);
}

void frog(Sketch& s, const Coat& c) {
    // The ground patch goes down before the shadow, so the shadow falls on it.
    s.flat(oval(0.5f, 0.9f, 0.46f, 0.06f), withAlpha(c.accent, 0.8f));
    s.shadow(0.5f, 0.4f);
    for (float side : {-1.0f, 1.0f}) {
        s.fill(oval(at(side, 0.3f), 0.78f, 0.14f, 0.1f), c.body);
        // The webbed foot is written once as offsets from the middle; onSide puts its toes at x =
        // 0.98 on the right and 0.02 on the left.
        s.fill(poly(onSide(
                   side,
                   {{0.34f, 0.86f}, {0.47f, 0.9f}, {0.44f, 0.84f}, {0.48f, 0.8f}, {0.36f, 0.8f}})),
               shade(c.body, 0.85f));
    }
    s.fill(oval(0.5f, 0.64f, 0.33f, 0.22f), c.body);
    s.flat(oval(0.5f, 0.74f, 0.22f, 0.12f), c.second);
    for (float side : {-1.0f, 1.0f}) {
        s.fill(limb({at(side, 0.16f), 0.74f}, {at(side, 0.2f), 0.82f}, {at(side, 0.17f), 0.89f},
                    0.035f, 0.03f),
               c.body);
        // The bulge has radius 0.11 and the eye on it 0.075, which leaves a rim of skin of 0.035
        // all round. Both come after the body so that they stand out above its edge.
        s.fill(disc(at(side, 0.18f), 0.42f, 0.11f), c.body);
        s.eye(at(side, 0.18f), 0.42f, 0.075f, c.eye, side > 0 ? -1.0f : 1.0f);
    }
    for (const auto& [x, y] :
         Points{{0.36f, 0.56f}, {0.62f, 0.54f}, {0.7f, 0.66f}, {0.3f, 0.68f}}) {
        s.flat(disc(x, y, 0.025f), shade(c.body, 0.7f));
    }
    s.fill(tube(curve({0.3f, 0.6f}, {0.4f, 0.67f}, {0.6f, 0.67f}, {0.7f, 0.6f}), 0.01f, 0.01f),
           hex(0x3a1010));
    s.shine(0.42f, 0.5f, 0.08f, 0.03f);
}

void scorpion(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.44f);
    // The tail rises from behind the body and curls over it, its sting pointing down.
    const Points tail = curve({0.5f, 0.64f}, {0.7f, 0.3f}, {0.6f, 0.0f}, {0.34f, 0.12f}, 9);
    // The sting is painted before the tail, so the tail's last segments cover its root.
    s.fill(poly({{0.3f, 0.09f}, {0.39f, 0.14f}, {0.33f, 0.2f}, {0.3f, 0.31f}, {0.27f, 0.2f}}),
           c.accent);
    // Counting down paints the far end first, and each segment overlaps the one after it in the
    // list. The test runs before the decrement, so the unsigned index stops at 0 without wrapping
    // round. The radius shrinks by 0.003 per segment and would reach zero near k = 21, which
    // limits how finely the tail can be divided.
    for (std::size_t k = tail.size(); k-- > 0;) {
        s.fill(disc(tail[k][0], tail[k][1], 0.062f - 0.003f * static_cast<float>(k)), c.body);
    }
    for (float side : {-1.0f, 1.0f}) {
        for (int k = 0; k < 4; ++k) {
            // Each further leg starts, bends and lands farther out than the one before, with its
            // foot a little higher.
            const float spread = 0.055f * static_cast<float>(k);
            s.fill(limb({at(side, 0.08f + spread * 0.6f), 0.72f},
                        {at(side, 0.24f + spread * 1.2f), 0.6f + spread * 0.6f},
                        {at(side, 0.3f + spread * 1.6f), 0.88f - spread * 0.3f}, 0.018f, 0.012f),
                   shade(c.body, 0.8f));
        }
        s.fill(limb({at(side, 0.12f), 0.68f}, {at(side, 0.3f), 0.6f}, {at(side, 0.34f), 0.46f},
                    0.035f, 0.03f),
               c.body);
        // Cutting a wedge out of the oval makes the pincer. The wedge's top at y = 0.28 lies above
        // the oval's edge at 0.31, so the gap is open rather than a hole.
        s.fill(oval(at(side, 0.36f), 0.38f, 0.08f, 0.07f) -
                   poly(onSide(side, {{0.36f, 0.4f}, {0.3f, 0.28f}, {0.42f, 0.28f}})),
               c.body);
    }
    s.fill(oval(0.5f, 0.7f, 0.17f, 0.1f), c.body);
    for (float y : {0.66f, 0.72f}) {
        s.flat(tube({{0.38f, y}, {0.62f, y}}, 0.006f, 0.006f), shade(c.body, 0.6f));
    }
    s.shine(0.44f, 0.64f, 0.06f, 0.025f);
    // The king's crown.
    s.fill(poly({{0.43f, 0.62f},
                 {0.43f, 0.54f},
                 {0.465f, 0.58f},
                 {0.5f, 0.52f},
                 {0.535f, 0.58f},
                 {0.57f, 0.54f},
                 {0.57f, 0.62f}}),
           hex(0xffd54a));
    s.eye(0.45f, 0.71f, 0.03f, c.eye, 1);
    s.eye(0.55f, 0.71f, 0.03f, c.eye, -1);
}

void griffin(Sketch& s, const Coat& c) {
    s.shadow(0.52f, 0.4f);
    // The far wing is painted before the body, in a darker shade; the near one comes after it.
    s.fill(featherWing(1, {0.62f, 0.44f}, 0.32f, 0.42f), shade(c.second, 0.65f));
    s.fill(
        tube(curve({0.76f, 0.58f}, {0.9f, 0.62f}, {0.92f, 0.78f}, {0.96f, 0.86f}), 0.02f, 0.015f),
        c.second);
    s.fill(oval(0.95f, 0.86f, 0.035f, 0.045f), shade(c.second, 0.7f));
    legs(s, c.second, 0.36f, 0.7f, 0.6f, 0.04f);
    s.fill(oval(0.55f, 0.56f, 0.24f, 0.13f), c.second);
    s.fill(featherWing(1, {0.52f, 0.46f}, 0.34f, 0.44f), shade(c.second, 0.85f));
    // The shoulder, span and rise must equal those of the near wing above, or the quills no longer
    // meet its feather tips.
    s.flat(featherLines(1, {0.52f, 0.46f}, 0.34f, 0.44f), c.body);
    s.fill(oval(0.32f, 0.44f, 0.11f, 0.14f), c.body);
    s.fill(disc(0.27f, 0.3f, 0.1f), c.body);
    // The beak comes after the head and overlaps its left edge, so no gap shows between them.
    s.fill(poly({{0.2f, 0.26f}, {0.06f, 0.32f}, {0.08f, 0.38f}, {0.12f, 0.34f}, {0.2f, 0.36f}}),
           c.accent);
    s.eye(0.25f, 0.28f, 0.035f, c.eye, -1);
    s.shine(0.3f, 0.22f, 0.04f, 0.02f);
}

void chimera(Sketch& s, const Coat& c) {
    s.shadow(0.52f, 0.4f);
    // The snake tail.
    s.fill(
        tube(curve({0.76f, 0.56f}, {0.96f, 0.56f}, {0.96f, 0.3f}, {0.86f, 0.24f}), 0.03f, 0.025f),
        hex(0x558b2f));
    s.fill(oval(0.84f, 0.22f, 0.05f, 0.035f), hex(0x558b2f));
    s.eye(0.83f, 0.21f, 0.015f, hex(0xffeb3b), 0);
    legs(s, c.body, 0.36f, 0.7f, 0.6f, 0.045f);
    s.fill(oval(0.55f, 0.56f, 0.24f, 0.14f), c.body);
    // The goat's head on its neck, from the middle of the back, horns swept back.
    s.fill(tube({{0.6f, 0.48f}, {0.6f, 0.36f}}, 0.045f, 0.04f), c.second);
    // The horn goes on before the goat's head, which hides its root.
    s.fill(horn({0.62f, 0.26f}, {0.78f, 0.2f}, 0.5f, 0.022f), c.accent);
    s.fill(oval(0.6f, 0.3f, 0.07f, 0.06f) +
               poly({{0.56f, 0.28f}, {0.48f, 0.33f}, {0.52f, 0.38f}, {0.6f, 0.36f}}),
           c.second);
    s.fill(poly({{0.51f, 0.36f}, {0.54f, 0.44f}, {0.56f, 0.36f}}), c.second);
    s.eye(0.58f, 0.29f, 0.02f, c.eye, -1);
    // The lion's mane and head.
    s.fill(poly(starPoints(0.29f, 0.42f, 0.16f, 0.11f, 11)), c.accent);
    // The face is 0.02 off the mane's centre with radius 0.08, so it reaches 0.10, just inside the
    // mane's inner radius of 0.11, and the mane shows all round.
    s.fill(disc(0.27f, 0.42f, 0.08f), c.body);
    s.eye(0.25f, 0.4f, 0.03f, c.eye, -1);
    s.fangs(0.2f, 0.28f, 0.47f, 3, 0.03f);
}

void hellhound(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.42f);
    // These flames are painted behind the body; their tips at y = 0.38 rise above its back at
    // 0.47.
    for (float x : {0.2f, 0.5f, 0.8f}) {
        s.fill(flame(x, 0.6f, 0.1f, 0.22f), withAlpha(c.accent, 0.9f));
    }
    s.fill(oval(0.5f, 0.62f, 0.26f, 0.15f), c.body);
    for (float x : {0.32f, 0.44f, 0.56f, 0.68f}) {
        // Feet lean away from the middle: a leg at 0.32 ends at 0.284. The flame below repeats the
        // same expression and has to change with it to stay on the paw.
        s.fill(tube({{x, 0.66f}, {x + (x - 0.5f) * 0.2f, 0.89f}}, 0.04f, 0.035f), c.body);
        s.fill(flame(x + (x - 0.5f) * 0.2f, 0.93f, 0.035f, 0.08f), c.accent);
    }
    // Three heads: the middle one highest, the other two turned outward.
    for (const auto& [x, y] : Points{{0.2f, 0.38f}, {0.8f, 0.38f}, {0.5f, 0.3f}}) {
        // The neck starts at half the head's distance from the middle, so a head at 0.2 grows from
        // 0.35 and the central one rises straight. The central head is last in the list and so
        // lies over the other two necks.
        s.fill(tube({{0.5f + (x - 0.5f) * 0.5f, 0.56f}, {x, y}}, 0.06f, 0.05f), c.body);
        s.fill(horn({x - 0.06f, y - 0.05f}, {x - 0.1f, y - 0.18f}, 0.1f, 0.025f), c.body);
        s.fill(horn({x + 0.06f, y - 0.05f}, {x + 0.1f, y - 0.18f}, -0.1f, 0.025f), c.body);
        s.fill(disc(x, y, 0.085f), c.body);
        s.fill(oval(x, y + 0.06f, 0.05f, 0.04f), c.second);
        s.flat(disc(x, y + 0.04f, 0.015f), hex(0x120808));
        s.fangs(x - 0.035f, x + 0.035f, y + 0.085f, 2, 0.03f);
        s.glowingEye(x - 0.035f, y - 0.02f, 0.018f, c.eye);
        s.glowingEye(x + 0.035f, y - 0.02f, 0.018f, c.eye);
    }
    // The collar follows the loop so that it crosses the necks instead of being hidden by them.
    s.fill(tube({{0.32f, 0.52f}, {0.5f, 0.55f}, {0.68f, 0.52f}}, 0.018f, 0.018f), c.accent);
}

}  // namespace slime::sprites::bosses
