/*
 * Sizes and fills a grid in one pass over the active children, keeping their order.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace slime {

void GridLayout::place() {
    GameObject& self = gameObject();
    // A column count of zero or less acts as one, which keeps the divisions below defined.
    const int perRow = std::max(columns_, 1);
    if (fitHeight_) {
        int placed = 0;
        for (const auto& child : self.children()) placed += child->active ? 1 : 0;
        // Rounds up: 7 children at 3 per row give 9 / 3 = 3 rows.
        const int rows = (placed + perRow - 1) / perRow;
        self.size.setY(2 * padding_ + static_cast<float>(rows) * cellSize_.y +
                       static_cast<float>(std::max(rows - 1, 0)) * spacing_);
    }
    // Centre of the first cell, measured from the owner's centre; taken after the height fit,
    // which changes size.y.
    const float left = -self.size.x() / 2 + padding_ + cellSize_.x / 2;
    const float top = -self.size.y() / 2 + padding_ + cellSize_.y / 2;
    int cell = 0;
    for (const auto& child : self.children()) {
        if (!child->active) continue;
        const int wholeRowsBefore = cell / perRow;
        const auto column = static_cast<float>(cell % perRow);
        const auto row = static_cast<float>(wholeRowsBefore);
        child->localPosition = {left + column * (cellSize_.x + spacing_),
                                top + row * (cellSize_.y + spacing_)};
        ++cell;
    }
}

}  // namespace slime
