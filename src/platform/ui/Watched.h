#pragma once

#include <memory>

#include "platform/engine/GameObject.h"

namespace slime {

// A non-owning reference to a UI component (one with a lifeToken()) that reads as null once
// the component is freed or its object destroyed.
template <class T>
class Watched {
public:
    Watched() = default;
    explicit Watched(T* component) : component_(component) {
        if (component) alive_ = component->lifeToken().watch();
    }

    T* get() const {
        if (!component_ || alive_.expired() || component_->gameObject().isDestroyed())
            return nullptr;
        return component_;
    }

private:
    T* component_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace slime
