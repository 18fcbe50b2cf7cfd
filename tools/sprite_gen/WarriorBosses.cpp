/*
 * Draws standing bosses, one function for each, from hand-placed parts in fractions of the
 * picture's side with y growing downward. Each starts with the ground shadow and then works from
 * back to front, so the order of the calls decides what hides what: joints vanish under the part
 * drawn after them, and a hand drawn after a weapon seems to grip it. Mirrored parts are drawn in
 * loops over side = -1 and 1, with x given as a distance from the middle. The functions share no
 * state except the sketch they draw on.
 */
#include "WarriorBosses.h"

#include "Anatomy.h"

namespace slime::sprites::bosses {
namespace {

// Two legs from the hips (apart by `spread` from the middle) to boots on the ground.
void standingLegs(Sketch& s, Rgba leg, Rgba boot, float hip, float spread, float r) {
    // The ankle stands 0.02 further out than the hip and the boot 0.02 beyond that, so the feet
    // turn outward. For a spread of 0.07 the hip, ankle and boot lie 0.07, 0.09 and 0.11 from the
    // middle. The boot comes second to cover the end of the leg.
    for (float side : {-1.0f, 1.0f}) {
        s.fill(tube({{at(side, spread), hip}, {at(side, spread + 0.02f), 0.86f}}, r, r * 0.85f),
               leg);
        s.fill(oval(at(side, spread + 0.04f), 0.88f, r * 1.3f, r * 0.6f), boot);
    }
}

}  // namespace

void goblin(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.26f);
    for (float x : {0.2f, 0.8f}) {
        s.fill(poly({{x - 0.06f, 0.92f},
                     {x - 0.04f, 0.8f},
                     {x, 0.88f},
                     {x + 0.03f, 0.78f},
                     {x + 0.06f, 0.92f}}),
               hex(0x558b2f));
    }
    // The legs come before the tunic, which hides the hips: they start at y = 0.7 and the tunic
    // reaches down to 0.77.
    standingLegs(s, c.body, c.second, 0.7f, 0.07f, 0.035f);
    s.fill(limb({0.38f, 0.58f}, {0.3f, 0.66f}, {0.28f, 0.74f}, 0.03f, 0.028f), c.body);
    s.fill(poly({{0.74f, 0.46f}, {0.8f, 0.18f}, {0.84f, 0.2f}, {0.78f, 0.47f}}), c.accent);
    s.fill(tube({{0.7f, 0.48f}, {0.82f, 0.5f}}, 0.012f, 0.012f), c.second);
    s.fill(oval(0.5f, 0.64f, 0.15f, 0.13f), c.second);
    // The weapon arm is drawn after the blade and its guard. The hand ends at (0.76, 0.5), on the
    // middle of the guard, so it must move together with them.
    s.fill(limb({0.62f, 0.58f}, {0.72f, 0.6f}, {0.76f, 0.5f}, 0.03f, 0.028f), c.body);
    for (float side : {-1.0f, 1.0f}) {
        // The ears' inner corners lie 0.14 and 0.16 from the middle, within the head's half-width
        // of 0.19, so the head drawn next hides where they join.
        s.fill(poly(onSide(side, {{0.14f, 0.34f}, {0.45f, 0.2f}, {0.16f, 0.46f}})), c.body);
    }
    s.fill(oval(0.5f, 0.4f, 0.19f, 0.16f), c.body);
    s.shine(0.42f, 0.3f, 0.06f, 0.03f);
    s.eye(0.43f, 0.4f, 0.045f, c.eye, 1);
    s.eye(0.57f, 0.4f, 0.045f, c.eye, -1);
    s.fill(oval(0.5f, 0.46f, 0.03f, 0.022f), shade(c.body, 0.8f));
    s.flat(oval(0.5f, 0.51f, 0.07f, 0.022f), hex(0x3a1010));
    // The tips end at 0.495 + 0.022 = 0.517, above the mouth's lower edge at 0.532, so some dark
    // stays visible below the teeth.
    s.fangs(0.44f, 0.56f, 0.495f, 3, 0.022f);
}

void skeleton(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.28f);
    const Rgba bone = c.body;
    standingLegs(s, bone, bone, 0.62f, 0.065f, 0.026f);
    s.fill(oval(0.5f, 0.62f, 0.1f, 0.045f), bone);
    // The ribcage: the dark inside of the chest behind the ribs.
    s.fill(oval(0.5f, 0.46f, 0.11f, 0.1f), shade(bone, 0.45f));
    // The spine goes over the dark chest but under the ribs, which cross it in the loop below.
    s.fill(tube({{0.5f, 0.62f}, {0.5f, 0.34f}}, 0.02f, 0.02f), bone);
    for (float y : {0.39f, 0.45f, 0.51f}) {
        // The two inner points lie 0.03 lower than the ends, so each rib sags in the middle.
        s.fill(tube(curve({0.4f, y}, {0.44f, y + 0.03f}, {0.56f, y + 0.03f}, {0.6f, y}), 0.014f,
                    0.014f),
               bone);
    }
    // A round shield in the left hand, a sword raised in the right.
    s.fill(limb({0.4f, 0.37f}, {0.32f, 0.46f}, {0.28f, 0.52f}, 0.016f, 0.014f), bone);
    // The shield is drawn after its arm and hides the hand, which lies about 0.08 from its centre,
    // well within the radius of 0.16.
    s.fill(disc(0.23f, 0.58f, 0.16f), c.second);
    // Taking the smaller disc from the larger leaves a band 0.03 wide along the edge. It is flat
    // because the shield below already has its outline.
    s.flat(disc(0.23f, 0.58f, 0.16f) - disc(0.23f, 0.58f, 0.13f), c.accent);
    s.fill(disc(0.23f, 0.58f, 0.045f), c.accent);
    s.fill(
        poly({{0.755f, 0.26f}, {0.735f, 0.08f}, {0.76f, 0.02f}, {0.785f, 0.08f}, {0.765f, 0.26f}}),
        c.accent);
    s.fill(tube({{0.7f, 0.26f}, {0.82f, 0.26f}}, 0.014f, 0.014f), c.second);
    // Drawn after the sword, so that the hand at (0.76, 0.28) closes over the guard at y = 0.26.
    s.fill(limb({0.6f, 0.37f}, {0.7f, 0.36f}, {0.76f, 0.28f}, 0.016f, 0.014f), bone);
    s.fill(disc(0.5f, 0.22f, 0.11f), bone);
    // The jaw overlaps the lower part of the skull and comes after it, so its outline separates
    // the two.
    s.fill(oval(0.5f, 0.31f, 0.07f, 0.045f), bone);
    s.glowingEye(0.46f, 0.22f, 0.025f, c.eye);
    s.glowingEye(0.54f, 0.22f, 0.025f, c.eye);
    s.flat(poly({{0.5f, 0.25f}, {0.485f, 0.28f}, {0.515f, 0.28f}}), hex(0x2a2020));
    for (float x : {0.47f, 0.5f, 0.53f}) {
        s.flat(tube({{x, 0.3f}, {x, 0.33f}}, 0.003f, 0.003f), hex(0x6d6050));
    }
}

void orcChief(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.36f);
    standingLegs(s, c.body, hex(0x4e342e), 0.7f, 0.1f, 0.06f);
    // The cloth starts at 0.66, above the belly's lower edge at 0.72, so the belly drawn later
    // covers its top.
    s.fill(poly({{0.34f, 0.66f}, {0.66f, 0.66f}, {0.62f, 0.82f}, {0.38f, 0.82f}}), c.second);
    // The chief's great axe, held high.
    s.fill(tube({{0.84f, 0.62f}, {0.86f, 0.06f}}, 0.018f, 0.018f), hex(0x6d4c41));
    s.fill(poly({{0.86f, 0.1f}, {0.98f, 0.02f}, {0.99f, 0.3f}, {0.86f, 0.22f}}), c.accent);
    s.fill(limb({0.28f, 0.44f}, {0.18f, 0.56f}, {0.2f, 0.68f}, 0.065f, 0.055f), c.body);
    s.fill(oval(0.5f, 0.54f, 0.24f, 0.18f), c.body);
    s.flat(tube({{0.28f, 0.66f}, {0.72f, 0.66f}}, 0.02f, 0.02f), hex(0x4e342e));
    // At the hand's height of 0.34 the axe shaft is exactly at x = 0.85, where this arm ends.
    // Changing either the shaft or the arm loosens the grip.
    s.fill(limb({0.72f, 0.44f}, {0.82f, 0.46f}, {0.85f, 0.34f}, 0.065f, 0.055f), c.body);
    // The headdress of feathers.
    for (int k = -2; k <= 2; ++k) {
        // Feathers fan out because the tips spread more than the roots: for k = 2, dx is 0.12, the
        // root is at x = 0.56 and the tip at 0.692. The k * k term lowers the outer tips to 0.10
        // against 0.06 in the middle. The head drawn afterwards covers the roots.
        const float dx = static_cast<float>(k) * 0.06f;
        s.fill(tube({{0.5f + dx * 0.5f, 0.26f}, {0.5f + dx * 1.6f, 0.06f + 0.01f * k * k}}, 0.025f,
                    0.012f),
               k % 2 == 0 ? hex(0xe53935) : hex(0xfff3e0));
    }
    s.fill(oval(0.5f, 0.32f, 0.12f, 0.11f), c.body);
    s.shine(0.4f, 0.46f, 0.06f, 0.03f);
    s.eye(0.45f, 0.3f, 0.03f, c.eye, 1);
    s.eye(0.55f, 0.3f, 0.03f, c.eye, -1);
    for (float side : {-1.0f, 1.0f}) {
        // Tusks stand upward, base at 0.4 and tip at 0.33, so they are drawn by hand: fangs() is
        // made for teeth that hang down.
        s.fill(poly(onSide(side, {{0.045f, 0.4f}, {0.06f, 0.33f}, {0.075f, 0.4f}})), hex(0xfffbe6));
    }
}

void frostGiant(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.42f);
    standingLegs(s, c.body, c.second, 0.72f, 0.1f, 0.07f);
    // An ice club resting on the ground by the right hand.
    s.fill(tube({{0.86f, 0.9f}, {0.88f, 0.4f}}, 0.035f, 0.075f), c.accent);
    for (float y : {0.48f, 0.58f, 0.68f}) {
        // The spikes' bases sit near the club's right edge, which moves outward as the club widens
        // toward its top.
        s.fill(poly({{0.92f, y}, {0.99f, y - 0.04f}, {0.93f, y + 0.04f}}), c.accent);
    }
    s.fill(poly({{0.2f, 0.3f}, {0.8f, 0.3f}, {0.68f, 0.74f}, {0.32f, 0.74f}}), c.body);
    // The kilt covers both the torso's lower edge at 0.74 and the tops of the legs at 0.72.
    s.fill(poly({{0.3f, 0.62f}, {0.7f, 0.62f}, {0.72f, 0.78f}, {0.28f, 0.78f}}), c.second);
    s.fill(limb({0.22f, 0.34f}, {0.1f, 0.5f}, {0.2f, 0.62f}, 0.065f, 0.055f), c.body);
    s.fill(limb({0.78f, 0.34f}, {0.86f, 0.44f}, {0.86f, 0.54f}, 0.065f, 0.055f), c.body);
    for (float side : {-1.0f, 1.0f}) {
        for (float dx : {0.2f, 0.28f}) {
            // The shards stand on the shoulder line at y = 0.3, and come after the torso and arms
            // so that their bases stay visible.
            s.fill(
                poly(onSide(side, {{dx - 0.04f, 0.3f}, {dx + 0.02f, 0.14f}, {dx + 0.04f, 0.3f}})),
                c.accent);
        }
    }
    s.fill(oval(0.5f, 0.2f, 0.1f, 0.1f), c.body);
    // Three points of beard, the middle one longest. Its top at 0.22 crosses the face, so the
    // eyes, which reach down to 0.18 + 0.03 = 0.21, have to stay above it.
    s.fill(poly({{0.39f, 0.22f},
                 {0.61f, 0.22f},
                 {0.58f, 0.38f},
                 {0.55f, 0.3f},
                 {0.5f, 0.44f},
                 {0.45f, 0.3f},
                 {0.42f, 0.38f}}),
           hex(0xf4fbff));
    s.eye(0.46f, 0.18f, 0.03f, c.eye, 1);
    s.eye(0.54f, 0.18f, 0.03f, c.eye, -1);
    s.shine(0.34f, 0.38f, 0.07f, 0.03f);
}

void lavaGolem(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.44f);
    // The legs and arms go first, since the torso has to cover their inner ends: the legs start at
    // 0.68 and the torso ends at 0.72.
    for (float side : {-1.0f, 1.0f}) {
        s.fill(poly(onSide(side, {{0.06f, 0.68f}, {0.22f, 0.68f}, {0.24f, 0.9f}, {0.04f, 0.9f}})),
               c.body);
        // Arms hang long, their boulder fists near the ground.
        s.fill(poly(onSide(side, {{0.26f, 0.3f}, {0.4f, 0.34f}, {0.42f, 0.56f}, {0.32f, 0.58f}})),
               c.body);
        s.fill(poly(onSide(
                   side,
                   {{0.3f, 0.58f}, {0.45f, 0.6f}, {0.47f, 0.76f}, {0.36f, 0.8f}, {0.28f, 0.72f}})),
               c.body);
    }
    s.fill(poly({{0.28f, 0.3f},
                 {0.72f, 0.28f},
                 {0.8f, 0.46f},
                 {0.72f, 0.72f},
                 {0.28f, 0.72f},
                 {0.2f, 0.46f}}),
           c.body);
    s.fill(poly({{0.4f, 0.14f}, {0.6f, 0.13f}, {0.64f, 0.3f}, {0.36f, 0.31f}}), c.body);
    // Lava glowing through the cracks.
    for (const Points& crack : {Points{{0.3f, 0.4f}, {0.42f, 0.48f}, {0.38f, 0.6f}, {0.48f, 0.7f}},
                                Points{{0.7f, 0.36f}, {0.6f, 0.46f}, {0.66f, 0.56f}},
                                Points{{0.78f, 0.62f}, {0.84f, 0.7f}, {0.8f, 0.76f}},
                                Points{{0.2f, 0.64f}, {0.16f, 0.72f}}}) {
        // The width shrinks from the first point to the last, so reversing a crack's points would
        // turn its taper round. Being flat, the glow gets no dark outline.
        s.flat(tube(crack, 0.014f, 0.008f), c.accent);
    }
    s.flat(disc(0.52f, 0.52f, 0.06f), withAlpha(c.accent, 0.8f));
    s.glowingEye(0.45f, 0.22f, 0.022f, c.eye);
    s.glowingEye(0.55f, 0.22f, 0.022f, c.eye);
    s.flat(tube({{0.44f, 0.27f}, {0.56f, 0.27f}}, 0.008f, 0.008f), c.accent);
}

// There are no legs here, and the shadow is narrow to match. The coat's body colour is used for
// the wisp alone, at alpha 0.85, while the armour takes the second colour.
void ghostKnight(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.18f);
    // Below the breastplate the knight is only a tattered wisp.
    s.fill(poly({{0.36f, 0.56f},
                 {0.64f, 0.56f},
                 {0.62f, 0.76f},
                 {0.58f, 0.7f},
                 {0.54f, 0.86f},
                 {0.5f, 0.76f},
                 {0.44f, 0.9f},
                 {0.42f, 0.74f},
                 {0.36f, 0.8f}}),
           withAlpha(c.body, 0.85f));
    s.fill(poly({{0.2f, 0.42f}, {0.34f, 0.42f}, {0.34f, 0.6f}, {0.27f, 0.7f}, {0.2f, 0.6f}}),
           c.second);
    s.flat(tube({{0.27f, 0.46f}, {0.27f, 0.64f}}, 0.012f, 0.012f), c.accent);
    // The lance, couched and pointing up to the right.
    s.fill(tube({{0.52f, 0.72f}, {0.97f, 0.05f}}, 0.035f, 0.006f), c.accent);
    s.fill(poly({{0.36f, 0.34f}, {0.64f, 0.34f}, {0.62f, 0.58f}, {0.38f, 0.58f}}), c.second);
    for (float side : {-1.0f, 1.0f}) {
        s.fill(oval(at(side, 0.15f), 0.36f, 0.07f, 0.05f), c.second);
    }
    // The arm comes after both the breastplate and the lance. Its hand ends at (0.62, 0.56), and
    // at x = 0.62 the lance is at about y = 0.57, so the hand covers the shaft.
    s.fill(limb({0.64f, 0.38f}, {0.68f, 0.5f}, {0.62f, 0.56f}, 0.03f, 0.028f), c.second);
    s.fill(tube(curve({0.52f, 0.12f}, {0.6f, 0.02f}, {0.76f, 0.04f}, {0.8f, 0.18f}), 0.03f, 0.012f),
           hex(0xe53935));
    // The helmet follows the plume to hide the lower edge of its root.
    s.fill(poly({{0.41f, 0.14f}, {0.59f, 0.14f}, {0.6f, 0.32f}, {0.5f, 0.36f}, {0.4f, 0.32f}}),
           c.second);
    s.flat(tube({{0.44f, 0.22f}, {0.56f, 0.22f}}, 0.018f, 0.018f), hex(0x0a1a24));
    // A glowing eye's dark socket is 1.25 times its radius: 0.014 gives 0.0175, which just fits
    // the visor slit's half-height of 0.018. A larger eye would break out of the slit.
    s.glowingEye(0.465f, 0.22f, 0.014f, c.eye);
    s.glowingEye(0.535f, 0.22f, 0.014f, c.eye);
    s.shine(0.45f, 0.4f, 0.05f, 0.02f);
}

void minotaur(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.38f);
    standingLegs(s, c.body, hex(0x3e2723), 0.7f, 0.09f, 0.055f);
    s.fill(poly({{0.36f, 0.64f}, {0.64f, 0.64f}, {0.6f, 0.8f}, {0.4f, 0.8f}}), c.second);
    // A double-bladed axe across the left shoulder.
    s.fill(tube({{0.12f, 0.86f}, {0.2f, 0.14f}}, 0.016f, 0.016f), hex(0x5d4037));
    for (float side : {-1.0f, 1.0f}) {
        // Here `side` mirrors the blade about the shaft near x = 0.2 and not about the middle of
        // the picture, so at() and onSide() don't fit.
        s.fill(poly({{0.2f, 0.2f},
                     {0.2f + side * 0.14f, 0.1f},
                     {0.2f + side * 0.12f, 0.36f},
                     {0.2f, 0.28f}}),
               c.accent);
    }
    s.fill(oval(0.5f, 0.52f, 0.2f, 0.17f), c.body);
    // Drawn after the axe, so that the fist lies over the shaft, which passes x = 0.153 at this
    // height.
    s.fill(limb({0.32f, 0.42f}, {0.2f, 0.48f}, {0.18f, 0.56f}, 0.055f, 0.045f), c.body);
    s.fill(limb({0.68f, 0.42f}, {0.78f, 0.52f}, {0.74f, 0.64f}, 0.055f, 0.045f), c.body);
    // The bull's head: wide horns, ears, a broad muzzle with a ring.
    for (float side : {-1.0f, 1.0f}) {
        // at() mirrors only the ends of the horn; the bend has to change sign with `side` too, or
        // both horns would curve the same way round.
        s.fill(horn({at(side, 0.08f), 0.24f}, {at(side, 0.3f), 0.06f}, side * -0.35f, 0.035f),
               hex(0xf3e9d2));
        s.fill(oval(at(side, 0.13f), 0.3f, 0.05f, 0.025f), c.body);
    }
    s.fill(oval(0.5f, 0.3f, 0.1f, 0.1f), c.body);
    s.fill(oval(0.5f, 0.37f, 0.075f, 0.05f), c.second);
    s.flat(disc(0.47f, 0.37f, 0.012f), hex(0x2a1a1a));
    s.flat(disc(0.53f, 0.37f, 0.012f), hex(0x2a1a1a));
    // The ring starts at 0.4, on the muzzle, and hangs below its lower edge at 0.42.
    s.fill(
        tube(curve({0.47f, 0.4f}, {0.47f, 0.44f}, {0.53f, 0.44f}, {0.53f, 0.4f}), 0.007f, 0.007f),
        hex(0xffd54a));
    s.eye(0.45f, 0.28f, 0.028f, c.eye, 1);
    s.eye(0.55f, 0.28f, 0.028f, c.eye, -1);
    s.shine(0.42f, 0.46f, 0.06f, 0.03f);
}

void titan(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.36f);
    standingLegs(s, c.body, c.second, 0.7f, 0.09f, 0.06f);
    s.fill(poly({{0.34f, 0.62f}, {0.66f, 0.62f}, {0.7f, 0.8f}, {0.3f, 0.8f}}), c.second);
    s.fill(poly({{0.28f, 0.36f}, {0.72f, 0.36f}, {0.64f, 0.68f}, {0.36f, 0.68f}}), c.body);
    // Both arms up, holding a boulder over the head.
    for (float side : {-1.0f, 1.0f}) {
        // The arms come before the boulder, whose lower edge then overlaps the hands at y = 0.18
        // and makes them seem to bear it.
        s.fill(limb({at(side, 0.2f), 0.4f}, {at(side, 0.34f), 0.3f}, {at(side, 0.26f), 0.18f},
                    0.06f, 0.05f),
               c.body);
    }
    s.fill(poly({{0.2f, 0.16f},
                 {0.3f, 0.04f},
                 {0.56f, 0.01f},
                 {0.78f, 0.06f},
                 {0.84f, 0.16f},
                 {0.72f, 0.24f},
                 {0.36f, 0.25f}}),
           c.accent);
    s.flat(tube({{0.4f, 0.08f}, {0.46f, 0.14f}, {0.44f, 0.2f}}, 0.006f, 0.004f),
           shade(c.accent, 0.6f));
    // The top of the head, 0.33 - 0.08 = 0.25, just meets the boulder's lowest point. Raising the
    // head or lowering the boulder makes the head cover the rock, as it is drawn later.
    s.fill(oval(0.5f, 0.33f, 0.075f, 0.08f), c.body);
    s.eye(0.47f, 0.33f, 0.022f, c.eye, 1);
    s.eye(0.53f, 0.33f, 0.022f, c.eye, -1);
    s.flat(tube({{0.4f, 0.48f}, {0.5f, 0.52f}, {0.6f, 0.48f}}, 0.006f, 0.006f),
           shade(c.body, 0.7f));
    s.shine(0.4f, 0.44f, 0.05f, 0.025f);
}

void treant(Sketch& s, const Coat& c) {
    s.shadow(0.5f, 0.42f);
    // Trunk and roots are one polygon, so no outline runs between them.
    s.fill(poly({{0.38f, 0.36f},
                 {0.62f, 0.36f},
                 {0.66f, 0.78f},
                 {0.86f, 0.92f},
                 {0.6f, 0.88f},
                 {0.5f, 0.93f},
                 {0.4f, 0.88f},
                 {0.14f, 0.92f},
                 {0.34f, 0.78f}}),
           c.body);
    for (float side : {-1.0f, 1.0f}) {
        const Points branch{
            {at(side, 0.1f), 0.5f}, {at(side, 0.3f), 0.48f}, {at(side, 0.4f), 0.34f}};
        s.fill(tube(branch, 0.04f, 0.015f), c.body);
        // The tuft is centred 0.04 above the branch's end and has a radius of 0.07, so it covers
        // the tip.
        s.fill(disc(at(side, 0.4f), 0.3f, 0.07f), c.second);
        s.fill(tube({{at(side, 0.28f), 0.48f}, {at(side, 0.36f), 0.58f}}, 0.014f, 0.006f), c.body);
    }
    // The discs are joined into one part before filling, so the ink follows only the outer edge of
    // the crown; filled one by one, they would show outlines across the leaves. The crown reaches
    // down to 0.4 and hides the trunk's top at 0.36.
    s.fill(disc(0.5f, 0.2f, 0.2f) + disc(0.3f, 0.26f, 0.12f) + disc(0.7f, 0.26f, 0.12f) +
               disc(0.38f, 0.1f, 0.1f) + disc(0.62f, 0.1f, 0.1f),
           c.second);
    for (const auto& [x, y] : Points{{0.4f, 0.16f}, {0.6f, 0.22f}, {0.28f, 0.24f}, {0.7f, 0.12f}}) {
        s.flat(disc(x, y, 0.03f), shade(c.second, 1.25f));
    }
    for (float x : {0.42f, 0.58f}) {
        s.flat(tube({{x, 0.62f}, {x + 0.01f, 0.76f}}, 0.006f, 0.004f), shade(c.body, 0.65f));
    }
    // The hollows must come before the eyes, whose sockets of about 0.019 fit inside and leave a
    // dark margin around the glow.
    s.flat(oval(0.44f, 0.46f, 0.04f, 0.03f), hex(0x1a0f08));
    s.flat(oval(0.56f, 0.46f, 0.04f, 0.03f), hex(0x1a0f08));
    s.glowingEye(0.44f, 0.46f, 0.015f, c.eye);
    s.glowingEye(0.56f, 0.46f, 0.015f, c.eye);
    s.flat(oval(0.5f, 0.56f, 0.05f, 0.025f), hex(0x1a0f08));
}

}  // namespace slime::sprites::bosses
