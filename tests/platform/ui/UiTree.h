#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Vec2.h"

namespace slime::uitest {

// A root covering the canvas, as a scene's root does.
inline void makeCanvas(GameObject& root) {
    root.localPosition = canvasSize * 0.5f;
    root.size = canvasSize;
}

// A new child of `parent` covering the given screen rect (parent chain unscaled).
inline GameObject& placed(GameObject& parent, std::string name, Rect screen) {
    GameObject& child = parent.addChild(std::move(name));
    child.localPosition = screen.centre() - parent.worldPosition();
    child.size = {screen.w, screen.h};
    return child;
}

}  // namespace slime::uitest
