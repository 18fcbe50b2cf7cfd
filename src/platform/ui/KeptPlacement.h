#pragma once

#include <bit>
#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace slime {

// What a layout last wrote, so that a frame in which nothing it reads moved can leave the
// children alone: the engine's tree version (no child came, went, moved in the order or
// changed its activity), the owner's size and the owner's count of its children's transform
// changes (no child was resized, rescaled or moved by anyone since). The layout forgets it
// when one of its own settings changes. Equal means equal bits, so a re-placement could not
// have written anything else. Outside an engine nothing is kept and every frame places again.
// Checked by every layout every frame, so the checks are inline.
class KeptPlacement {
public:
    KeptPlacement() = default;
    // A copy (of a layout in a template) starts with nothing kept: its owner is another.
    KeptPlacement(const KeptPlacement&) {}
    KeptPlacement& operator=(const KeptPlacement&) {
        forget();
        return *this;
    }
    ~KeptPlacement() = default;

    // True when `owner` and its children are as last recorded.
    bool unchanged(const GameObject& owner) const {
        return engine_ != nullptr && engine_->treeVersion() == treeVersion_ &&
               owner.childMoves() == childMoves_ && bitsOf(owner.size) == size_;
    }
    // Records the placement the layout has just written.
    void record(const GameObject& owner) {
        engine_ = owner.hasEngine() ? &owner.engine() : nullptr;
        if (engine_ == nullptr) return;
        treeVersion_ = engine_->treeVersion();
        childMoves_ = owner.childMoves();
        size_ = bitsOf(owner.size);
    }
    // The next check places again.
    void forget() {
        engine_ = nullptr;
        vouchedStep_ = 0;
    }
    // The placement was checked or written at the very end of the engine's current step: if
    // the owner's own step comes next, nothing can have moved in between.
    void vouchForNextStep() {
        if (engine_ != nullptr) vouchedStep_ = engine_->stepCount();
    }
    // True in the step right after a vouching one.
    bool vouched() const {
        return vouchedStep_ != 0 && engine_ != nullptr && engine_->stepCount() == vouchedStep_ + 1;
    }

private:
    static std::uint64_t bitsOf(Vec2 v) { return std::bit_cast<std::uint64_t>(v); }

    const Engine* engine_ = nullptr;
    std::uint64_t treeVersion_ = 0;
    std::uint64_t childMoves_ = 0;
    std::uint64_t size_ = 0;
    std::uint64_t vouchedStep_ = 0;
};

}  // namespace slime
