#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vec2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace slime {

// Small builders for the scene layouts: a node at a centre offset from its parent's centre
// with a size, and the same carrying a label, a picture or a button.
class UiNodes {
public:
    static GameObject& node(GameObject& parent, std::string name, Vec2 position, Vec2 size);
    static Label& label(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                        std::string text, float fontSize, Color color);
    static Image& image(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color tint,
                        std::string sprite = {});
    // A tinted rectangle that takes taps, with its caption label on a child named "Text".
    static Button& button(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                          Color tint, std::string caption, float fontSize, Color textColor);
    // The caption label of a node made by button().
    static Label& captionOf(Button& button);
};

}  // namespace slime
