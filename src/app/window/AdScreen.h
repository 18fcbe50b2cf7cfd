#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/Pointer.h"

namespace slime {

class Label;
class SimulatedAdNetwork;

// The simulated network's "video": a full-screen layer over the game with a countdown, a skip
// button while it plays and a close button once it has played. It is a UI tree of its own,
// drawn after the game's and, while it shows, the only thing the pointer touches.
class AdScreen {
public:
    explicit AdScreen(SimulatedAdNetwork& ads);
    AdScreen(const AdScreen&) = delete;
    AdScreen& operator=(const AdScreen&) = delete;

    // Follows the network: shown while a video plays, countdown rewritten.
    void update();
    bool showing() const { return root_.active; }

    GameObject& root() { return root_; }
    PointerInput& pointer() { return pointer_; }

private:
    SimulatedAdNetwork& ads_;
    GameObject root_{"AdScreen"};
    Label* countdown_ = nullptr;
    GameObject* skip_ = nullptr;
    GameObject* close_ = nullptr;
    PointerInput pointer_{root_};
};

}  // namespace slime
