#pragma once

#include <string>

#include "platform/engine/Vec2.h"

namespace slime {

class GameObject;
class ScrollView;

// A vertically scrolling list for the panel layouts: a viewport with a scroll view whose
// content stacks its children top-down, `padding` inside both ends, and grows with them.
struct ScrollList {
    ScrollView& view;
    GameObject& content;

    static ScrollList build(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                            float spacing, float padding = 10);
};

}  // namespace slime
