#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace slime {

// A component's pointer to a component in its own subtree (a label on a child, say) that
// survives template copies: the copy of the owner points to the same part of its own copy.
// clone() takes the part's path with forCopy(); create() of the copy finds it with resolve().
template <class T>
class SubtreePart {
public:
    SubtreePart() = default;
    // Implicit, so that the scene wires it like a plain pointer.
    // NOLINTNEXTLINE(google-explicit-constructor)
    SubtreePart(T* part) : part_(part) {}

    T* get() const { return part_; }
    T* operator->() const { return part_; }
    explicit operator bool() const { return part_ != nullptr; }

    // What the copy of `owner` keeps: the part's path below `owner`. A part outside the
    // owner's subtree is shared by every copy.
    SubtreePart forCopy(const GameObject& owner) const {
        if (part_ == nullptr) return {};
        const GameObject& object = part_->gameObject();
        if (&object == &owner) return pathOnly("");
        const std::string ownerPath = owner.path();
        const std::string partPath = object.path();
        const std::string prefix = ownerPath.empty() ? "" : ownerPath + "/";
        if (partPath.compare(0, prefix.size(), prefix) != 0) return *this;
        return pathOnly(partPath.substr(prefix.size()));
    }

    // Points the copy to its own part; nothing when the copy has no such part.
    void resolve(const GameObject& owner) {
        if (!path_) return;
        const GameObject* object = owner.find(*path_);
        part_ = object != nullptr ? object->getComponent<T>() : nullptr;
        path_.reset();
    }

private:
    static SubtreePart pathOnly(std::string path) {
        SubtreePart copy;
        copy.path_.emplace(std::move(path));
        return copy;
    }

    T* part_ = nullptr;
    std::optional<std::string> path_;
};

}  // namespace slime
