#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"

namespace slime {

// Places the active children in rows of `columns` cells of `cellSize`, left to right and top
// down, the first cell `padding` inside the object's top-left corner, `spacing` between cells.
// Inactive children take no cell. With fitHeight the object's own height becomes what the rows
// need, padding included (the content of a scrolling grid). Runs every frame; apply() does it
// now.
class GridLayout : public Component {
public:
    Vec2 cellSize;
    int columns = 1;
    float spacing = 0;
    float padding = 0;
    bool fitHeight = false;

    void apply();

    void frame(float dt) override;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<GridLayout>(*this);
    }
};

}  // namespace slime
