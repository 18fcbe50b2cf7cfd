/*
 * Stores the new value before notifying, so a callback that reads value() sees it.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace slime {

void Slider::setValue(float value) {
    if (std::isnan(value)) return;
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == value_) return;
    value_ = value;
    if (onValueChanged) onValueChanged(value_);
}

void Slider::setValueAt(Vec2 screenPoint) {
    Rect rect = gameObject().worldRect();
    if (rect.w <= 0) return;
    // With the rect at x 100 and 200 wide, x 150 gives 0.25.
    setValue((screenPoint.x - rect.x) / rect.w);
}

}  // namespace slime
