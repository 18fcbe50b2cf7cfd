#pragma once

#include <deque>
#include <string>

#include "platform/engine/Component.h"

namespace slime {

class HoleMask;

// The guided tutorial of a first game: it moves the overlay's hole from target to target as
// the player releases inside it, and hides the overlay after the last one.
class TestMask : public Component {
public:
    HoleMask* guide = nullptr;
    // Paths of the targets below the scene's root, in tutorial order; consumed as it runs.
    std::deque<std::string> guideList;

    // Shows the overlay on a first game only.
    void setUp() override;
    // The next target, or the end of the tutorial. A path that names nothing is passed over.
    void BeginGuide();
};

}  // namespace slime
