#pragma once

#include <optional>
#include <string>

#include "Picture.h"

namespace slime::sprites {

// A boss's picture: the creature its name says, drawn in the cartoon style of the slimes but
// bigger and fiercer, with a silhouette of its own.
class BossPainter {
public:
    // Nothing when the generator does not know which creature the picture shows.
    static std::optional<Picture> draw(const std::string& name);
};

}  // namespace slime::sprites
