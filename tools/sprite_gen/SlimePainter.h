#pragma once

#include <string>

#include "Picture.h"

namespace slime::sprites {

// A friendly slime for a species' picture: a glossy drop with big eyes and blush, coloured
// and decorated by the word in its name (green, water, fire, … king).
class SlimePainter {
public:
    static Picture draw(const std::string& name);
    // The same slime over what `picture` holds, in its frame.
    static void paint(Picture& picture, const std::string& name);
};

}  // namespace slime::sprites
