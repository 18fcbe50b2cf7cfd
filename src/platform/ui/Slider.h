#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/LifeToken.h"
#include "platform/engine/Vec2.h"

namespace slime {

// A horizontal slider over its object's rect: value 0 at the left edge, 1 at the right.
class Slider : public Component {
public:
    float value() const { return value_; }
    // Clamped to 0..1; a value that is not a number is ignored. onValueChanged runs when the
    // value actually changes.
    void setValue(float value);
    // The value under a screen point (the pointer pressing or dragging the slider).
    void setValueAt(Vec2 screenPoint);

    std::function<void(float)> onValueChanged;
    bool interactable = true;

    const LifeToken& lifeToken() const { return lifeToken_; }

    std::unique_ptr<Component> clone() const override { return std::make_unique<Slider>(*this); }

private:
    float value_ = 0;
    LifeToken lifeToken_;
};

}  // namespace slime
