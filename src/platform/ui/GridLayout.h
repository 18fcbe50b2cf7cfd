#pragma once

#include <array>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"
#include "platform/ui/KeptPlacement.h"

namespace slime {

// Places the active children in rows of `columns` cells of `cellSize`, left to right and top
// down, the first cell `padding` inside the object's top-left corner, `spacing` between cells.
// Inactive children take no cell. With fitHeight the object's own height becomes what the rows
// need, padding included (the content of a scrolling grid). Runs every frame, and places again
// only when something it reads moved; apply() does it now.
class GridLayout : public Component {
public:
    Vec2 cellSize;
    int columns = 1;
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
        return std::make_unique<GridLayout>(*this);
    }

private:
    std::array<float, 6> settings() const;
    KeptPlacement kept_;
};

}  // namespace slime
