/*
 * Builds the interface's pictures from code: each function starts a blank canvas and paints
 * coloured regions from back to front, so a later layer covers or tints the earlier ones.
 * Positions are fractions of the side, which leaves the canvas size to set only the resolution.
 * The table pairs output file names with functions, and a picture is drawn only when its function
 * is called. tile() stands apart from the table and takes its colour from the name it is given.
 */
#include "InterfacePictures.h"

#include <cmath>
#include <numbers>

#include "NameLook.h"

namespace slime::sprites {
namespace {

Picture coin() {
    Picture p(64);
    p.paint(circle(0.5f, 0.5f, 0.46f), hex(0xb8860b));
    p.paint(circle(0.5f, 0.5f, 0.40f), hex(0xffd54a));
    p.paint(ring(0.5f, 0.5f, 0.28f, 0.31f), hex(0xe0a800));
    p.paint(roundedRect(0.41f, 0.41f, 0.59f, 0.59f, 0.02f), hex(0x8a6200));
    p.paint(ellipse(0.36f, 0.3f, 0.08f, 0.05f), hex(0xffffff, 0.6f));
    return p;
}

Picture experience() {
    Picture p(64);
    p.paint(polygon({{0.5f, 0.04f}, {0.92f, 0.4f}, {0.5f, 0.96f}, {0.08f, 0.4f}}), hex(0x1e8e5a));
    p.paint(polygon({{0.5f, 0.12f}, {0.82f, 0.4f}, {0.5f, 0.85f}, {0.18f, 0.4f}}), hex(0x4cd68a));
    p.paint(polygon({{0.5f, 0.12f}, {0.82f, 0.4f}, {0.18f, 0.4f}}), hex(0x9ef5c4));
    return p;
}

Picture helix() {
    Picture p(64);
    const float pi = std::numbers::pi_v<float>;
    for (float phase : {0.0f, pi}) {
        // The same width across the strand wherever it runs, so steep stretches do not thin
        // out into a broken line.
        p.paint(
            [=](float x, float y) {
                // Sideways slope of the strand. Dividing a horizontal distance by sqrt(1 + slope²)
                // roughly gives the distance across the strand, so the limit is multiplied by it
                // instead: 0.06 at a bend (y = 0.25, slope 0), about 0.11 at the crossing (y =
                // 0.5, slope -1.57).
                const float slope = 0.25f * 2 * pi * std::cos(y * 2 * pi + phase);
                const float across = std::fabs(x - (0.5f + 0.25f * std::sin(y * 2 * pi + phase)));
                return across < 0.06f * std::sqrt(1 + slope * slope) && y > 0.06f && y < 0.94f;
            },
            phase == 0 ? hex(0x42a5f5) : hex(0xef5350));
    }
    for (float y : {0.2f, 0.37f, 0.63f, 0.8f}) {
        // Each rung ends on the strands' centre lines: at y = 0.2 half is about 0.24. The sine is
        // negative below the middle, and without fabs the rectangle's sides would swap and hold no
        // point.
        const float half = std::fabs(0.25f * std::sin(y * 2 * pi));
        p.paint(roundedRect(0.5f - half, y - 0.02f, 0.5f + half, y + 0.02f, 0.01f), hex(0xeceff1));
    }
    return p;
}

Picture fragment() {
    Picture p(64);
    p.paint(polygon({{0.45f, 0.04f}, {0.8f, 0.3f}, {0.62f, 0.96f}, {0.2f, 0.62f}}), hex(0x7e57c2));
    // The facets reuse the outline's corners and meet at (0.5, 0.5), so a moved corner has to
    // change in each polygon that has it.
    p.paint(polygon({{0.45f, 0.04f}, {0.8f, 0.3f}, {0.5f, 0.5f}}), hex(0xd1c4e9));
    p.paint(polygon({{0.5f, 0.5f}, {0.62f, 0.96f}, {0.2f, 0.62f}}), hex(0x5e35b1));
    return p;
}

Picture panel(Rgba fill, Rgba edge, float radius) {
    Picture p(128);
    p.paint(roundedRect(0.01f, 0.01f, 0.99f, 0.99f, radius), edge);
    // The edge colour lies under the whole fill, so a translucent fill mixes with it.
    p.paint(roundedRect(0.05f, 0.05f, 0.95f, 0.95f, radius * 0.8f), fill);
    return p;
}

Picture button(Rgba fill) {
    Picture p(128);
    // The darker layer reaches 0.98 and the face stops at 0.9, which leaves a lip of about 10
    // pixels at the bottom.
    p.paint(roundedRect(0.02f, 0.04f, 0.98f, 0.98f, 0.2f), shade(fill, 0.6f));
    p.paint(roundedRect(0.02f, 0.02f, 0.98f, 0.9f, 0.2f), fill);
    p.paint(roundedRect(0.08f, 0.06f, 0.92f, 0.42f, 0.14f), withAlpha(hex(0xffffff), 0.25f));
    return p;
}

Picture frame() {
    Picture p(128);
    // The hole is cut from the shape because painting can never make a pixel more transparent.
    p.paint(without(roundedRect(0.01f, 0.01f, 0.99f, 0.99f, 0.2f),
                    roundedRect(0.08f, 0.08f, 0.92f, 0.92f, 0.14f)),
            hex(0xffd54a));
    return p;
}

}  // namespace

const std::map<std::string, std::function<Picture()>>& InterfacePictures::all() {
    static const std::map<std::string, std::function<Picture()>> table{
        {"icon_coin.png", coin},
        {"icon_exp.png", experience},
        {"icon_dna.png", helix},
        {"icon_jiyi.png", fragment},
        {"button.png", [] { return button(hex(0xf59e2b)); }},
        {"button_blue.png", [] { return button(hex(0x3d8fe0)); }},
        {"button_gray.png", [] { return button(hex(0x8a93a3)); }},
        {"panel.png", [] { return panel(hex(0x2a3142, 0.94f), hex(0x56607a), 0.12f); }},
        {"card.png", [] { return panel(hex(0xf4efe4), hex(0xc9b99a), 0.12f); }},
        {"frame.png", frame},
    };
    return table;
}

Picture InterfacePictures::tile(const std::string& name) {
    Picture p(64);
    p.paint(roundedRect(0.06f, 0.06f, 0.94f, 0.94f, 0.18f), hashColor(name));
    p.paint(roundedRect(0.14f, 0.12f, 0.86f, 0.45f, 0.12f), hex(0xffffff, 0.3f));
    return p;
}

}  // namespace slime::sprites
