/*
 * Follows tips through their life on a reduced battle screen: showing one puts a toast under the
 * tip root, running frames ages it, and after half a second it is hidden and handed to the TipShow
 * pool. The next tip takes a toast from that pool before a new one is made. Time advances only
 * through runFrame, so the steps are exact.
 */
#include <gtest/gtest.h>

#include "TipScreen.h"
#include "battle/Pool.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "scenes/GameProcessState.h"
#include "ui/IPanel.h"
#include "ui/PanelControl.h"
#include "ui/TipShow.h"

namespace slime {
namespace {

class TipsTest : public testing::Test {
protected:
    void SetUp() override {
        GameProcessState::reset();
        engine.registerScene("Game", buildTipScreen);
        engine.loadScene("Game");
        // Looked up only after loading, since the scene builder creates the node.
        tipRoot = engine.scene()->root().find("TipRoot");
    }

    // Toasts waiting for reuse; those on screen are not in the pool.
    std::size_t idle() const { return Pool<TipShow>::instance.Objs.size(); }

    Engine engine;
    GameObject* tipRoot = nullptr;
};

TEST_F(TipsTest, TwoTipsShowTwoToastsThatEachReturnHalfASecondAfterTheirStart) {
    PanelControl::ins->showTips("孵化室已满");
    engine.runFrame(0.2);
    PanelControl::ins->showTips("基因不足");
    ASSERT_EQ(tipRoot->children().size(), 2U);
    const GameObject& first = *tipRoot->children()[0];
    const GameObject& second = *tipRoot->children()[1];
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.getComponent<TipShow>()->tip->text(), "孵化室已满");
    EXPECT_EQ(second.getComponent<TipShow>()->tip->text(), "基因不足");
    // No frame has run since the second tip, so its toast still has the untouched start scale.
    EXPECT_EQ(second.localScale, (Vec2{PanelControl::tipStartScale, PanelControl::tipStartScale}));
    EXPECT_EQ(second.localPosition, (Vec2{0, 0}));

    engine.runFrame(0.31);  // 0.51 s after the first, 0.31 s after the second
    EXPECT_EQ(idle(), 1U);
    EXPECT_FALSE(first.active);
    EXPECT_TRUE(second.active);
    // Brings the second toast to 0.51 s, past its own half second.
    engine.runFrame(0.2);
    EXPECT_EQ(idle(), 2U);
    EXPECT_FALSE(second.active);
}

TEST_F(TipsTest, AReturnedToastIsReusedAtFullStartState) {
    PanelControl::ins->showTips("第一条");
    engine.runFrame(0.6);
    ASSERT_EQ(idle(), 1U);
    // Kept to prove below that the same component comes back and not just an equal one.
    const TipShow* returned = Pool<TipShow>::instance.Objs.front();

    PanelControl::ins->showTips("第二条");
    EXPECT_EQ(idle(), 0U);
    // Still a single child: the second tip added no toast.
    ASSERT_EQ(tipRoot->children().size(), 1U);
    const GameObject& toast = *tipRoot->children()[0];
    EXPECT_EQ(toast.getComponent<TipShow>(), returned);
    EXPECT_TRUE(toast.active);
    EXPECT_EQ(toast.localScale, (Vec2{PanelControl::tipStartScale, PanelControl::tipStartScale}));
    EXPECT_EQ(returned->tip->text(), "第二条");
}

}  // namespace
}  // namespace slime
