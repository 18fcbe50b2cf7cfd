#pragma once

#include "Parts.h"
#include "Picture.h"

namespace slime::sprites {

// A boss's colours: its hide, the second tone (belly, robe, wing membrane), the accent (horns,
// claws, metal, flames) and its eyes' iris.
struct Coat {
    Rgba body, second, accent, eye;
};

// The game's cartoon style for a boss's picture: every part outlined in a darker tone of its own
// colour, a soft shadow on the ground, round highlights and big eyes under a frowning brow.
class Sketch {
public:
    // The width of every outline, as a part of the picture's side.
    static constexpr float line = 0.013f;

    Sketch();

    void shadow(float cx, float halfWidth);
    void fill(const Part& part, Rgba color);
    // Without an outline: markings, highlights and glows on a part already drawn.
    void flat(const Part& part, Rgba color);
    void shine(float cx, float cy, float rx, float ry);
    // An eye of radius r looking at the viewer under a brow tilted by `frown`: 1 for an eye
    // left of the nose, -1 for one right of it (the inner end lower), 0 for no brow.
    void eye(float x, float y, float r, Rgba iris, float frown);
    // A glowing eye in a dark socket: the undead and the spirits.
    void glowingEye(float x, float y, float r, Rgba glow);
    // White teeth pointing down from y, from x0 to x1.
    void fangs(float x0, float x1, float y, int count, float length);

    const Picture& picture() const { return picture_; }

private:
    Picture picture_;
};

}  // namespace slime::sprites
