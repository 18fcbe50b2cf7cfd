#pragma once

#include <memory>
#include <string>

#include "platform/ads/RewardAd.h"
#include "platform/engine/LifeToken.h"

namespace slime {

// Answers to AdNetwork::load: exactly one of the two, later, on the main thread. A listener
// destroyed before its answer is due gets none.
class RewardAdLoadListener {
public:
    virtual ~RewardAdLoadListener() = default;

    virtual void onLoadError(int code, const std::string& message) = 0;
    virtual void onLoaded(std::shared_ptr<RewardAd> ad) = 0;

    const LifeToken& lifetime() const { return lifetime_; }

private:
    LifeToken lifetime_;
};

}  // namespace slime
