#include <gtest/gtest.h>

#include "UiTree.h"
#include "platform/engine/Engine.h"
#include "platform/ui/VerticalLayout.h"

namespace slime {
namespace {

class LayoutTest : public testing::Test {
protected:
    LayoutTest() {
        uitest::makeCanvas(root);
        list = &uitest::placed(root, "list", {0, 0, 400, 1000});
        layout = &list->addComponent<VerticalLayout>();
        layout->padding = 10;
        layout->spacing = 5;
    }

    GameObject& entry(float height, Vec2 at = {77, 77}) {
        GameObject& child = list->addChild("entry");
        child.size = {200, height};
        child.localPosition = at;
        return child;
    }

    GameObject root{"root"};
    GameObject* list = nullptr;
    VerticalLayout* layout = nullptr;
};

TEST_F(LayoutTest, StacksActiveChildrenTopDownCentred) {
    GameObject& first = entry(100);
    GameObject& hidden = entry(300);
    GameObject& scaled = entry(100);
    GameObject& last = entry(50);
    hidden.setActive(false);
    scaled.localScale = {1, 0.5f};

    layout->apply();

    // The list's top edge is at local y -500.
    EXPECT_EQ(first.localPosition, (Vec2{0, -500 + 10 + 50}));
    EXPECT_EQ(scaled.localPosition, (Vec2{0, -500 + 10 + 100 + 5 + 25}));
    EXPECT_EQ(last.localPosition, (Vec2{0, -500 + 10 + 100 + 5 + 50 + 5 + 25}));
    EXPECT_EQ(hidden.localPosition, (Vec2{77, 77})) << "inactive children are left alone";
    EXPECT_FLOAT_EQ(list->size.y, 1000) << "without fitHeight the list keeps its size";
}

TEST_F(LayoutTest, FitHeightSizesTheListToItsChildren) {
    layout->fitHeight = true;
    layout->apply();
    EXPECT_FLOAT_EQ(list->size.y, 20);

    GameObject& first = entry(100);
    entry(200);
    layout->apply();
    EXPECT_FLOAT_EQ(list->size.y, 10 + 100 + 5 + 200 + 10);
    EXPECT_FLOAT_EQ(first.worldRect().y, list->worldRect().y + 10);
}

TEST_F(LayoutTest, EveryFrameFollowsChangedChildren) {
    Engine engine;
    engine.registerScene("List", [](Scene& scene) {
        GameObject& built = scene.root().addChild("list");
        built.size = {400, 0};
        built.addComponent<VerticalLayout>().fitHeight = true;
        built.addChild("a").size = {100, 100};
    });
    engine.loadScene("List");
    GameObject& sceneList = *engine.scene()->root().find("list");
    sceneList.addChild("b").size = {100, 40};
    sceneList.find("a")->setActive(false);

    engine.runFrame(1.0 / 60);

    EXPECT_FLOAT_EQ(sceneList.size.y, 40);
    EXPECT_FLOAT_EQ(sceneList.find("b")->localPosition.y, 0);
}

}  // namespace
}  // namespace slime
