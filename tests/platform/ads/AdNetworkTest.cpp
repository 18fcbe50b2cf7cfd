/*
 * Drives the simulated ad network through set-up, loading, showing and ending a video, and checks
 * which callbacks the listener hears and in what order. The network is given a post function
 * instead of a real main loop; the fixture queues what is posted, so a test chooses when answers
 * are delivered. Draining that queue lets the recorder write its words, which are then compared
 * and cleared. Time is passed in as an absolute number of seconds, while in manual mode a load
 * waits for a forced answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace slime {
namespace {

// Records every callback as a short word, and keeps the last loaded ad.
class Recorder : public RewardAdLoadListener, public RewardAdInteractionListener {
public:
    explicit Recorder(std::vector<std::string>& events) : events_(events) {}

    void onLoadError(int code, const std::string&) override {
        events_.push_back("loadError:" + std::to_string(code));
    }
    void onLoaded(std::shared_ptr<RewardAd> loaded) override {
        ad = std::move(loaded);
        events_.push_back("loaded");
    }
    void onShow() override { events_.push_back("show"); }
    void onVideoComplete() override { events_.push_back("complete"); }
    void onRewardVerify(bool verified, int, const std::string&) override {
        events_.push_back(verified ? "verified" : "unverified");
    }
    void onSkipped() override { events_.push_back("skipped"); }
    void onClose() override { events_.push_back("close"); }
    void onShowFailed(int code, const std::string&) override {
        events_.push_back("showFailed:" + std::to_string(code));
    }

    // Shared ownership keeps the loaded ad usable after the callback returns; the next load that
    // succeeds replaces it.
    std::shared_ptr<RewardAd> ad;

private:
    // Held by reference, so the vector must outlive the recorder; tests with their own vector
    // declare it first.
    std::vector<std::string>& events_;
};

class AdNetworkTest : public ::testing::Test {
protected:
    using Events = std::vector<std::string>;

    // The post function captures the fixture, so a network may post only while posted_ exists. The
    // fixed seed makes random outcomes repeat from run to run.
    std::unique_ptr<SimulatedAdNetwork> makeNetwork(SimulatedAdSettings settings) {
        auto made = std::make_unique<SimulatedAdNetwork>(
            [this](std::function<void()> fn) { posted_.push_back(std::move(fn)); }, settings,
            Random(7));
        made->init({kAdAppId, "test"}, nullptr);
        return made;
    }

    // What the main thread would run between frames; answers to answers run too.
    Events runPosted() {
        while (!posted_.empty()) {
            // The batch is moved out before it runs because a callback may post again, and growing
            // the vector being walked would invalidate the loop. The outer loop then picks up
            // whatever was added.
            auto batch = std::move(posted_);
            posted_.clear();
            for (auto& fn : batch) fn();
        }
        // Hands over the words and leaves the list empty, so the next comparison sees just what
        // happened since this call.
        return std::exchange(events_, {});
    }

    RewardSlot slot() const { return *network_->buildSlot(kAdSlotId, "", AdOrientation::Vertical); }

    // A loaded video in manual mode, with the queue drained.
    void loadAd() {
        network_->load(slot(), recorder_);
        ASSERT_TRUE(network_->forceLoadOk());
        ASSERT_EQ(runPosted(), Events{"loaded"});
        ASSERT_NE(recorder_.ad, nullptr);
    }

    std::vector<std::function<void()>> posted_;
    Events events_;
    Recorder recorder_{events_};
    // Declared after posted_, which its post function fills, and after the recorder. Members are
    // destroyed in reverse order, so the network goes first, while both still exist.
    std::unique_ptr<SimulatedAdNetwork> network_ = makeNetwork({.manual = true});
};

TEST_F(AdNetworkTest, NoCallbackEverRunsInsideACallOfTheGame) {
    network_ = makeNetwork({.loadSeconds = 0, .videoSeconds = 0});
    bool initAnswered = false;
    network_->init({kAdAppId, "test"}, [&](bool ok, const std::string&) { initAnswered = ok; });
    network_->load(slot(), recorder_);
    // With a load time of 0 the load is already due here, yet its answer must only be queued: the
    // checks below find nothing heard until runPosted.
    network_->update(0);
    EXPECT_FALSE(initAnswered);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(runPosted(), Events{"loaded"});
    EXPECT_TRUE(initAnswered);

    recorder_.ad->show(recorder_);
    network_->update(1);
    ASSERT_TRUE(network_->completeShowing());
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(runPosted(), (Events{"show", "complete", "verified", "close"}));
}

TEST_F(AdNetworkTest, LoadIsAnsweredAfterItsLoadTime) {
    network_ = makeNetwork({.loadSeconds = 2});
    // The load starts at 10 and takes 2 seconds, so it is still pending at 11.9 and answered at
    // exactly 12.
    network_->update(10);
    network_->load(slot(), recorder_);
    network_->update(11.9);
    EXPECT_EQ(runPosted(), Events{});
    EXPECT_EQ(network_->loadsInProgress(), 1u);
    network_->update(12);
    EXPECT_EQ(runPosted(), Events{"loaded"});
    EXPECT_EQ(network_->loadsInProgress(), 0u);
}

TEST_F(AdNetworkTest, FailureRateDecidesTheAnswer) {
    struct Case {
        double rate;
        const char* answer;
    };
    // Rates 0 and 1 leave nothing to chance, so twenty loads must give twenty equal answers
    // whatever the random draws are.
    for (const Case& c : {Case{0.0, "loaded"}, Case{1.0, "loadError:2001"}}) {
        SCOPED_TRACE(c.rate);
        network_ = makeNetwork({.loadSeconds = 0, .loadFailureRate = c.rate});
        for (int i = 0; i < 20; ++i) network_->load(slot(), recorder_);
        network_->update(0);
        EXPECT_EQ(runPosted(), Events(20, c.answer));
    }
}

TEST_F(AdNetworkTest, ManualLoadWaitsForItsAnswer) {
    network_->load(slot(), recorder_);
    // Even a long wait gives no answer in manual mode; the load stays pending until it is forced.
    network_->update(1000);
    EXPECT_EQ(runPosted(), Events{});
    ASSERT_TRUE(network_->forceLoadError());
    EXPECT_EQ(runPosted(), Events{"loadError:2001"});

    std::string why;
    // The forced error used up the one pending load, so a second answer is refused with a reason
    // and nothing is posted.
    EXPECT_FALSE(network_->forceLoadOk(&why));
    EXPECT_EQ(why, "no ad is loading");
    network_->load(slot(), recorder_);
    ASSERT_TRUE(network_->forceLoadOk());
    EXPECT_EQ(runPosted(), Events{"loaded"});
}

TEST_F(AdNetworkTest, EndOfAShowDecidesTheReward) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop body run the three endings, which share a signature.
        bool (SimulatedAdNetwork::*end)(std::string*);
        Events events;
    };
    const Case cases[] = {
        {"complete",
         &SimulatedAdNetwork::completeShowing,
         {"show", "complete", "verified", "close"}},
        {"skip", &SimulatedAdNetwork::skipShowing, {"show", "skipped", "close"}},
        {"fail", &SimulatedAdNetwork::failShow, {"show", "showFailed:3003"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadAd();
        recorder_.ad->show(recorder_);
        EXPECT_TRUE(network_->isShowing());
        ASSERT_TRUE(((*network_).*c.end)(nullptr));
        EXPECT_FALSE(network_->isShowing());
        EXPECT_EQ(runPosted(), c.events);
        std::string why;
        // Ending twice is refused: the first call already cleared the showing state, so no second
        // reward or close can follow.
        EXPECT_FALSE(((*network_).*c.end)(&why));
        EXPECT_EQ(why, "no video is showing");
    }
}

TEST_F(AdNetworkTest, VideoPlayedToItsEndCanOnlyClose) {
    network_ = makeNetwork({.loadSeconds = 0, .videoSeconds = 15});
    network_->load(slot(), recorder_);
    network_->update(0);
    runPosted();
    recorder_.ad->show(recorder_);
    network_->update(5);
    // Shown at time 0 with 15 seconds to play, the video has 15 - 5 = 10 left at time 5.
    EXPECT_DOUBLE_EQ(network_->secondsLeft(), 10);
    EXPECT_EQ(runPosted(), Events{"show"});

    network_->update(15);
    EXPECT_DOUBLE_EQ(network_->secondsLeft(), 0);
    EXPECT_EQ(runPosted(), (Events{"complete", "verified"}));
    // The reward was already given when the video ran out, so skipping is refused, and completing
    // adds just the close without a second reward.
    EXPECT_FALSE(network_->skipShowing());
    ASSERT_TRUE(network_->completeShowing());
    EXPECT_EQ(runPosted(), Events{"close"});
}

TEST_F(AdNetworkTest, ShowWithoutAReadyVideoFailsThroughTheListener) {
    loadAd();
    // Kept apart because the next loadAd overwrites recorder_.ad with the second video.
    std::shared_ptr<RewardAd> first = recorder_.ad;
    first->show(recorder_);
    EXPECT_EQ(runPosted(), Events{"show"});
    loadAd();
    recorder_.ad->show(recorder_);  // while the first is on screen
    first->show(recorder_);         // already shown
    EXPECT_EQ(runPosted(), (Events{"showFailed:3002", "showFailed:3001"}));
    EXPECT_TRUE(network_->isShowing());
}

TEST_F(AdNetworkTest, LoadBeforeSetUpFails) {
    SimulatedAdNetwork fresh([this](std::function<void()> fn) { posted_.push_back(std::move(fn)); },
                             {}, Random(1));
    fresh.load(RewardSlot{kAdSlotId, "", AdOrientation::Vertical}, recorder_);
    EXPECT_EQ(runPosted(), Events{"loadError:1001"});

    // Starts as true so that the final false proves the callback ran and reported failure for the
    // empty app id.
    bool answer = true;
    fresh.init({"", "test"}, [&](bool ok, const std::string&) { answer = ok; });
    runPosted();
    EXPECT_FALSE(answer);
    EXPECT_FALSE(fresh.buildSlot("", "", AdOrientation::Vertical).has_value());
}

TEST_F(AdNetworkTest, DestroyedListenerHearsNothing) {
    Events heard;
    auto gone = std::make_unique<Recorder>(heard);
    network_->load(slot(), *gone);
    // Destroyed while the load is still pending, so the answer is produced with no listener left.
    gone.reset();
    ASSERT_TRUE(network_->forceLoadOk());

    auto dying = std::make_unique<Recorder>(heard);
    network_->load(slot(), *dying);
    ASSERT_TRUE(network_->forceLoadOk());
    // Destroyed later than the one above: its answer is already queued, so the check for a living
    // listener has to happen when the queued call runs.
    dying.reset();
    runPosted();
    EXPECT_TRUE(heard.empty());
}

TEST_F(AdNetworkTest, AdOutlivingItsNetworkFailsToShow) {
    loadAd();
    network_.reset();
    // The ad outlives its network, so show must notice that the network is gone and still report
    // the failure through the posted queue.
    recorder_.ad->show(recorder_);
    EXPECT_EQ(runPosted(), Events{"showFailed:3004"});
}

TEST(AdNetworkCurrent, NoneUntilInstalled) {
    EXPECT_EQ(AdNetwork::current(), nullptr);
    SimulatedAdNetwork network([](const std::function<void()>&) {}, {}, Random(1));
    AdNetwork::setCurrent(&network);
    EXPECT_EQ(AdNetwork::current(), &network);
    // The installed pointer refers to a local, so it is cleared before the network is destroyed at
    // the end of the test.
    AdNetwork::setCurrent(nullptr);
}

}  // namespace
}  // namespace slime
