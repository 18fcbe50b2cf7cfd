#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"

namespace slime {

// Asked, with the screen point, before a touch may land on this object or anything below it
// in the tree; false lets the touch through to whatever lies underneath (a hole in an
// overlay). No function accepts every touch. Copies of a template keep the function.
class TouchFilter : public Component {
public:
    TouchFilter() = default;
    explicit TouchFilter(std::function<bool(Vec2)> acceptsTouch)
        : accepts(std::move(acceptsTouch)) {}

    std::function<bool(Vec2 screenPoint)> accepts;

    bool acceptsTouch(Vec2 screenPoint) const { return !accepts || accepts(screenPoint); }

    std::unique_ptr<Component> clone() const override {
        return std::make_unique<TouchFilter>(*this);
    }
};

}  // namespace slime
