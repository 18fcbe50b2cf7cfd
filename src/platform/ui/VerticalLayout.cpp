#include "platform/ui/VerticalLayout.h"

#include "platform/engine/GameObject.h"

namespace slime {

namespace {

float heightOf(const GameObject& child) { return child.size.y * child.localScale.y; }

}  // namespace

void VerticalLayout::place() {
    GameObject& self = gameObject();
    if (fitHeight) {
        float needed = 2 * padding;
        int placed = 0;
        for (const auto& child : self.children()) {
            if (!child->active) continue;
            needed += heightOf(*child) + (placed++ > 0 ? spacing : 0);
        }
        self.size.y = needed;
    }
    float top = -self.size.y / 2 + padding;
    for (const auto& child : self.children()) {
        if (!child->active) continue;
        float height = heightOf(*child);
        child->localPosition = {0, top + height / 2};
        top += height + spacing;
    }
}

ChildLayout::Settings VerticalLayout::settings() const {
    return {spacing, padding, fitHeight ? 1.0F : 0.0F};
}

}  // namespace slime
