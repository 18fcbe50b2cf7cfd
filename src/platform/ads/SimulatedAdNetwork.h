#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/SimulatedAdSettings.h"
#include "platform/random/Random.h"

namespace slime {

class SimulatedRewardAd;

// The shipped ad network: no real videos, only a placeholder "video" of a set length that the
// window draws full screen (countdown, skip and close buttons). Loads take a set time and fail
// at a set rate; the owner feeds it game time once a frame with update(). The control calls
// answer the headless driver's `ad ...` commands and the window's buttons.
class SimulatedAdNetwork : public AdNetwork {
public:
    SimulatedAdNetwork(PostToMain post, SimulatedAdSettings settings, Random random);
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    void init(const AdNetworkConfig& config, InitDone onDone) override;
    std::optional<RewardSlot> buildSlot(const std::string& slotId, const std::string& userId,
                                        AdOrientation orientation) const override;
    void load(const RewardSlot& slot, RewardAdLoadListener& listener) override;

    // `gameTime`: seconds of the owner's clock. Answers the loads that are due and reports a
    // video that has played to its end (neither in manual mode).
    void update(double gameTime);

    // Controls. Each answers false, with the reason in `why`, when there is nothing to act on.
    // Every load in progress succeeds now / fails now.
    bool forceLoadOk(std::string* why = nullptr);
    bool forceLoadError(std::string* why = nullptr);
    // The showing video is watched to the end (if not yet) and closed: the reward case.
    bool completeShowing(std::string* why = nullptr);
    // The showing video is skipped before its end and closed: no reward.
    bool skipShowing(std::string* why = nullptr);
    // The showing video fails before its end.
    bool failShow(std::string* why = nullptr);

    // What the window draws.
    bool isShowing() const { return showing_.has_value(); }
    // Seconds of the showing video still to play; 0 once played to the end (or none showing).
    double secondsLeft() const;
    std::size_t loadsInProgress() const { return loads_.size(); }

    // The show of one of this network's ads (SimulatedRewardAd::show).
    void startShowing(SimulatedRewardAd& ad, RewardAdInteractionListener& listener);

private:
    struct Load {
        RewardAdLoadListener* listener;
        std::weak_ptr<const void> alive;
        double due;
    };
    struct Showing {
        RewardAdInteractionListener* listener;
        std::weak_ptr<const void> alive;
        double endsAt;
        bool watched = false;
    };

    void answer(const Load& load, bool ok);
    bool answerAll(bool ok, std::string* why);
    void reportWatched();
    // Posts `report` to the showing video's listener, if it still exists.
    template <typename Report>
    void tellShowing(Report report);
    // The same, and the video is off the screen.
    template <typename Report>
    void endShowing(Report report);

    PostToMain post_;
    SimulatedAdSettings settings_;
    Random random_;
    bool initialised_ = false;
    double now_ = 0;
    std::vector<Load> loads_;
    std::optional<Showing> showing_;
    // What this network's ads point to; expires with the network.
    std::shared_ptr<SimulatedAdNetwork* const> self_;
};

}  // namespace slime
