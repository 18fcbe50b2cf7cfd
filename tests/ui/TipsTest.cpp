/*
 * Follows tips from their appearance to their return to the pool, on a small screen built for the
 * purpose instead of the full game. The engine is stepped by hundredths of a second, so a test can
 * stop just before or just after a toast ends. Toasts are kept and reused after fading: the pool's
 * size tells how many are idle, and the children of the tip layer tell how many were ever made.
 */
#include <gtest/gtest.h>

#include <cmath>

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
        // The pool is static and would otherwise still hold toasts of an earlier test's scene, so
        // it is reset before the scene loads.
        GameProcessState::reset();
        engine.registerScene("Game", buildTipScreen);
        engine.loadScene("Game");
        tipRoot = engine.scene()->root().find("TipRoot");
    }

    std::size_t idle() const { return Pool<TipShow>::instance.Objs.size(); }
    void play(double seconds) {
        // Rounded because the product may fall just short of a whole number: 0.29 * 100 is
        // slightly under 29 and would lose a frame if cut off.
        for (long i = 0; i < std::lround(seconds * 100); ++i) engine.runFrame(0.01);
    }

    Engine engine;
    GameObject* tipRoot = nullptr;
};

// A toast's life: it pops in half a second, stays while it is read, then fades.
double lifeOf(const std::string& des) {
    return PanelControl::tipSeconds + PanelControl::readingSeconds(des) +
           PanelControl::tipFadeSeconds;
}

TEST(TipReading, ALongerTipStaysLongerWithinItsBounds) {
    const struct {
        const char* des;
        double seconds;
    } cases[] = {
        {"", 1.5},
        {"基因不足", 1.5},
        {"广告还未加载完成，请稍候", 2.4},  // twelve characters
        {"跳过广告无法获得奖励，请完整观看广告跳过广告无法获得奖励，请完整观看广告", 4.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(PanelControl::readingSeconds(c.des), c.seconds);
}

TEST_F(TipsTest, TwoTipsShowTwoToastsThatEachReturnOnceReadAndFaded) {
    PanelControl::ins->showTips("孵化室已满");
    play(0.2);
    PanelControl::ins->showTips("基因不足");
    ASSERT_EQ(tipRoot->children().size(), 2U);
    // These references stay good to the end of the test, since a finished toast is switched off
    // and not destroyed.
    const GameObject& first = *tipRoot->children()[0];
    const GameObject& second = *tipRoot->children()[1];
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.getComponent<TipShow>()->tip->text(), "孵化室已满");
    EXPECT_EQ(second.getComponent<TipShow>()->tip->text(), "基因不足");
    // No frame has run since the second tip, so it still has its starting scale.
    EXPECT_EQ(second.localScale, (Vec2{PanelControl::tipStartScale, PanelControl::tipStartScale}));
    EXPECT_EQ(second.localPosition, (Vec2{0, 0}));

    // Both texts are short enough for the minimum reading time, so the second toast ends 0.2 s
    // after the first. This stops 0.1 s before the first one's end; each later step of 0.2 s
    // passes one more end.
    play(lifeOf("孵化室已满") - 0.2 - 0.1);
    EXPECT_EQ(idle(), 0U) << "still read";
    EXPECT_LT(first.opacity, 1) << "fading";
    play(0.2);  // 0.1 s past the first one's life
    EXPECT_EQ(idle(), 1U);
    EXPECT_FALSE(first.active);
    EXPECT_TRUE(second.active);
    play(0.2);
    EXPECT_EQ(idle(), 2U);
    EXPECT_FALSE(second.active);
}

TEST_F(TipsTest, AReturnedToastIsReusedAtFullStartState) {
    PanelControl::ins->showTips("第一条");
    play(lifeOf("第一条") + 0.1);
    ASSERT_EQ(idle(), 1U);
    // Noted while it lies in the pool, to prove below that the next tip takes this very toast.
    const TipShow* returned = Pool<TipShow>::instance.Objs.front();

    PanelControl::ins->showTips("第二条");
    EXPECT_EQ(idle(), 0U);
    ASSERT_EQ(tipRoot->children().size(), 1U);
    const GameObject& toast = *tipRoot->children()[0];
    EXPECT_EQ(toast.getComponent<TipShow>(), returned);
    EXPECT_TRUE(toast.active);
    EXPECT_EQ(toast.localScale, (Vec2{PanelControl::tipStartScale, PanelControl::tipStartScale}));
    // The toast went back faded out, so a reuse that did not restore the opacity would show an
    // invisible tip.
    EXPECT_EQ(toast.opacity, 1);
    EXPECT_EQ(returned->tip->text(), "第二条");
}

}  // namespace
}  // namespace slime
