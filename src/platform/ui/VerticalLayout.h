#pragma once

#include <array>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/ui/KeptPlacement.h"

namespace slime {

// Stacks the active children top-down inside the object, centred horizontally: the first
// child's top edge sits `padding` below the object's top edge, then each next child
// `spacing` below the one before (heights after the child's scale). Inactive children take
// no room. With fitHeight the object's own height becomes what the children need, padding
// on both ends included (the content of a scrolling list). Runs every frame, and places again
// only when something it reads moved; apply() does it now, for code that needs the positions
// at once.
class VerticalLayout : public Component {
public:
    float spacing = 0;
    float padding = 0;
    bool fitHeight = false;

    void apply();
    // apply() unless the last placement still holds.
    void applyIfMoved();
    // For the owner's scroll view, which has just called applyIfMoved() as the last thing in
    // its frame step: this layout's own step, when it comes next, skips the same check.
    void checkedForNextStep() { kept_.vouchForNextStep(gameObject()); }

    void frame(float dt) override;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<VerticalLayout>(*this);
    }

private:
    std::array<float, 3> settings() const;
    KeptPlacement kept_;
};

}  // namespace slime
