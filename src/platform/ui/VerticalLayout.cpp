/*
 * Works in two passes over the active children: an optional one sizes the object, then one places
 * them from the resulting top edge.
 */
#include "platform/ui/VerticalLayout.h"

#include "platform/engine/GameObject.h"

namespace slime {

namespace {

float heightOf(const GameObject& child) { return child.size.y() * child.localScale.y(); }

}  // namespace

void VerticalLayout::place() {
    GameObject& self = gameObject();
    if (fitHeight_) {
        float needed = 2 * padding_;
        int placed = 0;
        for (const auto& child : self.children()) {
            if (!child->active) continue;
            // Spacing counts only between children: heights 10 and 20, spacing 5 and padding 2
            // need 39, with centres at -12.5 and 7.5.
            needed += heightOf(*child) + (placed++ > 0 ? spacing_ : 0);
        }
        self.size.setY(needed);
    }
    float top = -self.size.y() / 2 + padding_;
    for (const auto& child : self.children()) {
        if (!child->active) continue;
        float height = heightOf(*child);
        child->localPosition = {0, top + height / 2};
        top += height + spacing_;
    }
}

}  // namespace slime
