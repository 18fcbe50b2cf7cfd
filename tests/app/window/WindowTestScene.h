#pragma once

#include <string>

#include "../TestNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

namespace slime::test {

// A tree with one of everything the window draws, laid out on the 1080 x 1920 canvas so that
// each element has screen space of its own. Canvas units; the test draws it at half size.
struct WindowTestScene {
    GameObject root{"Root"};
    Label* title = nullptr;
    Label* wrapped = nullptr;
    GameObject* normal = nullptr;
    GameObject* pressed = nullptr;
    GameObject* disabled = nullptr;
    ScrollView* list = nullptr;
    GameObject* hidden = nullptr;
    GameObject* shrunk = nullptr;

    static Image& image(GameObject& parent, std::string name, Vec2 at, Vec2 size,
                        std::string sprite, Color tint = {}) {
        auto& picture =
            node(parent, std::move(name), at, size).addComponent<Image>(std::move(sprite));
        picture.tint = tint;
        return picture;
    }

    // A white text of size 56 in a 500 x 80 box.
    static GameObject& text(GameObject& parent, std::string name, Vec2 at, std::string markup) {
        GameObject& line = node(parent, std::move(name), at, {500, 80});
        line.addComponent<Label>(std::move(markup), 56, Color{255, 255, 255, 255});
        return line;
    }

    GameObject& button(std::string name, float x) {
        GameObject& b = node(root, std::move(name), {x, 100}, {240, 120});
        b.addComponent<Image>().tint = Color{240, 240, 240, 255};
        b.addComponent<Button>();
        return b;
    }

    WindowTestScene() {
        root.localPosition = canvasSize * 0.5f;
        root.size = canvasSize;
        title = &node(root, "Title", {0, -800}, {800, 100})
                     .addComponent<Label>("<b>史莱姆</b>大战", 64);
        // 300 units wide: the sentence needs several lines.
        wrapped = &node(root, "Wrapped", {-300, -550}, {300, 300})
                       .addComponent<Label>("史莱姆们一起攻击首领并获得经验和金币", 48);
        // The same words in each style, one above the other right of the wrapped text.
        text(root, "Regular", {200, -610}, "史莱姆大战");
        text(root, "Bold", {200, -530}, "<b>史莱姆大战</b>");
        text(root, "Italic", {200, -450}, "<i>史莱姆大战</i>");
        text(root, "Coloured", {200, -370}, "<color=#50d050>史莱姆</color><color=red>大战</color>");
        // As a tip toast starts its tween: between two of the scales labels are drawn for.
        shrunk = &text(root, "Shrunk", {0, 270}, "史莱姆大战");
        shrunk->localScale = {0.6f, 0.6f};
        image(root, "Slime", {-300, -200}, {200, 200}, "slime_green.png");
        image(root, "Missing", {0, -200}, {200, 200}, "no_such_picture.png");
        image(root, "Plain", {300, -200}, {200, 200}, "", Color{230, 30, 30, 255});
        normal = &button("Normal", -300);
        pressed = &button("Pressed", 0);
        disabled = &button("Disabled", 300);
        disabled->getComponent<Button>()->interactable = false;

        // Viewport 300 high at y 500; the content is 1200 high: at the top position its first
        // row shows and its last lies far below the viewport.
        GameObject& viewport = node(root, "List", {0, 500}, {600, 300});
        list = &viewport.addComponent<ScrollView>();
        GameObject& content = node(viewport, "Content", {0, 0}, {600, 1200});
        image(content, "First", {0, -500}, {600, 200}, "", Color{40, 200, 40, 255});
        image(content, "Last", {0, 500}, {600, 200}, "", Color{40, 40, 230, 255});
        list->setContent(content);
        list->apply();

        hidden = &node(root, "Hidden", {0, 850}, {200, 100});
        hidden->addComponent<Image>().tint = Color{250, 230, 0, 255};
        hidden->setActive(false);
        node(root, "Volume", {0, 780}, {600, 40}).addComponent<Slider>().setValue(0.5f);
    }
};

}  // namespace slime::test
