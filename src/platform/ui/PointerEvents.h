#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/LifeToken.h"
#include "platform/engine/Vec2.h"

namespace slime {

// Pointer-down and pointer-up notifications of an element (press-and-hold buttons). The up
// goes to the element that took the down, wherever the pointer is released; the point is in
// screen units. Copies of a template keep the callbacks.
class PointerEvents : public Component {
public:
    std::function<void(Vec2)> onDown;
    std::function<void(Vec2)> onUp;

    const LifeToken& lifeToken() const { return lifeToken_; }

    std::unique_ptr<Component> clone() const override {
        return std::make_unique<PointerEvents>(*this);
    }

private:
    LifeToken lifeToken_;
};

}  // namespace slime
