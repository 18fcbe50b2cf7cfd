#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <bit>

#include "platform/engine/GameObject.h"

namespace slime {

void GridLayout::place() {
    GameObject& self = gameObject();
    const int perRow = std::max(columns, 1);
    if (fitHeight) {
        int placed = 0;
        for (const auto& child : self.children()) placed += child->active ? 1 : 0;
        const int rows = (placed + perRow - 1) / perRow;
        self.size.y = 2 * padding + static_cast<float>(rows) * cellSize.y +
                      static_cast<float>(std::max(rows - 1, 0)) * spacing;
    }
    const float left = -self.size.x / 2 + padding + cellSize.x / 2;
    const float top = -self.size.y / 2 + padding + cellSize.y / 2;
    int cell = 0;
    for (const auto& child : self.children()) {
        if (!child->active) continue;
        const auto column = static_cast<float>(cell % perRow);
        const auto row = static_cast<float>(cell / perRow);
        child->localPosition = {left + column * (cellSize.x + spacing),
                                top + row * (cellSize.y + spacing)};
        ++cell;
    }
}

ChildLayout::Settings GridLayout::settings() const {
    return {cellSize.x, cellSize.y, std::bit_cast<float>(columns),
            spacing,    padding,    fitHeight ? 1.0F : 0.0F};
}

}  // namespace slime
