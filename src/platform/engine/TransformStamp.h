#pragma once

#include <bit>
#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace slime {

// What a step that places an object's children reads, as it last saw it: the engine's tree
// version (no object came, went, moved in the order or changed its activity), the object's
// size and its count of its children's transform changes (no child was resized, rescaled or
// moved by anyone since). While it holds, placing again could not write anything else: equal
// means equal bits. Outside an engine it never holds. A component that rests on it is skipped
// in calm frames, so forgetting it wakes the engine's resting components too. Under the cache
// check it holds for the engine but not for the step it lets rest (Engine::recheckResting).
class TransformStamp {
public:
    TransformStamp() = default;
    // A copy (of a component in a template) holds nothing: its object is another.
    TransformStamp(const TransformStamp&) {}
    // Holds nothing after any assignment, of itself included.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    TransformStamp& operator=(const TransformStamp&) {
        object_ = nullptr;
        return *this;
    }
    ~TransformStamp() = default;

    bool holds() const {
        return object_ != nullptr && !engine_->rechecking() &&
               engine_->treeVersion() == treeVersion_ && object_->childMoves() == childMoves_ &&
               bitsOf(object_->size) == size_;
    }
    // Takes `object` as it is now.
    void take(const GameObject& object) {
        if (!object.hasEngine()) {
            object_ = nullptr;
            return;
        }
        object.watchTransforms();
        object_ = &object;
        engine_ = &object.engine();
        treeVersion_ = engine_->treeVersion();
        childMoves_ = object.childMoves();
        size_ = bitsOf(object.size);
    }
    // The next check fails: something the stamp does not see (a layout's setting) moved.
    void forget() {
        if (object_ != nullptr) engine_->wakeResting();
        object_ = nullptr;
    }

private:
    static std::uint64_t bitsOf(Vec2 v) { return std::bit_cast<std::uint64_t>(v); }

    const GameObject* object_ = nullptr;
    Engine* engine_ = nullptr;
    std::uint64_t treeVersion_ = 0;
    std::uint64_t childMoves_ = 0;
    std::uint64_t size_ = 0;
};

}  // namespace slime
