/*
 * Builds wings, horns, flames and limbs as shapes in picture units, with y growing downward. Wing
 * outlines are written in a small local frame that fromShoulder scales and mirrors. The tip tables
 * are shared between a wing and the lines drawn over it, so the two fit only when both are called
 * with the same side, shoulder, span and rise.
 */
#include "Anatomy.h"

#include <cmath>

namespace slime::sprites {
namespace {

// Points given as (outward, down) from the shoulder, in units of span and rise.
Points fromShoulder(float side, std::array<float, 2> shoulder, float span, float rise,
                    const Points& shape) {
    // With side -1, shoulder (0.4, 0.4), span 0.3 and rise 0.4, the point (1, -0.9) lands at (0.1,
    // 0.04).
    Points points;
    for (const auto& [out, down] : shape) {
        points.push_back({shoulder[0] + side * out * span, shoulder[1] + down * rise});
    }
    return points;
}

const Points featherTips{
    {1.0f, -0.9f}, {0.96f, -0.45f}, {0.84f, -0.08f}, {0.66f, 0.22f}, {0.44f, 0.42f}};
const Points batTips{{0.45f, -0.9f}, {1.0f, -0.55f}, {0.86f, 0.15f}, {0.55f, 0.4f}, {0.22f, 0.5f}};

}  // namespace

Points onSide(float side, Points fromMiddle) {
    // The list was passed by value, so it can be changed in place; an offset of 0.34 on side -1
    // becomes x = 0.16.
    for (auto& point : fromMiddle) {
        point[0] = at(side, point[0]);
    }
    return fromMiddle;
}

Part horn(std::array<float, 2> base, std::array<float, 2> tip, float bow, float r) {
    const float dx = tip[0] - base[0];
    const float dy = tip[1] - base[1];
    // The bow pushes the middle of the horn across its length.
    const std::array<float, 2> pull{-dy * bow, dx * bow};
    // Both middle points get the same push, and a bow of 0 leaves all four on one line. An upright
    // horn with dy = -0.2 and bow 0.5 is pushed by (0.1, 0), toward larger x.
    return tube(curve(base, {base[0] + dx * 0.33f + pull[0], base[1] + dy * 0.33f + pull[1]},
                      {base[0] + dx * 0.66f + pull[0], base[1] + dy * 0.66f + pull[1]}, tip),
                r, r * 0.12f);
}

// The points between the tips lie nearer the shoulder than the line joining their neighbours,
// which scallops the edge.
Part batWing(float side, std::array<float, 2> shoulder, float span, float rise) {
    return poly(fromShoulder(side, shoulder, span, rise,
                             {{0, -0.3f},
                              batTips[0],
                              batTips[1],
                              {0.88f, -0.3f},
                              batTips[2],
                              {0.66f, -0.05f},
                              batTips[3],
                              {0.36f, 0.18f},
                              batTips[4],
                              {0, 0.3f}}));
}

Part wingFingers(float side, std::array<float, 2> shoulder, float span, float rise) {
    const Points tips = fromShoulder(side, shoulder, span, rise, batTips);
    // The first tip doubles as the wing's wrist: the arm runs through it to the second tip, and
    // the remaining fingers fan out from it. The order of batTips matters for this, and the loop
    // starts at 2 because the first two are already used.
    Part bones = tube({shoulder, tips[0], tips[1]}, 0.012f, 0.006f);
    for (std::size_t k = 2; k < tips.size(); ++k) {
        bones = bones + tube({tips[0], tips[k]}, 0.008f, 0.004f);
    }
    return bones;
}

Part featherWing(float side, std::array<float, 2> shoulder, float span, float rise) {
    return poly(fromShoulder(side, shoulder, span, rise,
                             {{0, -0.2f},
                              {0.3f, -0.85f},
                              {0.7f, -1.0f},
                              featherTips[0],
                              {0.9f, -0.55f},
                              featherTips[1],
                              {0.8f, -0.2f},
                              featherTips[2],
                              {0.64f, 0.1f},
                              featherTips[3],
                              {0.46f, 0.3f},
                              featherTips[4],
                              {0.22f, 0.36f},
                              {0, 0.25f}}));
}

Part featherLines(float side, std::array<float, 2> shoulder, float span, float rise) {
    const Points tips = fromShoulder(side, shoulder, span, rise, featherTips);
    // All quills meet at one root, set 0.15 of the span out from the shoulder so that it lies
    // within the wing.
    const std::array<float, 2> root{shoulder[0] + side * 0.15f * span, shoulder[1]};
    Part quills = tube({root, tips[0]}, 0.005f, 0.003f);
    for (std::size_t k = 1; k < tips.size(); ++k) {
        quills = quills + tube({root, tips[k]}, 0.005f, 0.003f);
    }
    return quills;
}

Part flame(float cx, float bottom, float halfWidth, float height) {
    const float w = halfWidth;
    const float h = height;
    // The oval's centre is as far above the bottom as its half-height, so the flame rests exactly
    // on bottom. Only the tongue just right of the middle reaches the full height; the others stop
    // at 0.75 and 0.8 of it.
    return oval(cx, bottom - h * 0.28f, w, h * 0.28f) + poly({{cx - w, bottom - h * 0.3f},
                                                              {cx - w * 0.75f, bottom - h * 0.75f},
                                                              {cx - w * 0.35f, bottom - h * 0.5f},
                                                              {cx + w * 0.05f, bottom - h},
                                                              {cx + w * 0.35f, bottom - h * 0.55f},
                                                              {cx + w * 0.7f, bottom - h * 0.8f},
                                                              {cx + w, bottom - h * 0.3f}});
}

Part limb(std::array<float, 2> top, std::array<float, 2> joint, std::array<float, 2> bottom,
          float r0, float r1) {
    return tube({top, joint, bottom}, r0, r1);
}

}  // namespace slime::sprites
