#pragma once

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"

namespace slime::test {

// A child placed at `at` (its centre, in its parent's units) with the given size.
inline GameObject& node(GameObject& parent, std::string name, Vec2 at, Vec2 size) {
    GameObject& child = parent.addChild(std::move(name));
    child.localPosition = at;
    child.size = size;
    return child;
}

}  // namespace slime::test
