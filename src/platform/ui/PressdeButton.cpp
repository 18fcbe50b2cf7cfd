/*
 * Each callback captures `this`, so clone() builds a new button whose callbacks raise its own
 * events.
 */
#include "platform/ui/PressdeButton.h"

namespace slime {

PressdeButton::PressdeButton() {
    onDown = [this](Vec2) { onpressed.raise(); };
    onUp = [this](Vec2) { cancelpressed.raise(); };
}

std::unique_ptr<Component> PressdeButton::clone() const {
    return std::make_unique<PressdeButton>();
}

}  // namespace slime
