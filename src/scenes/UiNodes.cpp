/*
 * Creates child nodes for the layouts. label, image and button all go through node, which sets
 * position and size, and then add their component; a button is an image node with a caption child
 * and a Button beside the Image.
 */
#include "scenes/UiNodes.h"

#include <utility>

namespace slime {

GameObject& UiNodes::node(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    GameObject& child = parent.addChild(std::move(name));
    child.localPosition = position;
    child.size = size;
    return child;
}

Label& UiNodes::label(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                      std::string text, float fontSize, Color color) {
    return node(parent, std::move(name), position, size)
        .addComponent<Label>(std::move(text), fontSize, color);
}

Image& UiNodes::image(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color tint,
                      std::string sprite) {
    Image& picture =
        node(parent, std::move(name), position, size).addComponent<Image>(std::move(sprite));
    picture.tint = tint;
    return picture;
}

Button& UiNodes::button(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color tint,
                        std::string caption, float fontSize, Color textColor) {
    GameObject& object = image(parent, std::move(name), position, size, tint).gameObject();
    // captionOf finds this child by the name "Text", so the two must be changed together.
    label(object, "Text", {0, 0}, size, std::move(caption), fontSize, textColor);
    return object.addComponent<Button>();
}

Label& UiNodes::captionOf(Button& button) {
    // The result of find is used directly, so the button passed in must have a "Text" child that
    // carries a Label.
    return *button.gameObject().find("Text")->getComponent<Label>();
}

}  // namespace slime
