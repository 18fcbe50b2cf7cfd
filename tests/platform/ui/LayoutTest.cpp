/*
 * Checks that a vertical layout stacks its children from the top edge down, and that skipping work
 * in a resting layout gives the same result as placing it afresh. The first tests call apply()
 * directly on a hand-built tree. The later ones load a scene into an engine and let frames or a
 * kept LayoutPass do the placing, then compare the outcome with a forced apply(). Those
 * comparisons depend on order: the layout has to come to rest first, then a change is made, then
 * one more placement runs before the forced one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTree.h"
#include "platform/engine/Engine.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/VerticalLayout.h"

namespace slime {
namespace {

class LayoutTest : public testing::Test {
protected:
    // Padding 10 and spacing 5 differ so that a sum mixing them up gives a wrong total. The list
    // is 1000 high and its local origin is its centre, which puts its top edge at -500.
    LayoutTest() {
        uitest::makeCanvas(root);
        list = &uitest::placed(root, "list", {0, 0, 400, 1000});
        layout = &list->addComponent<VerticalLayout>();
        layout->setPadding(10);
        layout->setSpacing(5);
    }

    // The default position (77, 77) is a marker no layout here would write: a child still there
    // was skipped, and a child at x 0 was placed.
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
    // Only the scale shrinks this child; its size stays 100, so it has to take up 100 * 0.5 = 50
    // units in the stack.
    scaled.localScale = {1, 0.5f};

    layout->apply();

    // The list's top edge is at local y -500.
    EXPECT_EQ(first.localPosition, (Vec2{0, -500 + 10 + 50}));
    // The hidden child's 300 units and its spacing are absent from the sum: the scaled child
    // starts at -500 + 10 + 100 + 5 = -385 and its centre lies half its scaled height lower, at
    // -360.
    EXPECT_EQ(scaled.localPosition, (Vec2{0, -500 + 10 + 100 + 5 + 25}));
    EXPECT_EQ(last.localPosition, (Vec2{0, -500 + 10 + 100 + 5 + 50 + 5 + 25}));
    EXPECT_EQ(hidden.localPosition, (Vec2{77, 77})) << "inactive children are left alone";
    EXPECT_FLOAT_EQ(list->size.y(), 1000) << "without fitHeight the list keeps its size";
}

TEST_F(LayoutTest, FitHeightSizesTheListToItsChildren) {
    layout->setFitHeight(true);
    layout->apply();
    // An empty list shrinks to its two paddings, 10 + 10, with no spacing counted.
    EXPECT_FLOAT_EQ(list->size.y(), 20);

    GameObject& first = entry(100);
    entry(200);
    layout->apply();
    EXPECT_FLOAT_EQ(list->size.y(), 10 + 100 + 5 + 200 + 10);
    // Resizing moves the list's top edge in local terms, from -10 to -162.5 here, so the children
    // must be placed against the new height. Comparing world positions catches a placement made
    // with the old one.
    EXPECT_FLOAT_EQ(first.worldRect().y, list->worldRect().y + 10);
}

TEST_F(LayoutTest, EveryFrameFollowsChangedChildren) {
    Engine engine;
    engine.registerScene("List", [](Scene& scene) {
        GameObject& built = scene.root().addChild("list");
        built.size = {400, 0};
        built.addComponent<VerticalLayout>().setFitHeight(true);
        built.addChild("a").size = {100, 100};
    });
    engine.loadScene("List");
    GameObject& sceneList = *engine.scene()->root().find("list");
    // Both changes come after loading and nobody calls apply(), so the frame itself has to notice
    // them. With a hidden, b alone gives a height of 40 and sits at the centre, y 0.
    sceneList.addChild("b").size = {100, 40};
    sceneList.find("a")->setActive(false);

    engine.runFrame(1.0 / 60);

    EXPECT_FLOAT_EQ(sceneList.size.y(), 40);
    EXPECT_FLOAT_EQ(sceneList.find("b")->localPosition.y(), 0);
}

// One named way to disturb a list built by buildList. The name goes into the failure message,
// since all cases run inside one test.
struct Change {
    const char* change;
    std::function<void(GameObject& list)> apply;
};

// Whatever a layout reads, changed by code outside it.
const std::vector<Change>& changes() {
    // Static because callers get a reference to it. The cases look up a, b and c by name and some
    // remove or hide one, so each needs a newly built list.
    static const std::vector<Change> cases = {
        {"a child grows", [](GameObject& list) { list.find("b")->size.setY(75); }},
        {"a child is scaled", [](GameObject& list) { list.find("b")->localScale.setY(0.5F); }},
        {"a child is moved by someone else",
         [](GameObject& list) {
             list.find("c")->localPosition = {3, 4};
         }},
        {"a child is hidden", [](GameObject& list) { list.find("a")->setActive(false); }},
        {"a child is added",
         [](GameObject& list) {
             list.addChild("d").size = {10, 10};
         }},
        {"a child is destroyed", [](GameObject& list) { list.find("a")->destroy(); }},
        {"the order changes", [](GameObject& list) { list.find("c")->setSiblingIndex(0); }},
        {"the spacing changes",
         [](GameObject& list) { list.getComponent<VerticalLayout>()->setSpacing(9); }},
        {"the list's own height is set", [](GameObject& list) { list.size.setY(5); }},
    };
    return cases;
}

// Three children of 50 with spacing 5 settle at a height of 3 * 50 + 2 * 5 = 160. The list starts
// at height 0, so the first placement has something to write.
void buildList(Scene& scene) {
    GameObject& list = scene.root().addChild("list");
    list.size = {400, 0};
    VerticalLayout& layout = list.addComponent<VerticalLayout>();
    layout.setFitHeight(true);
    layout.setSpacing(5);
    for (const char* name : {"a", "b", "c"}) list.addChild(name).size = {100, 50};
}

// Fails when the list's children and height differ from what a placement forced now writes.
void expectPlacedAsForced(GameObject& list, const char* change) {
    // The positions and the height must be read before apply(), which overwrites both. Hidden
    // children are recorded too, so moving one of them would also show up.
    std::vector<Vec2> placed;
    for (const auto& child : list.children()) placed.push_back(child->localPosition);
    const float placedHeight = list.size.y();
    list.getComponent<VerticalLayout>()->apply();
    std::vector<Vec2> forced;
    for (const auto& child : list.children()) forced.push_back(child->localPosition);
    // Exact comparison of floats is intended: both sides should come from the same arithmetic on
    // the same input.
    EXPECT_EQ(placed, forced) << change;
    EXPECT_EQ(placedHeight, list.size.y()) << change;
}

// A frame may skip placing when nothing moved, and so may the driver's kept pass between
// frames (after each command); after any change either must place exactly as a placement
// forced now would.
TEST(KeptLayoutTest, APlacementAfterAnyChangeIsAsAForcedPlacement) {
    // Both ways take the same arguments so that one loop can drive them; each uses just the one it
    // needs.
    struct Way {
        const char* name;
        std::function<void(Engine&, LayoutPass&)> place;
    };
    const Way ways[] = {
        {"a frame", [](Engine& engine, LayoutPass&) { engine.runFrame(1.0 / 60); }},
        {"a kept pass", [](Engine&, LayoutPass& pass) { pass.settle(); }},
    };
    for (const Way& way : ways) {
        for (const Change& c : changes()) {
            Engine engine;
            engine.registerScene("List", buildList);
            engine.loadScene("List");
            GameObject& list = *engine.scene()->root().find("list");
            LayoutPass pass(engine);
            // Placing twice before the change matters: the first placement writes positions, the
            // second finds nothing moved and may skip. The change then meets a layout at rest,
            // which is the state in which it could be missed.
            way.place(engine, pass);
            way.place(engine, pass);
            c.apply(list);
            way.place(engine, pass);
            expectPlacedAsForced(list, (std::string(way.name) + ": " + c.change).c_str());
        }
    }
}

TEST(KeptLayoutTest, AKeptPassFindsALayoutAddedSinceItLooked) {
    Engine engine;
    engine.registerScene("List", buildList);
    engine.loadScene("List");
    LayoutPass pass(engine);
    pass.settle();
    // The pass has already looked at the tree once, so a layout added now is found only if the
    // pass searches again.
    GameObject& inner = engine.scene()->root().find("list")->addChild("inner");
    inner.addComponent<VerticalLayout>().setFitHeight(true);
    inner.addChild("row").size = {100, 30};

    pass.settle();

    EXPECT_EQ(inner.size.y(), 30) << "the new inner list is fitted";
    // The outer list depends on the inner one's fitted height: 3 * 50 + 30 + 3 * 5 = 195. Had it
    // been placed before the inner list was fitted, the forced placement would differ.
    expectPlacedAsForced(*engine.scene()->root().find("list"), "an inner list is added");
}

// Grows a child of the list in its own frame step.
class Grower : public Component {
public:
    GameObject* target = nullptr;
    // Adds a fixed 10 per frame whatever dt is, which keeps the expected heights exact. A null
    // target makes the step do nothing.
    void frame(float dt) override {
        (void)dt;
        if (target != nullptr) target->size.setY(target->size.y() + 10);
    }
};

// A scroll view places its content's layout in its own step; a step that runs between the two
// and moves what the layout placed must wake it.
TEST(KeptLayoutTest, AScrollContentLayoutLooksAgainWhenAStepRanBetween) {
    Engine engine;
    engine.registerScene("List", [](Scene& scene) {
        GameObject& viewport = scene.root().addChild("viewport");
        viewport.size = {400, 300};
        ScrollView& view = viewport.addComponent<ScrollView>();
        // Stepped after the scroll view and before the content.
        Grower& grower = viewport.addChild("grower").addComponent<Grower>();
        GameObject& list = viewport.addChild("list");
        list.size = {400, 0};
        list.addComponent<VerticalLayout>().setFitHeight(true);
        for (const char* name : {"a", "b"}) list.addChild(name).size = {100, 50};
        grower.target = list.find("a");
        // Set last, when the list is already a child of the viewport and has its rows.
        view.setContent(list);
    });
    engine.loadScene("List");
    GameObject& list = *engine.scene()->root().find("viewport/list");
    for (int frame = 0; frame < 3; ++frame) engine.runFrame(1.0 / 60);

    // Three frames add 10 each: 50 + 30 = 80. In the last frame the scroll view places the list
    // with a at 70, then a grows; a layout that trusted that placement would leave the height at
    // 120 instead of 80 + 50 = 130.
    EXPECT_EQ(list.find("a")->size.y(), 80);
    EXPECT_EQ(list.size.y(), 130) << "the list was fitted after the last growth";
    EXPECT_EQ(list.find("b")->localPosition.y(), -65 + 80 + 25);
}

// A change made in a frame after the layout's step, and then frames in which nothing moves: the
// resting layout still places it in the next frame.
TEST(KeptLayoutTest, AChangeLaterInAFrameIsPlacedInTheNext) {
    Engine engine;
    engine.registerScene("List", buildList);
    engine.loadScene("List");
    GameObject& list = *engine.scene()->root().find("list");
    // Added to the root after the list, so its step comes after the layout's and the growth is too
    // late for that frame.
    Grower& grower = engine.scene()->root().addChild("grower").addComponent<Grower>();
    for (int frame = 0; frame < 3; ++frame) engine.runFrame(1.0 / 60);
    grower.target = list.find("b");
    engine.runFrame(1.0 / 60);
    // Growth must stop here. If b kept changing, every later frame would bring a new reason to
    // place, and a missed first change would stay hidden.
    grower.target = nullptr;
    for (int frame = 0; frame < 3; ++frame) engine.runFrame(1.0 / 60);

    EXPECT_EQ(list.find("b")->size.y(), 60);
    expectPlacedAsForced(list, "a child grown after the layout's step");
}

}  // namespace
}  // namespace slime
