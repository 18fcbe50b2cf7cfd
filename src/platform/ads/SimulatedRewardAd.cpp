/*
 * Passes a show on to the network while that still exists, and otherwise reports the failure to
 * the listener itself.
 */
#include "platform/ads/SimulatedRewardAd.h"

#include <utility>

#include "platform/ads/AdCallbackPost.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace slime {

SimulatedRewardAd::SimulatedRewardAd(std::weak_ptr<SimulatedAdNetwork* const> network,
                                     AdNetwork::PostToMain post)
    : network_(std::move(network)), post_(std::move(post)) {}

void SimulatedRewardAd::show(RewardAdInteractionListener& listener) {
    // This locks the network's handle, a pointer to it, so holding the lock does not keep the
    // network itself alive.
    if (auto network = network_.lock()) {
        (*network)->startShowing(*this, listener);
        return;
    }
    postAdCallback(post_, listener, [](RewardAdInteractionListener& l) {
        l.onShowFailed(AdNetwork::kErrorNetworkGone, "the ad network has shut down");
    });
}

}  // namespace slime
