#pragma once

#include "platform/engine/Vec2.h"

namespace slime {

class GameObject;

// A dialog over the whole canvas, on the overlay layer: a dimming cover that takes every tap
// outside the dialog's buttons, hidden until the dialog opens, with the dialog's box in its
// middle.
class ModalLayer {
public:
    // Returns the box (named `boxName`); its parent is the cover, which is what opening shows.
    static GameObject& build(GameObject& layer, const char* name, Vec2 boxSize,
                             const char* boxName = "box");
};

}  // namespace slime
