#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdListenerLifetime.h"
#include "platform/ads/RewardAd.h"

namespace slime {

// Answers to AdNetwork::load: exactly one of the two, later, on the main thread. A listener
// destroyed before its answer is due gets none.
class RewardAdLoadListener {
public:
    virtual ~RewardAdLoadListener() = default;

    virtual void onLoadError(int code, const std::string& message) = 0;
    virtual void onLoaded(std::shared_ptr<RewardAd> ad) = 0;

    const AdListenerLifetime& lifetime() const { return lifetime_; }

private:
    AdListenerLifetime lifetime_;
};

}  // namespace slime
