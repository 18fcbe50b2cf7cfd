#pragma once

#include <functional>

#include "platform/engine/Vec2.h"

namespace slime {

// The rule that keeps a label's text inside its box: a text that does not fit is drawn with
// every font size of it (the base size and the size tags alike) times one factor, the largest
// step of 1/64 up to 1 that makes it fit, never below `smallest`. A text fits when it is no
// wider and no taller than the box and no word of it had to break inside (a number broken
// over two lines misreads). A box side of 0 or less does not bound the text that way (a label
// without a width never wraps nor shrinks in width). The front end measures: the rule only
// asks what the text takes at a factor.
class TextFit {
public:
    static constexpr float smallest = 0.25f;
    static constexpr int steps = 64;

    struct Taken {
        Vec2 size;
        bool splitWord = false;
    };
    // The text laid out with its font sizes times the factor, wrapped as the label wraps.
    using Measure = std::function<Taken(float factor)>;

    static float factor(Vec2 box, const Measure& measure);
    static bool fits(const Taken& taken, Vec2 box);
};

}  // namespace slime
