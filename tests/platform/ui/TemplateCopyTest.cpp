/*
 * Checks what instantiate() carries over from a template and how a button runs its actions. The
 * fixture builds an inactive template under a canvas root, with a button, an image, a touch filter
 * and a labelled child; each test copies it and compares the copy with the template. Both buttons
 * write to one shared log, so the order of entries shows whose actions ran. The last test needs no
 * template and changes a button's list in the middle of a click.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTree.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TouchFilter.h"

namespace slime {
namespace {

// Copies of a template keep their UI components and what they were set to. Button actions
// are copied too (the designer's wiring of a template is part of it); the copies' lists are
// their own from then on.
class TemplateCopyTest : public testing::Test {
protected:
    TemplateCopyTest() {
        uitest::makeCanvas(root);
        templ = &uitest::placed(root, "UnitScroll", {0, 0, 400, 220});
        templ->setActive(false);
        auto& button = templ->addComponent<Button>();
        // The action captures the fixture, so a copied action still writes to this same log.
        button.addAction([this] { log.push_back("designer"); });
        button.interactable = false;
        auto& image = templ->addComponent<Image>("slime.png");
        image.tint = Color{10, 20, 30, 40};
        image.preserveAspect = true;
        GameObject& info = templ->addChild("InfoText");
        info.size = {380, 200};
        info.addComponent<Label>("<b>史莱姆</b>", 24).horizontal = Label::HorizontalAlign::left;
        templ->addComponent<TouchFilter>([](Vec2 p) { return p.x < 100; });
    }

    GameObject root{"root"};
    GameObject* templ = nullptr;
    std::vector<std::string> log;
};

TEST_F(TemplateCopyTest, CopyKeepsComponentsAndSettings) {
    GameObject& copy = instantiate(*templ, root);

    auto* button = copy.getComponent<Button>();
    auto* image = copy.getComponent<Image>();
    auto* label = copy.find("InfoText")->getComponent<Label>();
    ASSERT_TRUE(button && image && label && copy.getComponent<TouchFilter>());
    // The copied component must name the copy as its owner, not the template it came from.
    EXPECT_EQ(&button->gameObject(), &copy);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(image->sprite, "slime.png");
    EXPECT_EQ(image->tint, (Color{10, 20, 30, 40}));
    EXPECT_TRUE(image->preserveAspect);
    EXPECT_EQ(label->plainText(), "史莱姆");
    EXPECT_EQ(label->fontSize(), 24);
    EXPECT_EQ(label->horizontal, Label::HorizontalAlign::left);
    EXPECT_EQ(&label->gameObject(), copy.find("InfoText"));
}

TEST_F(TemplateCopyTest, CopyRunsTheTemplateActionsAndOwnsItsList) {
    GameObject& copy = instantiate(*templ, root);
    auto* button = copy.getComponent<Button>();
    button->interactable = true;
    button->addAction([this] { log.push_back("copy"); });

    button->click();
    templ->getComponent<Button>()->interactable = true;
    templ->getComponent<Button>()->click();

    // The copy ran the inherited action and then its own. The template, clicked last, ran just its
    // one, so the addition to the copy did not reach back.
    EXPECT_EQ(log, (std::vector<std::string>{"designer", "copy", "designer"}));
}

TEST_F(TemplateCopyTest, CopyOfAPressedButtonIsNotPressed) {
    // The fixture leaves the template inactive and its button off, so both are switched on before
    // a press can land.
    templ->setActive(true);
    templ->getComponent<Button>()->interactable = true;
    PointerInput pointer(root);
    // The point lies inside the 400 by 220 rect and satisfies the touch filter's x below 100.
    pointer.down({50, 50});
    ASSERT_TRUE(templ->getComponent<Button>()->pressed());

    GameObject& copy = instantiate(*templ, root);

    EXPECT_FALSE(copy.getComponent<Button>()->pressed());
}

TEST(Button, ClickRunsTheListItStartedWith) {
    GameObject object("button");
    auto& button = object.addComponent<Button>();
    std::vector<int> ran;
    button.addAction([&] {
        ran.push_back(1);
        // Replaces the list while click() is still running it. The action that pushes 2 must run
        // all the same, and the new one waits for the second click.
        button.setAction([&] { ran.push_back(3); });
    });
    button.addAction([&] { ran.push_back(2); });

    button.click();
    button.click();

    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(button.actionCount(), 1u);
    button.clearActions();
    button.click();
    EXPECT_EQ(ran.size(), 3u);
}

}  // namespace
}  // namespace slime
