/*
 * Checks that a PressdeButton raises onpressed once when the pointer goes down and cancelpressed
 * once when it is released, even far outside the button, and that copying one leaves its listeners
 * behind.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/PressdeButton.h"

namespace slime {
namespace {

TEST(PressdeButtonTest, PressAndReleaseRaiseOneEventEachWhereverThePointerEnds) {
    GameObject root("Canvas");
    root.localPosition = {540, 960};
    root.size = {1080, 1920};
    // The icon is given no position, so it sits at the canvas's own (540, 960), where the press
    // lands.
    GameObject& icon = root.addChild("SkillIcon");
    icon.size = {100, 100};
    PressdeButton& button = icon.addComponent<PressdeButton>();
    int pressed = 0;
    int released = 0;
    button.onpressed.subscribe(&root, "show", [&pressed] { ++pressed; });
    button.cancelpressed.subscribe(&root, "hide", [&released] { ++released; });

    PointerInput pointer(root);
    pointer.down({540, 960});
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, 0);
    pointer.move({1000, 100});  // far away from the icon while held
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, 0);
    pointer.up({1000, 100});
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, 1);
}

TEST(PressdeButtonTest, ACopyStartsWithoutTheTemplatesListeners) {
    GameObject root("Canvas");
    GameObject& templ = root.addChild("SkillTemplate");
    int templateCalls = 0;
    templ.addComponent<PressdeButton>().onpressed.subscribe(&root, "show",
                                                            [&templateCalls] { ++templateCalls; });
    GameObject& copy = instantiate(templ, root);
    auto* copied = copy.getComponent<PressdeButton>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->onpressed.empty());
    // Called directly, with no pointer involved: the press has to work without listeners and must
    // not reach those of the template.
    copied->onDown({0, 0});
    EXPECT_EQ(templateCalls, 0);
}

}  // namespace
}  // namespace slime
