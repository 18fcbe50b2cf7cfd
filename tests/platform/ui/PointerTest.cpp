/*
 * Drives presses, moves, releases and wheel turns through PointerInput and checks which element
 * receives each. hitTest() picks the topmost element that takes the pointer; a press then holds on
 * to what it found, a long enough move turns it into a drag of the scroll view, and a release ends
 * in a click only if the button under it is the one pressed. PointerTest works on a bare tree,
 * ScrollingListTest adds a clipped list to it, and the engine tests add scene loading, frames and
 * destruction between events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTree.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ReleaseWatcher.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TouchFilter.h"
#include "platform/ui/VerticalLayout.h"

namespace slime {
namespace {

using uitest::placed;

// Counts the clicks of one button. The action captures `this`, so a Counted has to stay at its
// address for as long as its button may be clicked.
struct Counted {
    int clicks = 0;
    Button& attach(GameObject& object) {
        auto& button = object.addComponent<Button>();
        button.addAction([this] { ++clicks; });
        return button;
    }
};

class PointerTest : public testing::Test {
protected:
    PointerTest() { uitest::makeCanvas(root); }

    void tap(Vec2 point) {
        pointer.down(point);
        pointer.up(point);
    }

    GameObject root{"root"};
    // Declared after root, which it refers to: members are built in this order and destroyed in
    // reverse.
    PointerInput pointer{root};
};

TEST_F(PointerTest, LaterSiblingsAndChildrenLieOnTop) {
    GameObject& lower = placed(root, "lower", {0, 0, 200, 200});
    GameObject& upper = placed(root, "upper", {100, 100, 200, 200});
    GameObject& child = placed(lower, "child", {0, 0, 50, 50});
    for (GameObject* element : {&lower, &upper, &child}) element->addComponent<Button>();

    // The point lies in both siblings (0..200 and 100..300), so only their order decides.
    EXPECT_EQ(hitTest(root, {150, 150}), &upper);
    EXPECT_EQ(hitTest(root, {50, 150}), &lower);
    EXPECT_EQ(hitTest(root, {10, 10}), &child);
    EXPECT_EQ(hitTest(root, {500, 500}), nullptr);
}

// Scales and offsets of every level down to the element count, as its drawn rect shows it.
TEST_F(PointerTest, HitsAnElementWhereItsScaledParentsPutIt) {
    GameObject& outer = placed(root, "outer", {100, 100, 400, 400});
    outer.localScale = {0.5F, 0.5F};
    GameObject& inner = outer.addChild("inner");
    inner.localPosition = {100, 40};
    inner.localScale = {2, 0.5F};
    inner.size = {300, 300};
    GameObject& element = inner.addChild("element");
    element.localPosition = {-20, 60};
    element.size = {40, 80};
    element.addComponent<Button>();
    const Rect drawn = element.worldRect();
    ASSERT_FLOAT_EQ(drawn.w, 40) << "the two scales of x cancel";
    // Scales multiply from parent to child: 80 * 0.5 * 0.5 = 20.
    ASSERT_FLOAT_EQ(drawn.h, 20);

    EXPECT_EQ(hitTest(root, drawn.centre()), &element);
    EXPECT_EQ(hitTest(root, {drawn.x + 1, drawn.y + 1}), &element);
    EXPECT_EQ(hitTest(root, {drawn.x + 1, drawn.y + drawn.h + 2}), nullptr)
        << "just below the scaled rect, inside the unscaled one";
}

TEST_F(PointerTest, InactiveObjectsAndTheirChildrenAreNotHit) {
    GameObject& lower = placed(root, "lower", {0, 0, 200, 200});
    GameObject& panel = placed(root, "panel", {0, 0, 200, 200});
    GameObject& inPanel = placed(panel, "inPanel", {0, 0, 200, 200});
    lower.addComponent<Button>();
    panel.addComponent<Button>();
    inPanel.addComponent<Button>();

    // inPanel is not switched off itself; it drops out because its parent does.
    panel.setActive(false);
    EXPECT_EQ(hitTest(root, {50, 50}), &lower);
    lower.setActive(false);
    EXPECT_EQ(hitTest(root, {50, 50}), nullptr);
}

TEST_F(PointerTest, OnlyElementsThatTakeThePointerBlockIt) {
    GameObject& below = placed(root, "below", {0, 0, 200, 200});
    Counted counted;
    counted.attach(below);
    GameObject& picture = placed(root, "picture", {0, 0, 200, 200});
    auto& image = picture.addComponent<Image>("icon.png");

    // The picture comes later than the button and covers it wholly, yet an Image has raycastTarget
    // off until it is set, so the hit falls to the button.
    tap({50, 50});
    EXPECT_EQ(counted.clicks, 1) << "a decorative image lets the tap through";

    image.raycastTarget = true;
    tap({50, 50});
    EXPECT_EQ(hitTest(root, {50, 50}), &picture);
    EXPECT_EQ(counted.clicks, 1) << "a raycast target swallows the tap";
}

TEST_F(PointerTest, TapOnAChildClicksTheButtonAboveIt) {
    GameObject& card = placed(root, "card", {0, 0, 400, 200});
    Counted counted;
    counted.attach(card);
    GameObject& icon = placed(card, "icon", {10, 10, 50, 50});
    icon.addComponent<Image>().raycastTarget = true;

    // The topmost element here is the icon, which has no button of its own; the click goes up the
    // parents to the card's.
    tap({20, 20});
    EXPECT_EQ(counted.clicks, 1);
}

TEST_F(PointerTest, TouchFilterLetsTapsThroughItsHoleOnly) {
    GameObject& target = placed(root, "target", {100, 100, 100, 300});
    Counted counted;
    counted.attach(target);
    GameObject& overlay = placed(root, "overlay", {0, 0, 1080, 1920});
    overlay.addComponent<Image>().raycastTarget = true;
    GameObject& hint = placed(overlay, "hint", {0, 0, 1080, 1920});
    hint.addComponent<Button>();
    // 100 units tall against a target of 300, so (150, 250) lies on the target but outside the
    // hole and tells the two cases apart.
    Rect hole{100, 100, 100, 100};
    std::vector<Vec2> asked;
    // True lets the overlay take the point, false takes it out of the hit test together with its
    // children. The hint covers the whole screen, so a filter that spoke for the overlay alone
    // would not open the hole.
    overlay.addComponent<TouchFilter>([&](Vec2 p) {
        asked.push_back(p);
        return !hole.contains(p);
    });

    tap({150, 150});
    EXPECT_EQ(counted.clicks, 1)
        << "inside the hole the control below takes the tap, past the overlay's children";
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), (Vec2{150, 150})) << "the filter gets the screen point";

    tap({150, 250});
    EXPECT_EQ(counted.clicks, 1) << "outside the hole the overlay swallows it";
    EXPECT_EQ(hitTest(root, {150, 250}), &hint);
}

// A list of 10 cards of 100 units in a 300-unit viewport at the top of the screen.
class ScrollingListTest : public PointerTest {
protected:
    ScrollingListTest() {
        // Below the list in drawing order, so only clipping keeps the cards off it.
        GameObject& below = placed(root, "below", {0, 300, 400, 100});
        belowCounter.attach(below);
        GameObject& view = placed(root, "view", {0, 0, 400, 300});
        scroller = &view.addComponent<ScrollView>();
        // Content of 1000 units in a view of 300 leaves a range of 700; position 1 is the top of
        // the list and 0 its end.
        GameObject& content = placed(view, "content", {0, 0, 400, 1000});
        content.addComponent<VerticalLayout>();
        for (int i = 0; i < 10; ++i) {
            GameObject& card = placed(content, "card" + std::to_string(i), {0, 0, 400, 100});
            cards.push_back(&counters[i].attach(card));
        }
        scroller->setContent(content);
    }

    int totalClicks() const {
        int total = 0;
        for (const auto& c : counters) total += c.clicks;
        return total;
    }

    ScrollView* scroller = nullptr;
    std::vector<Button*> cards;
    // A plain array, because each button's action keeps the address of its counter.
    Counted counters[10];
    Counted belowCounter;
};

TEST_F(ScrollingListTest, CardsOutsideTheViewportCannotBeHit) {
    EXPECT_EQ(hitTest(root, {200, 50}), &cards[0]->gameObject());
    // card3 lies at 300..400 on screen, under the viewport's bottom edge, over "below".
    tap({200, 350});
    EXPECT_EQ(counters[3].clicks, 0);
    EXPECT_EQ(belowCounter.clicks, 1);

    scroller->setVerticalPosition(0);
    // The end of the range shifts the content up by 700, so screen y 50 shows content y 750, which
    // is card7 (700..800).
    EXPECT_EQ(hitTest(root, {200, 50}), &cards[7]->gameObject());
}

TEST_F(ScrollingListTest, DragScrollsAndDoesNotClick) {
    pointer.down({200, 250});
    EXPECT_TRUE(cards[2]->pressed());
    pointer.move({200, 240});
    EXPECT_TRUE(cards[2]->pressed()) << "within the threshold it is still a tap";
    // 50 units from the press is past the threshold, where 10 was not. The drag starts counting
    // here and not at the press, so this move itself scrolls nothing.
    pointer.move({200, 200});
    EXPECT_FALSE(cards[2]->pressed()) << "the drag took the touch";
    pointer.move({200, 50});
    pointer.up({200, 50});

    EXPECT_EQ(totalClicks(), 0);
    // From the start of the drag (y 200) to the release (y 50): 150 of the 700-unit range.
    EXPECT_FLOAT_EQ(scroller->verticalPosition(), 1 - 150.0f / 700);
}

TEST_F(ScrollingListTest, ADragOnABarScrollsTheListOnlyWhenTheBarCannotBeMoved) {
    // A bar across card2, at 220..240 on screen.
    Slider& bar = placed(cards[2]->gameObject(), "bar", {0, 220, 400, 20}).addComponent<Slider>();
    // The same bar serves both rounds, so its value and the list position are put back each time.
    for (const bool interactable : {true, false}) {
        bar.interactable = interactable;
        bar.setValue(0.5f);
        scroller->setVerticalPosition(1);
        pointer.down({200, 230});
        pointer.move({300, 200});
        // From y 200 to 100 the list would move by 100 of its 700 units. An interactable bar takes
        // the touch instead, and x 300 on its 400 units is 0.75.
        pointer.move({300, 100});
        pointer.up({300, 100});
        EXPECT_EQ(scroller->verticalPosition() < 1, !interactable) << interactable;
        EXPECT_EQ(bar.value(), interactable ? 0.75f : 0.5f) << interactable;
    }
}

TEST_F(ScrollingListTest, SmallMovesStillTap) {
    pointer.down({200, 250});
    pointer.move({205, 245});
    // About 7 units in all, short of a drag, so the release still counts as a tap and the list
    // does not creep.
    pointer.up({205, 245});
    EXPECT_EQ(counters[2].clicks, 1);
    EXPECT_FLOAT_EQ(scroller->verticalPosition(), 1);
}

TEST_F(ScrollingListTest, ScrollingOffIgnoresDragsAndWheelButStillCancelsTheTap) {
    scroller->scrolling = false;
    pointer.down({200, 250});
    // Long enough to let go of the card although nothing scrolls, so a swipe over a fixed list
    // does not end as a click.
    pointer.move({200, 50});
    pointer.up({200, 50});
    pointer.wheel({200, 100}, 200);

    EXPECT_FLOAT_EQ(scroller->verticalPosition(), 1);
    EXPECT_EQ(totalClicks(), 0);
}

TEST_F(ScrollingListTest, WheelOverTheListScrollsIt) {
    // A positive amount moves towards the end of the list: 1 - 350 / 700 = 0.5.
    pointer.wheel({200, 100}, 350);
    EXPECT_FLOAT_EQ(scroller->verticalPosition(), 0.5f);
    pointer.wheel({200, 350}, 350);
    EXPECT_FLOAT_EQ(scroller->verticalPosition(), 0.5f)
        << "outside the list the wheel does nothing";
}

TEST_F(PointerTest, ClicksNeedAnInteractableButtonUnderBothDownAndUp) {
    GameObject& a = placed(root, "a", {0, 0, 100, 100});
    GameObject& b = placed(root, "b", {200, 0, 100, 100});
    Counted countedA;
    Counted countedB;
    Button& buttonA = countedA.attach(a);
    countedB.attach(b);

    // The clicks of both are added up, because neither the button pressed nor the one under the
    // release may act alone.
    pointer.down({50, 50});
    pointer.up({250, 50});
    EXPECT_EQ(countedA.clicks + countedB.clicks, 0) << "released over another button";

    pointer.down({50, 50});
    pointer.up({50, 150});
    EXPECT_EQ(countedA.clicks, 0) << "released beside the button";

    // Disabling stops the pressed state and the click but not the hit test, or a tap on a disabled
    // button would reach whatever lies beneath it.
    buttonA.interactable = false;
    pointer.down({50, 50});
    EXPECT_FALSE(buttonA.pressed());
    pointer.up({50, 50});
    EXPECT_EQ(countedA.clicks, 0);
    EXPECT_EQ(hitTest(root, {50, 50}), &a) << "a disabled button still blocks the pointer";

    buttonA.interactable = true;
    tap({50, 50});
    EXPECT_EQ(countedA.clicks, 1);
}

TEST_F(PointerTest, UpGoesToTheElementThatTookTheDown) {
    GameObject& icon = placed(root, "icon", {0, 0, 100, 100});
    auto& events = icon.addComponent<PointerEvents>();
    std::vector<std::string> seen;
    events.onDown = [&](Vec2 p) { seen.push_back("down " + std::to_string(int(p.x))); };
    events.onUp = [&](Vec2 p) { seen.push_back("up " + std::to_string(int(p.x))); };

    pointer.down({50, 50});
    // The pointer leaves the icon entirely, but the element that took the press is remembered, so
    // the release far outside still reaches it. That first up() ends the hold, and the second,
    // with no press before it, is dropped.
    pointer.move({600, 600});
    pointer.up({700, 700});
    pointer.up({50, 50});

    EXPECT_EQ(seen, (std::vector<std::string>{"down 50", "up 700"}));
}

TEST_F(PointerTest, ReleaseWatchersSeeEveryReleaseWhereverThePressBegan) {
    GameObject& target = placed(root, "target", {100, 100, 100, 100});
    target.addComponent<Button>();
    GameObject& overlay = placed(root, "overlay", {0, 0, 1080, 1920});
    std::vector<Vec2> releases;
    // Watchers are told of a release apart from the hit test: the press at (500, 500) lands on
    // nothing, and its release still arrives. Once the overlay is inactive, the next tap adds no
    // entry.
    overlay.addComponent<ReleaseWatcher>().onRelease = [&](Vec2 p, const GameObject*) {
        releases.push_back(p);
    };

    EXPECT_EQ(hitTest(root, {150, 150}), &target) << "a watcher does not make its object touchable";
    pointer.down({500, 500});
    pointer.up({150, 150});
    overlay.setActive(false);
    tap({150, 150});

    EXPECT_EQ(releases, (std::vector<Vec2>{{150, 150}}));
}

// The watchers learn which button a release ended a tap on, whether or not it could act.
TEST_F(PointerTest, ReleaseWatchersAreToldTheButtonTheTouchTapped) {
    GameObject& target = placed(root, "target", {100, 100, 100, 100});
    Button& button = target.addComponent<Button>();
    placed(target, "label", {100, 100, 50, 50}).addComponent<Image>().raycastTarget = true;
    GameObject& other = placed(root, "other", {500, 500, 100, 100});
    other.addComponent<Button>();
    GameObject& watcher = placed(root, "watcher", {0, 0, 0, 0});
    // Starts as, and is reset to, an object that no case expects, so a watcher that was not called
    // fails even the cases that expect null.
    const GameObject* told = &watcher;
    watcher.addComponent<ReleaseWatcher>().onRelease = [&](Vec2, const GameObject* tapped) {
        told = tapped;
    };
    struct Case {
        const char* what;
        Vec2 down;
        Vec2 up;
        bool interactable;
        const GameObject* tapped;
    };
    for (const Case& c : {Case{"a tap", {150, 150}, {150, 150}, true, &target},
                          Case{"a tap on its child", {120, 120}, {120, 120}, true, &target},
                          Case{"a disabled button", {150, 150}, {150, 150}, false, &target},
                          Case{"pressed elsewhere", {550, 550}, {150, 150}, true, nullptr},
                          Case{"pressed on nothing", {50, 50}, {150, 150}, true, nullptr},
                          Case{"released beside it", {150, 150}, {50, 50}, true, nullptr}}) {
        button.interactable = c.interactable;
        told = &watcher;
        pointer.down(c.down);
        pointer.up(c.up);
        EXPECT_EQ(told, c.tapped) << c.what;
    }
    button.interactable = true;
    // The click runs before the watchers are told, and here it destroys the button's object; they
    // must then get null and not a pointer to something on its way out.
    button.addAction([&target] { target.destroy(); });
    told = &watcher;
    tap({150, 150});
    EXPECT_EQ(told, nullptr) << "a button its click destroyed";
}

TEST_F(PointerTest, SliderFollowsThePointerWithinItsRange) {
    GameObject& bar = placed(root, "bar", {100, 100, 200, 20});
    auto& slider = bar.addComponent<Slider>();
    std::vector<float> changes;
    slider.onValueChanged = [&](float v) { changes.push_back(v); };

    // The bar spans x 100..300: 150 gives 50 / 200 = 0.25, 250 gives 0.75, and 900 is held at 1.
    // The release at the same x changes nothing and so reports nothing.
    pointer.down({150, 110});
    pointer.move({250, 110});
    pointer.move({900, 110});
    pointer.up({900, 110});

    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

class EnginePointerTest : public testing::Test {
protected:
    EnginePointerTest() {
        engine.registerScene("Test", [this](Scene& scene) {
            GameObject& icon = placed(scene.root(), "icon", {0, 0, 100, 100});
            auto& events = icon.addComponent<PointerEvents>();
            events.onUp = [this](Vec2) { ++ups; };
            sceneButton.attach(icon);
        });
        engine.loadScene("Test");
    }

    Engine engine;
    // Built before the constructor body loads the scene, so it has to find the scene's tree when
    // it is used and not when it is made.
    PointerInput pointer{engine};
    int ups = 0;
    Counted sceneButton;
};

// A tap lifted where it went down looks again when something ran in between: here a press
// handler or a frame that makes a cover over the button take the pointer (a flag that no
// engine count sees), so that the cover takes the release.
TEST(EnginePointerTapTest, CoverShownBetweenPressAndReleaseTakesTheRelease) {
    enum class Shown { onDown, onUp, byAFrame };
    for (const Shown shown : {Shown::onDown, Shown::onUp, Shown::byAFrame}) {
        Engine engine;
        GameObject& object = placed(engine.persistentRoot(), "button", {0, 0, 100, 100});
        Counted counted;
        counted.attach(object);
        // A later sibling of the button, so it takes the pointer as soon as its image is a raycast
        // target; until then the press goes to the button.
        GameObject& cover = placed(engine.persistentRoot(), "cover", {0, 0, 100, 100});
        auto& image = cover.addComponent<Image>();
        image.raycastTarget = false;
        auto& events = object.addComponent<PointerEvents>();
        const auto show = [&image](Vec2) { image.raycastTarget = true; };
        if (shown == Shown::onDown) events.onDown = show;
        // The release handler runs before the click is decided, so even a cover shown by the
        // release itself keeps the button from being clicked.
        if (shown == Shown::onUp) events.onUp = show;
        PointerInput pointer(engine);

        pointer.down({50, 50});
        if (shown == Shown::byAFrame) {
            // Posted work runs inside runFrame(), called while `show` is still in scope, so
            // capturing it by reference is enough.
            engine.post([&show] { show({}); });
            engine.runFrame(0.02f);
        }
        pointer.up({50, 50});
        EXPECT_EQ(counted.clicks, 0) << static_cast<int>(shown);
    }
}

TEST_F(EnginePointerTest, ElementDestroyedWhileHeldGetsNothingMore) {
    // A copy, so the element is freed while the template it came from lives on.
    GameObject& copy = instantiate(*engine.scene()->root().find("icon"), engine.scene()->root());
    // The copy is the later sibling and lies over its template, so it takes this press.
    pointer.down({50, 50});
    copy.destroy();
    engine.runFrame(1.0 / 60);  // frees it
    pointer.move({50, 80});
    // The template is now the one under the pointer, and it must stay quiet too, because the press
    // was not its own.
    pointer.up({50, 50});

    EXPECT_EQ(ups, 0);
    EXPECT_EQ(sceneButton.clicks, 0);
}

TEST_F(EnginePointerTest, PersistentObjectsLieOverTheScene) {
    GameObject& cover = placed(engine.persistentRoot(), "cover", {0, 0, 100, 100});
    Counted counted;
    counted.attach(cover);

    // Both buttons fill the same rect, so only the order of the two trees decides.
    pointer.down({50, 50});
    pointer.up({50, 50});

    EXPECT_EQ(counted.clicks, 1);
    EXPECT_EQ(sceneButton.clicks, 0);
}

// The pointer of an engine keeps the watchers it found until the tree changes: a watcher added
// later, one switched off and one destroyed between two releases are each seen as they are.
TEST_F(EnginePointerTest, ReleaseWatchersFollowTheTreeBetweenReleases) {
    GameObject& scene = engine.scene()->root();
    std::vector<std::string> seen;
    const auto watch = [&](const char* name) -> GameObject& {
        GameObject& object = placed(scene, name, {0, 0, 1080, 1920});
        // `name` is copied as a pointer, which is enough for the string literals passed in.
        object.addComponent<ReleaseWatcher>().onRelease = [&seen, name](Vec2, const GameObject*) {
            seen.push_back(name);
        };
        return object;
    };
    GameObject& first = watch("first");
    pointer.down({50, 50});
    pointer.up({50, 50});
    GameObject& second = watch("second");
    pointer.down({50, 50});
    pointer.up({50, 50});
    // No frame runs before the next release, so the switch itself has to make the pointer look
    // again.
    first.setActive(false);
    pointer.down({50, 50});
    pointer.up({50, 50});
    second.destroy();
    // The frame frees the destroyed object; a watcher still kept from the last release would
    // dangle.
    engine.runFrame(1.0 / 60);
    pointer.down({50, 50});
    pointer.up({50, 50});

    // Release by release: first; first and second; second; none.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "first", "second", "second"}));
}

}  // namespace
}  // namespace slime
