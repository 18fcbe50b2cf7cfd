/*
 * Checks the object tree: copying, sibling order, world geometry, paths, new parents and
 * destruction. Most tests build a free tree from a GameObject on the stack, without an engine. The
 * two that depend on lifecycle calls or timers load an empty scene and work below its root. The
 * helper components show which ones a copy takes along, through clone(), and report their
 * lifecycle calls to a vector of the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace slime {
namespace {

// A copyable component, as UI elements are.
class Tag : public Component {
public:
    explicit Tag(std::string initial) : text(std::move(initial)) {}
    // Copies through the copy constructor, so the text comes along. The owner must still become
    // the new object, which the instantiate test checks.
    std::unique_ptr<Component> clone() const override { return std::make_unique<Tag>(*this); }
    std::string text;
};

// A game component: not copied by instantiate.
class Behaviour : public Component {};

// Records, at create(), how many children its object had.
class ChildCounter : public Component {
public:
    explicit ChildCounter(std::vector<std::size_t>& seen) : seen_(seen) {}
    std::unique_ptr<Component> clone() const override {
        // The copy refers to the same vector, so the create() of an instantiated object reports to
        // the test as well.
        return std::make_unique<ChildCounter>(*this);
    }
    void create() override { seen_.push_back(gameObject().children().size()); }
    // 999 marks the destruction; no object in these tests has that many children.
    void destroyed() override { seen_.push_back(999); }

private:
    std::vector<std::size_t>& seen_;
};

// Direct children only, in sibling order, so a whole order can be compared at once.
std::vector<std::string> childNames(const GameObject& obj) {
    std::vector<std::string> names;
    for (const auto& child : obj.children()) names.push_back(child->name());
    return names;
}

TEST(GameObject, InstantiateCopiesTheSubtreeAndItsCopyableComponents) {
    GameObject root("Canvas");
    GameObject& list = root.addChild("List");
    list.addChild("Existing");
    GameObject& templ = root.addChild("CardTemplate");
    templ.active = false;
    templ.localPosition = {10, 20};
    templ.localScale = {2, 3};
    templ.size = {300, 120};
    templ.opacity = 0.5f;
    templ.addComponent<Tag>("card");
    // Has no clone() of its own and is left out of the copy, which therefore has one component and
    // not two.
    templ.addComponent<Behaviour>();
    GameObject& text = templ.addChild("Text");
    text.addComponent<Tag>("name");
    // An inactive object two levels down shows that the flag is copied at each level and not only
    // at the top.
    text.addChild("Icon").active = false;

    GameObject& copy = instantiate(templ, list);

    // The copy keeps the template's name and goes after the children already there.
    EXPECT_EQ(childNames(list), (std::vector<std::string>{"Existing", "CardTemplate"}));
    EXPECT_FALSE(copy.active);
    EXPECT_EQ(copy.localPosition, (Vec2{10, 20}));
    EXPECT_EQ(copy.localScale, (Vec2{2, 3}));
    EXPECT_EQ(copy.size, (Vec2{300, 120}));
    EXPECT_EQ(copy.opacity, 0.5f);
    ASSERT_EQ(copy.components().size(), 1u);
    ASSERT_NE(copy.getComponent<Tag>(), nullptr);
    EXPECT_EQ(&copy.getComponent<Tag>()->gameObject(), &copy);
    EXPECT_EQ(copy.getComponent<Behaviour>(), nullptr);
    GameObject* copiedText = copy.find("Text");
    ASSERT_NE(copiedText, nullptr);
    EXPECT_EQ(copiedText->getComponent<Tag>()->text, "name");
    EXPECT_EQ(&copiedText->getComponent<Tag>()->gameObject(), copiedText);
    ASSERT_NE(copy.find("Text/Icon"), nullptr);
    EXPECT_FALSE(copy.find("Text/Icon")->active);

    // The copy owns its text: changing it must not reach the template.
    copiedText->getComponent<Tag>()->text = "changed";
    EXPECT_EQ(text.getComponent<Tag>()->text, "name");
}

TEST(GameObject, InstantiateInALiveSceneCreatesAfterTheWholeCopyExists) {
    std::vector<std::size_t> seen;  // outlives the engine, whose teardown still counts
    Engine engine;
    engine.registerScene("Game", [](Scene&) {});
    engine.loadScene("Game");
    // Not part of the engine's scene, so its own component gets no create() and adds nothing to
    // the vector.
    GameObject templ("Template");
    templ.addComponent<ChildCounter>(seen);
    templ.addChild("A");
    templ.addChild("B");

    instantiate(templ, engine.scene()->root());

    // One entry, from the copy. A create() called before the children were copied would have
    // recorded 0.
    EXPECT_EQ(seen, std::vector<std::size_t>{2});
}

TEST(GameObject, SiblingIndexMovesWithinTheParentAndClamps) {
    struct Case {
        int from;
        int to;
        std::vector<std::string> order;
    };
    // The target index counts after the object has been taken out: moving a from 0 to 2 leaves b,
    // c, d and puts a in front of d. Indexes outside the list are held to its ends, so 99 acts as
    // 3 and -5 as 0.
    const std::vector<Case> cases = {
        {0, 2, {"b", "c", "a", "d"}},  {3, 0, {"d", "a", "b", "c"}},  {1, 1, {"a", "b", "c", "d"}},
        {1, 99, {"a", "c", "d", "b"}}, {2, -5, {"c", "a", "b", "d"}},
    };
    for (const Case& c : cases) {
        GameObject list("List");
        for (const char* name : {"a", "b", "c", "d"}) list.addChild(name);
        // The reference stays good through the move, because the list holds pointers to the
        // children and only those change places.
        GameObject& moved = *list.children()[c.from];

        moved.setSiblingIndex(c.to);

        EXPECT_EQ(childNames(list), c.order) << c.from << " -> " << c.to;
        EXPECT_EQ(moved.siblingIndex(),
                  std::find(c.order.begin(), c.order.end(), moved.name()) - c.order.begin());
    }
}

TEST(GameObject, WorldRectFollowsParentPositionsAndScales) {
    GameObject root("Scene");
    root.localPosition = {540, 960};
    GameObject& panel = root.addChild("Panel");
    panel.localPosition = {100, -200};
    panel.localScale = {2, 0.5f};
    GameObject& button = panel.addChild("Button");
    button.localPosition = {10, 40};
    button.localScale = {1.5f, 2};
    button.size = {100, 60};

    // Centre: 540 + 100 + 2 * 10, 960 - 200 + 0.5 * 40; scale (3, 1).
    EXPECT_EQ(button.worldPosition(), (Vec2{660, 780}));
    // The position is the centre of the rect: 660 - 300 / 2 = 510 and 780 - 60 / 2 = 750, with the
    // size 100 * 3 by 60 * 1.
    EXPECT_EQ(button.worldRect(), (Rect{510, 750, 300, 60}));
    EXPECT_TRUE(button.worldRect().contains({510, 750}));
    // The left and lower edges belong to the rect, the right one does not: 510 + 300 = 810 is
    // already outside.
    EXPECT_FALSE(button.worldRect().contains({810, 780}));
}

TEST(GameObject, FindAndPathAgree) {
    GameObject root("Game");
    GameObject& card = root.addChild("Canvas").addChild("Cards").addChild("Card0");

    // The path leaves out the name of the root, so it can be handed to find() on that root. The
    // empty path stands for the root itself in both directions.
    EXPECT_EQ(card.path(), "Canvas/Cards/Card0");
    EXPECT_EQ(root.find(card.path()), &card);
    EXPECT_EQ(root.find("Canvas/Cards/Card1"), nullptr);
    EXPECT_EQ(root.find(""), &root);
    EXPECT_EQ(root.path(), "");
}

TEST(GameObject, SetParentKeepsLocalTransformAndRefusesCycles) {
    GameObject root("Root");
    GameObject& a = root.addChild("A");
    GameObject& b = root.addChild("B");
    GameObject& inner = a.addChild("Inner");
    inner.localPosition = {5, 6};

    inner.setParent(b);

    EXPECT_EQ(inner.parent(), &b);
    EXPECT_TRUE(a.children().empty());
    EXPECT_EQ(inner.localPosition, (Vec2{5, 6}));
    // Inner is a child of b by now, so putting b below it would close a loop. The same holds for
    // the root below its own child.
    EXPECT_THROW(b.setParent(inner), std::logic_error);
    EXPECT_THROW(root.setParent(a), std::logic_error);
}

TEST(GameObject, ActiveInHierarchyNeedsEveryAncestorActive) {
    GameObject root("Root");
    GameObject& panel = root.addChild("Panel");
    GameObject& label = panel.addChild("Label");

    panel.setActive(false);
    EXPECT_FALSE(label.activeInHierarchy());
    // The flag is the object's own and is not touched by the parent, so switching the panel on
    // again is enough to bring the label back.
    EXPECT_TRUE(label.active);
    panel.setActive(true);
    EXPECT_TRUE(label.activeInHierarchy());
}

TEST(GameObject, DestroyEndsTheSubtreeAndWhatItOwns) {
    Engine engine;
    engine.registerScene("Game", [](Scene&) {});
    engine.loadScene("Game");
    std::vector<std::size_t> seen;
    GameObject& panel = engine.scene()->root().addChild("Panel");
    GameObject& row = panel.addChild("Row");
    row.addComponent<ChildCounter>(seen);
    int unsubscribed = 0;
    row.own(Disposable([&unsubscribed] { ++unsubscribed; }));
    Disposable timer = row.every(1, [] {});

    panel.destroy();
    // A second call must do nothing: the counts below allow one clean-up and one destroyed().
    panel.destroy();

    EXPECT_TRUE(engine.scene()->root().children().empty());
    // Row is still read after its destruction, which works as long as no frame is run in between:
    // its memory is freed at the end of a frame.
    EXPECT_TRUE(row.isDestroyed());
    EXPECT_FALSE(row.activeInHierarchy());
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 999}));
    EXPECT_EQ(unsubscribed, 1);
    EXPECT_FALSE(timer.active());
    // An object already destroyed cannot keep anything for later, so what it is given is disposed
    // of at once and the count goes from 1 to 2.
    row.own(Disposable([&unsubscribed] { ++unsubscribed; }));
    EXPECT_EQ(unsubscribed, 2);
    EXPECT_FALSE(row.after(1, [] {}).active());
}

}  // namespace
}  // namespace slime
