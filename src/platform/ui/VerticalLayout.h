#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace slime {

// Stacks the active children top-down inside the object, centred horizontally: the first
// child's top edge sits `padding` below the object's top edge, then each next child
// `spacing` below the one before (heights after the child's scale). Inactive children take
// no room. With fitHeight the object's own height becomes what the children need, padding
// on both ends included (the content of a scrolling list). Runs every frame; apply() does it
// now, for code that needs the positions at once.
class VerticalLayout : public Component {
public:
    float spacing = 0;
    float padding = 0;
    bool fitHeight = false;

    void apply();

    void frame(float dt) override;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<VerticalLayout>(*this);
    }
};

}  // namespace slime
