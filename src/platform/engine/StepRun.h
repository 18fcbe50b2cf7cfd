#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace slime {

// A run of components of one kind next to each other in frame order, handed to their batch
// step (Component::stepInBatches) in place of each one's frame(). The step goes through them
// in order and steps each one that steps(i) allows, asking just before it: an earlier one's
// step may have changed the tree.
class StepRun {
public:
    StepRun(const Engine& engine, Component* const* first, std::size_t size,
            std::uint64_t treeVersion)
        : engine_(engine), first_(first), size_(size), treeVersion_(treeVersion) {}

    const Engine& engine() const { return engine_; }
    std::size_t size() const { return size_; }
    Component& operator[](std::size_t i) const { return *first_[i]; }
    // False for a component not set up yet, asleep, or one that left the active tree since the
    // loop of this frame began.
    bool steps(std::size_t i) const {
        const Component& c = *first_[i];
        return c.setUpDone_ && !c.sleeping_ &&
               (engine_.treeVersion() == treeVersion_ || c.gameObject().activeInHierarchy());
    }

private:
    const Engine& engine_;
    Component* const* first_;
    std::size_t size_;
    std::uint64_t treeVersion_;
};

}  // namespace slime
