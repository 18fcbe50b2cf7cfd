#pragma once

#include <string>

#include "TestNode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchFilter.h"

namespace slime::test {

// A small scene the driver tests play in: a title, a start button, two cards of one name, a
// clipped list, a press-and-hold element and a hidden node; an overlay covers it when shown.
struct DriverTestScene {
    int clicks = 0;
    int downs = 0;
    int ups = 0;
    GameObject* start = nullptr;
    GameObject* overlay = nullptr;

    void build(Scene& scene) {
        GameObject& canvas = node(scene.root(), "Canvas", {0, 0}, {1080, 1920});
        node(canvas, "Title", {0, -800}, {400, 100}).addComponent<Label>("<b>史莱姆</b> 大战");

        start = &node(canvas, "Start", {0, 0}, {300, 120});
        start->addComponent<Image>();
        start->addComponent<Button>().addAction([this] { ++clicks; });
        node(*start, "Text", {0, 0}, {300, 120}).addComponent<Label>("开始游戏");

        node(canvas, "Card", {0, 300}, {500, 100}).addComponent<Label>("卡片A");
        node(canvas, "Card", {0, 450}, {500, 100}).addComponent<Label>("卡片B");

        GameObject& hidden = node(canvas, "Hidden", {0, -300}, {200, 50});
        hidden.addComponent<Label>("隐藏");
        hidden.setActive(false);

        // Viewport 200 high centred at y 1660; at the top position the first row shows and
        // the second lies far below the viewport.
        GameObject& list = node(canvas, "List", {0, 700}, {600, 200});
        auto& scroll = list.addComponent<ScrollView>();
        GameObject& content = node(list, "Content", {0, 0}, {600, 1000});
        node(content, "Row0", {0, -450}, {600, 100}).addComponent<Label>("第一行");
        node(content, "Row1", {0, 400}, {600, 100}).addComponent<Label>("第二行");
        scroll.setContent(content);
        scroll.apply();

        auto& hold = node(canvas, "Hold", {-400, -500}, {200, 200}).addComponent<PointerEvents>();
        hold.onDown = [this](Vec2) { ++downs; };
        hold.onUp = [this](Vec2) { ++ups; };

        overlay = &node(canvas, "Overlay", {0, 0}, {1080, 1920});
        overlay->addComponent<Image>().raycastTarget = true;
        overlay->setActive(false);
    }

    // Shows the overlay with a hole over the start button.
    void showOverlayWithHoleOverStart() {
        const Rect hole = start->worldRect();
        overlay->addComponent<TouchFilter>([hole](Vec2 p) { return !hole.contains(p); });
        overlay->setActive(true);
    }
};

}  // namespace slime::test
