#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"

namespace slime {

class GameObject;

// Told of every release of the pointer anywhere on screen while its object is active, even
// when the touch went to another element (the tutorial overlay watches releases inside its
// hole). It does not make the object touchable.
class ReleaseWatcher : public Component {
public:
    // `tapped`: the object of the button this touch tapped (pressed and released on it without
    // a drag), after its click, interactable or not; null for any other touch and for a button
    // its click destroyed.
    std::function<void(Vec2 screenPoint, const GameObject* tapped)> onRelease;

    std::unique_ptr<Component> clone() const override {
        return std::make_unique<ReleaseWatcher>(*this);
    }
};

}  // namespace slime
