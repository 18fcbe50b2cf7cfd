#include "platform/ui/KeptPlacement.h"

#include <algorithm>
#include <bit>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace slime {

namespace {

bool same(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool same(Vec2 a, Vec2 b) { return same(a.x, b.x) && same(a.y, b.y); }

float heightOf(const GameObject& child) { return child.size.y * child.localScale.y; }

}  // namespace

bool KeptPlacement::unchanged(const GameObject& owner, std::span<const float> settings) const {
    if (!kept_ || !owner.hasEngine() || owner.engine().treeVersion() != treeVersion_ ||
        !same(owner.size, size_) ||
        !std::equal(settings.begin(), settings.end(), settings_.begin(), settings_.end(),
                    [](float a, float b) { return same(a, b); })) {
        return false;
    }
    return std::all_of(children_.begin(), children_.end(), [](const Child& child) {
        return same(heightOf(*child.object), child.height) &&
               same(child.object->localPosition, child.position);
    });
}

void KeptPlacement::record(const GameObject& owner, std::span<const float> settings) {
    kept_ = owner.hasEngine();
    if (!kept_) return;
    treeVersion_ = owner.engine().treeVersion();
    size_ = owner.size;
    settings_.assign(settings.begin(), settings.end());
    children_.clear();
    for (const auto& child : owner.children()) {
        if (child->active)
            children_.push_back({child.get(), heightOf(*child), child->localPosition});
    }
}

}  // namespace slime
