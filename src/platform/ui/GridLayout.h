#pragma once

#include <memory>

#include "platform/engine/Vec2.h"
#include "platform/ui/ChildLayout.h"

namespace slime {

// Places the active children in rows of `columns` cells of `cellSize`, left to right and top
// down, the first cell `padding` inside the object's top-left corner, `spacing` between cells.
// Inactive children take no cell. With fitHeight the object's own height becomes what the rows
// need, padding included (the content of a scrolling grid).
class GridLayout : public ChildLayout {
public:
    Vec2 cellSize;
    int columns = 1;
    float spacing = 0;
    float padding = 0;
    bool fitHeight = false;

    std::unique_ptr<Component> clone() const override {
        return std::make_unique<GridLayout>(*this);
    }

private:
    void place() override;
    Settings settings() const override;
};

}  // namespace slime
