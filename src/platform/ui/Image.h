#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace slime {

// A picture filling its object's rect.
class Image : public Component {
public:
    Image() = default;
    explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}

    // File name under data/sprites/; empty draws the tint as a plain rectangle.
    std::string sprite;
    Color tint;
    // Fit the picture inside the rect keeping its proportions instead of stretching it.
    bool preserveAspect = false;
    // Blocks the pointer (and takes taps for a Button or PointerEvents above it in the tree).
    bool raycastTarget = false;

    std::unique_ptr<Component> clone() const override { return std::make_unique<Image>(*this); }
};

}  // namespace slime
