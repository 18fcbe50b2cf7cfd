/*
 * Checks that an object with its `overlay` flag set is hit ahead of the rest of the tree, whatever
 * is drawn after its parent and whatever clips it. The fixture builds an icon with a popup and a
 * list drawn over both, and its tests ask hitTest() and OverlayLayer about that bare tree. The
 * engine tests go through PointerInput, where a popup has to win across two trees, that of the
 * scene and that of the persistent objects.
 */
#include <gtest/gtest.h>

#include "UiTree.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/OverlayLayer.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/ScrollView.h"

namespace slime {
namespace {

using uitest::placed;

// An icon whose popup hangs below it, over a list drawn after the icon.
class OverlayLayerTest : public testing::Test {
protected:
    OverlayLayerTest() {
        uitest::makeCanvas(root);
        GameObject& icon = placed(root, "icon", {0, 0, 200, 100});
        icon.addComponent<Button>();
        popup = &placed(icon, "popup", {0, 100, 400, 300});
        popup->overlay = true;
        // placed() takes canvas units, not units relative to the parent: the button has y 100 like
        // its popup, and (50, 150) falls inside both.
        popupButton = &placed(*popup, "close", {0, 100, 100, 100}).addComponent<Button>();
        list = &placed(root, "list", {0, 0, 1080, 1000});
        list->addComponent<Button>();
    }

    GameObject root{"root"};
    GameObject* popup = nullptr;
    Button* popupButton = nullptr;
    GameObject* list = nullptr;
};

TEST_F(OverlayLayerTest, PopupTakesThePointerBeforeWhatIsDrawnAfterItsParent) {
    EXPECT_EQ(hitTest(root, {50, 150}), &popupButton->gameObject());
    // x 300 is inside the popup (0..400) but right of its button (0..100), so the pointer goes on
    // to the list.
    EXPECT_EQ(hitTest(root, {300, 150}), list) << "the popup itself takes no pointer";
    EXPECT_EQ(hitTest(root, {50, 50}), list) << "the icon stays under the later list";

    popup->parent()->setActive(false);
    EXPECT_EQ(hitTest(root, {50, 150}), list) << "a hidden parent hides its popup";
}

TEST_F(OverlayLayerTest, LaterPopupLiesOnTopOfAnEarlierOne) {
    GameObject& later = placed(*list, "later", {0, 100, 100, 100});
    later.overlay = true;
    later.addComponent<Button>();

    EXPECT_EQ(hitTest(root, {50, 150}), &later);
    // Listed from the bottom up: the icon precedes the list in the tree, so its popup comes first
    // and `later`, the last, wins the hit.
    const std::vector<GameObject*> expected{popup, &later};
    GameObject* const roots[]{&root};
    EXPECT_EQ(OverlayLayer::popupsOf(roots), expected);
}

TEST_F(OverlayLayerTest, ClippingScrollViewDoesNotCutAPopup) {
    GameObject& view = placed(root, "view", {600, 0, 400, 200});
    view.addComponent<ScrollView>();
    // Starts at y 300 while the viewport ends at y 200, so it is clipped entirely until it becomes
    // a popup.
    GameObject& held = placed(view, "held", {600, 300, 200, 200});
    held.addComponent<Button>();
    EXPECT_EQ(hitTest(root, {700, 400}), list) << "outside the viewport";

    held.overlay = true;
    EXPECT_EQ(hitTest(root, {700, 400}), &held);
}

TEST_F(OverlayLayerTest, CopyOfATemplateIsAPopupToo) {
    GameObject& copy = instantiate(*popup, root);
    EXPECT_TRUE(copy.overlay);
    // popupOf() climbs from an element to the popup holding it, and gives null when there is none.
    EXPECT_EQ(OverlayLayer::popupOf(*copy.find("close")), &copy);
    EXPECT_EQ(OverlayLayer::popupOf(*list), nullptr);
}

TEST(OverlayLayerEngineTest, PopupOfTheSceneLiesOverThePersistentObjects) {
    Engine engine;
    GameObject* popup = nullptr;
    engine.registerScene("Test", [&popup](Scene& scene) {
        popup = &placed(scene.root(), "popup", {0, 0, 100, 100});
        popup->overlay = true;
        popup->addComponent<Button>();
    });
    engine.loadScene("Test");
    GameObject& cover = placed(engine.persistentRoot(), "cover", {0, 0, 100, 100});
    cover.addComponent<Button>();

    EXPECT_EQ(PointerInput(engine).elementAt({50, 50}), popup);
    const std::vector<GameObject*> trees{&engine.scene()->root(), &engine.persistentRoot()};
    EXPECT_EQ(OverlayLayer::treesOf(engine), trees);
}

// The pointer keeps its list of popups between looks: a popup shown or hidden in between is
// seen at the next look.
TEST(OverlayLayerEngineTest, PopupShownOrHiddenBetweenLooksIsSeenAtTheNext) {
    Engine engine;
    // Drawn first: only being a popup puts it over the button.
    GameObject& popup = placed(engine.persistentRoot(), "popup", {0, 0, 100, 100});
    popup.overlay = true;
    popup.addComponent<Button>();
    popup.setActive(false);
    GameObject& below = placed(engine.persistentRoot(), "below", {0, 0, 100, 100});
    below.addComponent<Button>();
    // One pointer makes all three looks with no frame run in between, so its kept list has to
    // notice setActive() by itself.
    PointerInput pointer(engine);

    EXPECT_EQ(pointer.elementAt({50, 50}), &below);
    popup.setActive(true);
    EXPECT_EQ(pointer.elementAt({50, 50}), &popup);
    popup.setActive(false);
    EXPECT_EQ(pointer.elementAt({50, 50}), &below);
}

}  // namespace
}  // namespace slime
