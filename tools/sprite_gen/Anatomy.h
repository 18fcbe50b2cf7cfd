#pragma once

#include "Parts.h"

namespace slime::sprites {

// Parts that many bosses share, placed on one side of a creature: `side` is -1 for the left
// and 1 for the right, and every x offset counts from the middle of the picture.
inline float at(float side, float fromMiddle) { return 0.5f + side * fromMiddle; }
// Points given as (offset from the middle, y), placed on that side.
Points onSide(float side, Points fromMiddle);

// A horn from its base to its tip, bowed by `bow` (a fraction of its length, to the horn's
// left as it grows), tapering from `r` to a point.
Part horn(std::array<float, 2> base, std::array<float, 2> tip, float bow, float r);
// A membrane wing with a scalloped edge, reaching `span` outward and `rise` above the
// shoulder.
Part batWing(float side, std::array<float, 2> shoulder, float span, float rise);
// The bones that hold a bat wing's membrane, from the shoulder to each point.
Part wingFingers(float side, std::array<float, 2> shoulder, float span, float rise);
// A feathered wing, its tips fanning down from the top.
Part featherWing(float side, std::array<float, 2> shoulder, float span, float rise);
// The quills of a feathered wing, from the shoulder toward the tips.
Part featherLines(float side, std::array<float, 2> shoulder, float span, float rise);
// A flame of several tongues standing on (cx, bottom).
Part flame(float cx, float bottom, float halfWidth, float height);
// A limb from `top` over `joint` to `bottom`.
Part limb(std::array<float, 2> top, std::array<float, 2> joint, std::array<float, 2> bottom,
          float r0, float r1);

}  // namespace slime::sprites
