#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/ui/KeptPlacement.h"

namespace slime {

// A component that places its owner's active children. Runs every frame, and places again
// only when something it reads moved; apply() does it now, for code that needs the positions
// at once.
class ChildLayout : public Component {
public:
    void apply();
    // apply() unless the last placement still holds.
    void applyIfMoved();
    // For the owner's scroll view, which has just called applyIfMoved() as the last thing in
    // its frame step: this layout's own step, when it comes next, skips the same check.
    void checkedForNextStep() { kept_.vouchForNextStep(gameObject()); }

    void frame(float dt) override;

protected:
    // Every setting the placement reads; unused ones stay 0.
    using Settings = std::array<float, 6>;

    virtual void place() = 0;
    virtual Settings settings() const = 0;

private:
    KeptPlacement kept_;
};

}  // namespace slime
