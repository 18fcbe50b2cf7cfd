#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace slime {

class GameObject;
class HoleMask;

// The guided tutorial of a first game: it moves the overlay's hole from target to target as
// the player releases inside it, with each target's caption, and hides the overlay after the
// last one.
class TestMask : public Component {
public:
    // One step: the path of its target below the scene's root and what the caption says.
    struct Step {
        std::string path;
        std::string caption;
    };
    // Whether the step of `target` is done when its target is tapped, asked as the step
    // begins: null for a step that a tap completes, else what must have happened by a tap.
    using Wait = std::function<std::function<bool()>(GameObject& target)>;

    HoleMask* guide = nullptr;
    // The steps in tutorial order; consumed as it runs.
    std::deque<Step> guideList;
    Wait waitFor;

    // Shows the overlay on a first game only.
    void setUp() override;
    // The next target, or the end of the tutorial. A path that names nothing is passed over.
    void BeginGuide();
};

}  // namespace slime
