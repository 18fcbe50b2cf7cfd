/*
 * Remembers what a layout's last placement depended on and produced, and tells whether it all
 * still stands. record() stores the tree version, owner size, settings and each active child's
 * height and position; unchanged() compares them, cheapest first.
 */
#include "platform/ui/KeptPlacement.h"

#include <bit>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace slime {

namespace {

// Comparing bits is stricter than comparing floats: 0.0 and -0.0 count as different, while a NaN
// equals the same NaN and does not force endless placing.
std::uint64_t bitsOf(Vec2 v) { return std::bit_cast<std::uint64_t>(v); }

std::uint32_t heightOf(const GameObject& child) {
    return std::bit_cast<std::uint32_t>(child.size.y * child.localScale.y);
}

}  // namespace

bool KeptPlacement::unchanged(const GameObject& owner, std::span<const float> settings) const {
    // The tree version is tested before the loop over children_, which follows raw pointers that
    // are good only while the tree is the same.
    if (!kept_ || !owner.hasEngine() || owner.engine().treeVersion() != treeVersion_ ||
        bitsOf(owner.size) != size_ || settings.size() != settingCount_) {
        return false;
    }
    for (std::size_t i = 0; i < settingCount_; ++i) {
        if (std::bit_cast<std::uint32_t>(settings[i]) != settings_[i]) return false;
    }
    for (const Child& child : children_) {
        if (heightOf(*child.object) != child.height ||
            bitsOf(child.object->localPosition) != child.position) {
            return false;
        }
    }
    return true;
}

void KeptPlacement::record(const GameObject& owner, std::span<const float> settings) {
    kept_ = owner.hasEngine();
    if (!kept_) return;
    treeVersion_ = owner.engine().treeVersion();
    size_ = bitsOf(owner.size);
    if (settings.size() > maxSettings) throw std::logic_error("a layout with too many settings");
    settingCount_ = settings.size();
    for (std::size_t i = 0; i < settingCount_; ++i)
        settings_[i] = std::bit_cast<std::uint32_t>(settings[i]);
    children_.clear();
    for (const auto& child : owner.children()) {
        if (child->active)
            children_.push_back({child.get(), heightOf(*child), bitsOf(child->localPosition)});
    }
}

void KeptPlacement::vouchForNextStep(const GameObject& owner) {
    if (owner.hasEngine()) vouchedStep_ = owner.engine().stepCount();
}

bool KeptPlacement::vouched(const GameObject& owner) const {
    // Zero means no step was vouched for. After vouching in step 41, this holds only while the
    // count is 42.
    return vouchedStep_ != 0 && owner.hasEngine() && owner.engine().stepCount() == vouchedStep_ + 1;
}

}  // namespace slime
