/*
 * Runs the reward-ad player against a simulated network in manual mode, where a load or a video
 * ends only when the test says so. The network posts its answers to the engine, so a test first
 * forces an outcome, then calls deliver to run a frame, and only then checks the result. The
 * fixture builds a scene with the tip layer and the player, and resets the process-wide state
 * before and after each test because the player keeps part of its state in static members.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/TipScreen.h"
#include "ads/RewardAdPlayer.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "scenes/GameProcessState.h"
#include "ui/PanelControl.h"
#include "ui/TipShow.h"

namespace slime {
namespace {

SimulatedAdSettings manual() {
    SimulatedAdSettings settings;
    settings.manual = true;
    return settings;
}

// The tip layer and the player; every load and video answered by hand.
class RewardAdPlayerTest : public ::testing::Test {
protected:
    RewardAdPlayerTest() {
        // The network has to be current before loadScene below, because the player starts its
        // first load as soon as it is created.
        AdNetwork::setCurrent(&ads);
        ads.init({kAdAppId, kAdAppName}, nullptr);
        engine.registerScene("Game", [](Scene& scene) {
            buildTipScreen(scene);
            scene.root().addChild("RewardAdPlayer").addComponent<RewardAdPlayer>();
            // Routes the player's tips to the layer built above, where tips() reads them back.
            RewardAdPlayer::showTip = &PanelControl::tip;
        });
        GameProcessState::reset();
        engine.loadScene("Game");
    }
    ~RewardAdPlayerTest() override {
        GameProcessState::reset();
        // ads is a member and is destroyed only after this body, so the global pointer is cleared
        // while its target still exists.
        AdNetwork::setCurrent(nullptr);
    }

    // Lets the posted answers arrive.
    void deliver(double seconds = 0) { engine.runFrame(seconds); }
    void loadOk() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(ads.forceLoadOk());
        deliver();
        ASSERT_TRUE(RewardAdPlayer::isload);
    }
    // The texts of the tips shown since the start.
    std::vector<std::string> tips() const {
        std::vector<std::string> texts;
        const GameObject& root = *PanelControl::ins->TipRoot;
        for (const auto& toast : root.children()) {
            texts.push_back(toast->getComponent<TipShow>()->tip->text());
        }
        return texts;
    }
    std::function<void()> counting(int& runs) {
        return [&runs] { ++runs; };
    }

    Engine engine;
    // Declared after engine and so destroyed before it: the posting callback refers to engine,
    // which must outlive it.
    SimulatedAdNetwork ads{[this](std::function<void()> fn) { engine.post(std::move(fn)); },
                           manual(), Random(3)};
};

TEST_F(RewardAdPlayerTest, LoadsAVideoWhenCreatedAndIsReadyOnceItArrives) {
    EXPECT_EQ(RewardAdPlayer::ins->slot->slotId, kAdSlotId);
    EXPECT_EQ(RewardAdPlayer::ins->slot->userId, "");
    EXPECT_EQ(ads.loadsInProgress(), 1U);
    EXPECT_FALSE(RewardAdPlayer::isload);
    loadOk();
}

TEST_F(RewardAdPlayerTest, AskingBeforeAVideoHasLoadedTipsStartsALoadAndNeverShowsByItself) {
    int runs = 0;
    RewardAdPlayer::ShowAd(counting(runs));
    EXPECT_EQ(tips(), std::vector<std::string>{RewardAdPlayer::notLoadedTip});
    // One load comes from the player's creation, the other from ShowAd.
    EXPECT_EQ(ads.loadsInProgress(), 2U);
    ASSERT_TRUE(ads.forceLoadOk());
    deliver(1);
    EXPECT_FALSE(ads.isShowing());
    EXPECT_EQ(runs, 0);
}

TEST_F(RewardAdPlayerTest, EachEndOfAVideoRewardsOnlyWhenWatchedAndLoadsTheNext) {
    struct Case {
        const char* name;
        // The way the video ends, as a member function of the network, so that one loop body can
        // serve all three cases.
        bool (SimulatedAdNetwork::*end)(std::string*);
        int rewards;
        std::vector<std::string> tips;
    };
    const Case cases[] = {
        {"Completed", &SimulatedAdNetwork::completeShowing, 1, {}},
        {"Skipped", &SimulatedAdNetwork::skipShowing, 0, {RewardAdPlayer::skippedTip}},
        {"ShowFailed", &SimulatedAdNetwork::failShow, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardAdPlayer::ins->LoadAd();
        ASSERT_TRUE(ads.forceLoadOk());
        deliver();
        // The cases share one scene and its tips pile up, so each case compares only the tips
        // added after this count.
        const std::size_t tipsBefore = tips().size();
        int runs = 0;
        RewardAdPlayer::ShowAd(counting(runs));
        deliver();
        ASSERT_TRUE(ads.isShowing());
        ASSERT_TRUE((ads.*c.end)(nullptr));
        deliver();
        EXPECT_EQ(runs, c.rewards);
        const std::vector<std::string> shown = tips();
        EXPECT_EQ(std::vector<std::string>(shown.begin() + tipsBefore, shown.end()), c.tips);
        EXPECT_FALSE(RewardAdPlayer::isload);
        // The next video is loading but has not arrived; it stays so until the following case
        // forces an answer.
        EXPECT_EQ(ads.loadsInProgress(), 1U);
    }
}

TEST_F(RewardAdPlayerTest, TwoRequestsBeforeTheVideoEndsRewardOnlyTheSecondOnce) {
    loadOk();
    int first = 0;
    int second = 0;
    RewardAdPlayer::ShowAd(counting(first));
    deliver();
    // The video is on screen; the second request finds it shown already and fails to show.
    RewardAdPlayer::ShowAd(counting(second));
    deliver();
    ASSERT_TRUE(ads.completeShowing());
    deliver();
    // The second request replaced the stored action, so the video begun for the first request
    // rewards the second.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The stored action stays; it runs again only on another completed video.
    ASSERT_TRUE(ads.forceLoadOk());
    deliver();
    EXPECT_EQ(second, 1);
}

TEST_F(RewardAdPlayerTest, ALoadErrorLoadsAgainAtOnceThenBacksOffWhileErrorsGoOn) {
    ASSERT_TRUE(ads.forceLoadError());
    deliver();
    EXPECT_EQ(ads.loadsInProgress(), 1U);  // the first error: again at once

    ASSERT_TRUE(ads.forceLoadError());
    deliver();
    EXPECT_EQ(ads.loadsInProgress(), 0U);
    deliver(0.9);
    EXPECT_EQ(ads.loadsInProgress(), 0U);
    // 0.9 + 0.2 = 1.1 seconds have now passed, just over the one-second wait.
    deliver(0.2);
    ASSERT_EQ(ads.loadsInProgress(), 1U);  // one second after the second error

    ASSERT_TRUE(ads.forceLoadError());
    // The wait has doubled to two seconds: 1.5 falls short of it, and the 0.6 that follows brings
    // the total to 2.1.
    deliver(1.5);
    EXPECT_EQ(ads.loadsInProgress(), 0U);
    deliver(0.6);
    ASSERT_EQ(ads.loadsInProgress(), 1U);  // two seconds after the third

    // A video that arrives ends the back-off: the next error retries at once again.
    loadOk();
    // Starts a load by hand, so that there is one to fail after the video has arrived.
    RewardAdPlayer::ins->LoadAd();
    ASSERT_TRUE(ads.forceLoadError());
    deliver();
    EXPECT_EQ(ads.loadsInProgress(), 1U);
}

TEST_F(RewardAdPlayerTest, APlayerAskedToShowWaitsNoLongerForARetry) {
    ASSERT_TRUE(ads.forceLoadError());
    deliver();
    // The first error is retried at once; it takes this second one to leave the player waiting
    // with no load in progress.
    ASSERT_TRUE(ads.forceLoadError());
    deliver();
    ASSERT_EQ(ads.loadsInProgress(), 0U);
    RewardAdPlayer::ShowAd([] {});
    EXPECT_EQ(ads.loadsInProgress(), 1U);
    // The retry that was due is gone with the new load.
    deliver(5);
    // Five seconds is well past the one-second wait, so a surviving retry would have shown up here
    // as a second load.
    EXPECT_EQ(ads.loadsInProgress(), 1U);
}

}  // namespace
}  // namespace slime
