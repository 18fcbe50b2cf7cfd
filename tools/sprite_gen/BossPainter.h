#pragma once

#include <string>

#include "Picture.h"

namespace slime::sprites {

// A boss's picture: a bigger, fiercer creature than the slimes, coloured by the word in its
// name, with horns, spikes, wings, a crown and one to three eyes as its name and hash say.
class BossPainter {
public:
    static Picture draw(const std::string& name);
};

}  // namespace slime::sprites
