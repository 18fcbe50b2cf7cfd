#pragma once

#include <memory>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/RewardAd.h"

namespace slime {

class SimulatedAdNetwork;

// A video "loaded" by the simulated network. It may outlive the network: a show then fails.
class SimulatedRewardAd : public RewardAd {
public:
    SimulatedRewardAd(std::weak_ptr<SimulatedAdNetwork* const> network, AdNetwork::PostToMain post);

    void show(RewardAdInteractionListener& listener) override;

    bool shown() const { return shown_; }
    void markShown() { shown_ = true; }

private:
    std::weak_ptr<SimulatedAdNetwork* const> network_;
    AdNetwork::PostToMain post_;
    bool shown_ = false;
};

}  // namespace slime
