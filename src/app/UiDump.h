#pragma once

#include "platform/json/JsonValue.h"

namespace slime {

class GameObject;
class UiTree;

// The `ui` answer: one entry per visible node,
// {"path","kind","text","enabled","rect":[x,y,w,h]} (+ "value" for sliders and scroll views).
class UiDump {
public:
    // Every visible node of every tree, roots left out.
    static JsonValue all(const UiTree& tree);
    // The visible nodes of one subtree, `top` first when it is visible.
    static JsonValue subtree(GameObject& top);
    static JsonValue entry(const GameObject& node);
};

}  // namespace slime
