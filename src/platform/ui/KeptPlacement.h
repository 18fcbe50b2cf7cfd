#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Vec2.h"

namespace slime {

class GameObject;

// What a layout last wrote, so that a frame in which nothing it reads moved can leave the
// children alone: the engine's tree version (no child came, went, moved in the order or
// changed its activity), the owner's size, the layout's settings, and for each active child
// its height after scale and the position it was given (nobody else moved it since). Equal
// means equal bits, so a re-placement could not have written anything else. Outside an engine
// nothing is kept and every frame places again.
class KeptPlacement {
public:
    KeptPlacement() = default;
    // A copy (of a layout in a template) starts with nothing kept: its owner is another.
    KeptPlacement(const KeptPlacement&) {}
    KeptPlacement& operator=(const KeptPlacement&) {
        kept_ = false;
        vouchedStep_ = 0;
        return *this;
    }
    ~KeptPlacement() = default;

    // True when `owner`, its active children and `settings` are as last recorded.
    bool unchanged(const GameObject& owner, std::span<const float> settings) const;
    // Records the placement the layout has just written.
    void record(const GameObject& owner, std::span<const float> settings);
    // The placement was checked or written at the very end of the engine's current step: if
    // the owner's own step comes next, nothing can have moved in between.
    void vouchForNextStep(const GameObject& owner);
    // True in the step right after a vouching one.
    bool vouched(const GameObject& owner) const;

private:
    // Heights and positions as bits, compared whole.
    struct Child {
        const GameObject* object;
        std::uint32_t height;
        std::uint64_t position;
    };

    // Settings as bits; no layout has more.
    static constexpr std::size_t maxSettings = 8;

    bool kept_ = false;
    std::uint64_t treeVersion_ = 0;
    std::uint64_t vouchedStep_ = 0;
    std::uint64_t size_ = 0;
    std::array<std::uint32_t, maxSettings> settings_{};
    std::size_t settingCount_ = 0;
    std::vector<Child> children_;
};

}  // namespace slime
