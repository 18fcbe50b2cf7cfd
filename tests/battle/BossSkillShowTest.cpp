/*
 * Checks that a skill icon keeps its name in view and opens its description panel only between a
 * press and a release. The fixture builds one template icon, and the tests work on copies of it
 * placed under the engine's persistent root. Presses go straight to the button's own handlers, so
 * no pointer position or frame is involved.
 */
#include <gtest/gtest.h>

#include "battle/BossSkillShow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/PressdeButton.h"

namespace slime {
namespace {

// Skill icons copied from one template into a live tree, as the boss view makes them.
class BossSkillShowTest : public testing::Test {
protected:
    BossSkillShowTest() {
        icon.addComponent<PressdeButton>();
        BossSkillShow& show = icon.addComponent<BossSkillShow>();
        // Both pointers lead into the template's own children. The tests read them from a copy, so
        // they rely on instantiate() redirecting them to the copy's children; otherwise all icons
        // would share one panel.
        show.Name = &icon.addChild("Name").addComponent<Label>();
        show.detail = &icon.addChild("Panel").addChild("detail").addComponent<Label>();
    }

    BossSkillShow& copy() {
        return *instantiate(icon, engine.persistentRoot()).getComponent<BossSkillShow>();
    }
    static bool panelShown(const BossSkillShow& show) {
        return show.detail->gameObject().parent()->active;
    }
    static void press(BossSkillShow& show) {
        show.gameObject().getComponent<PressdeButton>()->onDown({0, 0});
    }
    static void release(BossSkillShow& show) {
        show.gameObject().getComponent<PressdeButton>()->onUp({0, 0});
    }

    Engine engine;
    GameObject icon{"skilltemplate"};
};

TEST_F(BossSkillShowTest, TheNameShowsAlwaysAndTheDescriptionOnlyWhileTheIconIsHeld) {
    BossSkillShow& first = copy();
    BossSkillShow& second = copy();
    first.setdes("重踏", "每30秒践踏一次");
    EXPECT_EQ(first.Name->text(), "重踏");
    EXPECT_EQ(first.detail->text(), "每30秒践踏一次");
    EXPECT_FALSE(panelShown(first));

    press(first);
    EXPECT_TRUE(panelShown(first));
    EXPECT_FALSE(panelShown(second));
    release(first);
    EXPECT_FALSE(panelShown(first));

    press(second);
    EXPECT_TRUE(panelShown(second));
    EXPECT_FALSE(panelShown(first));
}

}  // namespace
}  // namespace slime
