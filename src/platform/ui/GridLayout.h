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
    void setCellSize(Vec2 cellSize) { set(cellSize_, cellSize); }
    void setColumns(int columns) { set(columns_, columns); }
    void setSpacing(float spacing) { set(spacing_, spacing); }
    void setPadding(float padding) { set(padding_, padding); }
    void setFitHeight(bool fit) { set(fitHeight_, fit); }

    std::unique_ptr<Component> clone() const override {
        return std::make_unique<GridLayout>(*this);
    }

private:
    void place() override;

    Vec2 cellSize_;
    int columns_ = 1;
    float spacing_ = 0;
    float padding_ = 0;
    bool fitHeight_ = false;
};

}  // namespace slime
