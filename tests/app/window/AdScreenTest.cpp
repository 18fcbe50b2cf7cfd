/*
 * Drives the ad screen over a simulated ad network, with no window and no real clock. The fixture
 * loads and shows one ad, then each test moves game time or taps a button and reads both the
 * screen's nodes and the flags set by the viewer's callbacks. What the network posts waits in a
 * queue until advanceTo runs it, and the screen is updated after that, before it is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/window/AdScreen.h"
#include "platform/ads/RewardAd.h"
#include "platform/ads/RewardAdInteractionListener.h"
#include "platform/ads/RewardAdLoadListener.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ui/Label.h"

namespace slime::test {
namespace {

struct Viewer : RewardAdLoadListener, RewardAdInteractionListener {
    std::shared_ptr<RewardAd> ad;
    bool skipped = false;
    bool rewarded = false;
    bool closed = false;

    void onLoadError(int, const std::string&) override {}
    void onLoaded(std::shared_ptr<RewardAd> loaded) override { ad = std::move(loaded); }
    void onSkipped() override { skipped = true; }
    void onRewardVerify(bool verified, int, const std::string&) override { rewarded = verified; }
    void onClose() override { closed = true; }
};

// A video on the simulated network, three seconds long, shown to a viewer.
class AdScreenTest : public ::testing::Test {
protected:
    // The ad pointer is set by onLoaded, which the first advanceTo(0) delivers because loading
    // takes zero seconds; calling show before that would dereference a null pointer. The second
    // advanceTo(0) runs what show posted before the screen is updated.
    AdScreenTest() {
        ads_.init({kAdAppId, "test"}, [](bool, const std::string&) {});
        ads_.load(*ads_.buildSlot(kAdSlotId, "", AdOrientation::Vertical), viewer_);
        advanceTo(0);
        viewer_.ad->show(viewer_);
        advanceTo(0);
        screen_.update();
    }

    static SimulatedAdSettings settings() {
        SimulatedAdSettings s;
        s.loadSeconds = 0;
        s.videoSeconds = 3;
        return s;
    }

    void advanceTo(double gameTime) {
        ads_.update(gameTime);
        while (!posted_.empty()) {
            // A callback may post another while it runs, so the batch is moved out first; pushing
            // into the vector being walked would invalidate its iterators. The outer loop goes on
            // until nothing is posted.
            auto due = std::move(posted_);
            posted_.clear();
            for (auto& fn : due) {
                fn();
            }
        }
    }

    void tap(const char* path) {
        const Vec2 at = screen_.root().find(path)->worldRect().centre();
        screen_.pointer().down(at);
        screen_.pointer().up(at);
        advanceTo(time_);
        screen_.update();
    }

    std::string countdown() {
        return screen_.root().find("Backdrop/Countdown")->getComponent<Label>()->plainText();
    }
    bool shown(const char* path) { return screen_.root().find(path)->activeInHierarchy(); }

    std::vector<std::function<void()>> posted_;
    SimulatedAdNetwork ads_{[this](std::function<void()> fn) { posted_.push_back(std::move(fn)); },
                            settings(), Random(1)};
    Viewer viewer_;
    AdScreen screen_{ads_};
    double time_ = 0;
};

TEST_F(AdScreenTest, APlayingVideoCoversTheGameWithACountdownAndCanBeSkipped) {
    EXPECT_TRUE(screen_.showing());
    EXPECT_EQ(countdown(), "3 秒后可领取奖励");
    EXPECT_TRUE(shown("Backdrop/Skip"));
    EXPECT_FALSE(shown("Backdrop/Close"));
    // The backdrop takes every touch: nothing of the game below is reached.
    EXPECT_NE(screen_.pointer().elementAt({10, 10}), nullptr);

    tap("Backdrop/Skip");
    EXPECT_TRUE(viewer_.skipped);
    EXPECT_FALSE(viewer_.rewarded);
    EXPECT_FALSE(screen_.showing());
}

TEST_F(AdScreenTest, AVideoPlayedToItsEndIsClosedWithTheReward) {
    // tap advances to time_ again, so it must hold the new time or the tap would take the network
    // back to 0.
    time_ = 3;
    advanceTo(time_);
    screen_.update();
    EXPECT_EQ(countdown(), "奖励已可领取");
    EXPECT_FALSE(shown("Backdrop/Skip"));
    tap("Backdrop/Close");
    EXPECT_TRUE(viewer_.rewarded);
    EXPECT_TRUE(viewer_.closed);
    EXPECT_FALSE(screen_.showing());
}

}  // namespace
}  // namespace slime::test
