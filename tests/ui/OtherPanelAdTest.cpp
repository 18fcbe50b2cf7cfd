/*
 * Plays the other panel's ad page against a simulated network, from an empty load to the end of
 * the cool-down. The fixture builds a started game over a store in memory, and the tests press the
 * panel's own buttons, then answer the network by hand. The network's answers are posted to the
 * engine, so a load or a finished video takes effect only when a later frame runs. Time moves only
 * through the frames a test runs, which makes each caption exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/RewardAdPlayer.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/GameObject.h"
#include "scenes/GameProcessState.h"
#include "state/DataManager.h"
#include "support/StartedGame.h"
#include "ui/OtherPanel.h"
#include "ui/PanelControl.h"

namespace slime {
namespace {

SimulatedAdSettings answeredByHand() {
    SimulatedAdSettings settings;
    settings.manual = true;
    return settings;
}

// The game on a store in memory with the other panel shown and a video network whose loads
// and videos the test answers.
class OtherPanelAdTest : public testing::Test {
protected:
    // The network is made current and initialised before the game is built, so the panel finds it
    // from its first frame. The destructor goes the other way: the game ends while the network is
    // still current.
    OtherPanelAdTest() {
        GameProcessState::reset();
        AdNetwork::setCurrent(&ads);
        ads.init({kAdAppId, kAdAppName}, nullptr);
        game = std::make_unique<StartedGame>(store);
        PanelControl::ins->selectpanel(MainPanel::Other);
    }
    ~OtherPanelAdTest() override {
        game.reset();
        GameProcessState::reset();
        AdNetwork::setCurrent(nullptr);
    }

    OtherPanel& other() const { return *OtherPanel::ins; }
    void frames(double seconds) {
        // Runs whole frames of 0.25 s: frames(1) runs four and frames(0) none. The 1e-9 keeps a
        // rounding error in the sum from adding a frame, and a length that is no multiple of 0.25
        // is rounded up.
        for (double done = 0; done < seconds - 1e-9; done += 0.25) game->engine.runFrame(0.25);
    }
    void loadVideo() {
        ASSERT_TRUE(ads.forceLoadOk());
        frames(0.25);
    }
    // Opens the ad page and confirms it.
    void watch() {
        other().WatchAdBtn->click();
        other().confirm->click();
    }
    std::string caption() const { return other().AdCd->text(); }
    bool usable() const { return other().WatchAdBtn->interactable; }

    MemoryPrefsStore store;
    // The lambda reads `game` when it is called, not when it is made, so the network may be built
    // first, but it must not answer before the game exists.
    SimulatedAdNetwork ads{[this](std::function<void()> fn) { game->engine.post(std::move(fn)); },
                           answeredByHand(), Random(3)};
    std::unique_ptr<StartedGame> game;
};

TEST(OtherPanelAdCaption, CountsMinutesAndSecondsDownToThePlainCaption) {
    // Fractions are cut off, not rounded: 119.9 shows 01:59. With 0.5 s left the caption reads
    // 00:00, and the plain caption comes back only at exactly 0.
    for (const auto& [left, shown] :
         {std::pair{120.0, "支持一下(02:00)"}, std::pair{119.9, "支持一下(01:59)"},
          std::pair{119.0, "支持一下(01:59)"}, std::pair{60.0, "支持一下(01:00)"},
          std::pair{59.0, "支持一下(00:59)"}, std::pair{1.0, "支持一下(00:01)"},
          std::pair{0.5, "支持一下(00:00)"}, std::pair{0.0, "支持一下"}}) {
        EXPECT_EQ(OtherPanel::adCaption(left), shown) << left;
    }
}

TEST_F(OtherPanelAdTest, TheAdPageAsksForAVideoAndStaysOpen) {
    other().showAd();
    EXPECT_EQ(other().Title->text(), "观看广告");
    EXPECT_EQ(other().confirmtext->text(), "观看广告");
    EXPECT_EQ(other().canceltext->text(), "不看了");
    EXPECT_EQ(other().Des->text(),
              "观看广告可以获得广告券，当拥有广告券时，重生和轮回会自动消耗一张广告券并获取双倍点数"
              "奖励");
    // Nothing loaded yet: a tip, no ticket, the page stays.
    other().confirm->click();
    EXPECT_TRUE(other().Mask->active);
    EXPECT_EQ(DataManager::AdTime, 0);
    EXPECT_TRUE(usable());
}

TEST_F(OtherPanelAdTest, AWatchedVideoGivesOneTicketSavedAtOnceThenTwoMinutesOfCoolDown) {
    loadVideo();
    watch();
    ASSERT_TRUE(ads.isShowing());
    EXPECT_TRUE(other().Mask->active) << "the page stays open while the video plays";
    ASSERT_TRUE(ads.completeShowing());
    // This frame delivers the reward and already counts towards the cool-down: 119.75 s are left,
    // shown as 01:59. One second later 118.75 are left, after 118 more 0.75, and the last second
    // ends it.
    frames(0.25);

    EXPECT_EQ(DataManager::AdTime, 1);
    // The test never asks for a save, so the ticket must have reached the store through the reward
    // itself.
    EXPECT_EQ(store.getInt("AdTime"), 1);
    EXPECT_FALSE(other().Mask->active);
    EXPECT_EQ(other().AdTimes->text(), "广告券：1");
    EXPECT_FALSE(usable());
    EXPECT_EQ(caption(), "支持一下(01:59)");
    frames(1);
    EXPECT_EQ(caption(), "支持一下(01:58)");
    frames(118);
    EXPECT_EQ(caption(), "支持一下(00:00)");
    EXPECT_FALSE(usable());
    frames(1);
    EXPECT_EQ(caption(), "支持一下");
    EXPECT_TRUE(usable());
    EXPECT_EQ(other().Adcd, 0);
}

TEST_F(OtherPanelAdTest, ASkippedVideoGivesNothing) {
    loadVideo();
    watch();
    ASSERT_TRUE(ads.skipShowing());
    frames(1);
    EXPECT_EQ(DataManager::AdTime, 0);
    // Without a reward no cool-down starts, so another video can be asked for at once.
    EXPECT_TRUE(usable());
    EXPECT_EQ(caption(), "支持一下");
}

TEST_F(OtherPanelAdTest, TheCoolDownRunsTwoMinutesOfGameTimeToTheFractionOfASecond) {
    loadVideo();
    // The reward lands inside a second of the wall clock.
    game->engine.runFrame(0.31);
    watch();
    ASSERT_TRUE(ads.completeShowing());
    // A frame of no length delivers the posted reward without using up cool-down, so the steps
    // below count from exactly 120 s.
    game->engine.runFrame(0);
    struct Step {
        double after;
        const char* caption;
        bool usable;
    };
    double elapsed = 0;
    for (const Step& step :
         {Step{0, "支持一下(02:00)", false}, Step{0.5, "支持一下(01:59)", false},
          Step{1, "支持一下(01:59)", false}, Step{1.25, "支持一下(01:58)", false},
          Step{119, "支持一下(00:01)", false}, Step{119.25, "支持一下(00:00)", false},
          Step{119.75, "支持一下(00:00)", false}, Step{120, "支持一下", true}}) {
        // `after` is measured from the reward, so only the difference to the previous step is run:
        // from 1.25 to 119 that is 117.75 s.
        frames(step.after - elapsed);
        elapsed = step.after;
        EXPECT_EQ(caption(), step.caption) << step.after;
        EXPECT_EQ(usable(), step.usable) << step.after;
        // Adcd climbs from -120 to 0 rather than falling from 120: half a second after the reward
        // it is -119.5.
        EXPECT_NEAR(other().Adcd, step.usable ? 0 : step.after - 120, 1e-6) << step.after;
    }
}

TEST_F(OtherPanelAdTest, TheWallClockSetBackOrForwardLeavesTheCoolDownAlone) {
    loadVideo();
    watch();
    ASSERT_TRUE(ads.completeShowing());
    frames(30);
    VirtualClock& clock = game->engine.clock();
    // After 30 s there are 90 left. An hour back and then two hours forward on the wall clock must
    // cost only the two frames run, leaving 89.5 s, which the last call uses up exactly.
    clock.setWall(clock.wallSeconds() - 3600);
    frames(0.25);
    EXPECT_EQ(caption(), "支持一下(01:29)");
    clock.setWall(clock.wallSeconds() + 7200);
    frames(0.25);
    EXPECT_EQ(caption(), "支持一下(01:29)");
    EXPECT_FALSE(usable());
    frames(89.5);
    EXPECT_TRUE(usable());
}

}  // namespace
}  // namespace slime
