#pragma once

#include <string>

#include "platform/engine/LifeToken.h"

namespace slime {

// What happens to a shown video, reported later, on the main thread, in this order:
//   watched to the end: onShow, onVideoComplete, onRewardVerify, onClose
//   skipped:            onShow, onSkipped, onClose
//   failed:             [onShow,] onShowFailed (and nothing after it)
// Every callback does nothing unless overridden. A listener destroyed meanwhile gets nothing.
class RewardAdInteractionListener {
public:
    virtual ~RewardAdInteractionListener() = default;

    virtual void onShow() {}
    virtual void onVideoComplete() {}
    virtual void onRewardVerify(bool /*verified*/, int /*amount*/, const std::string& /*name*/) {}
    virtual void onSkipped() {}
    virtual void onClose() {}
    virtual void onShowFailed(int /*code*/, const std::string& /*message*/) {}

    const LifeToken& lifetime() const { return lifetime_; }

private:
    LifeToken lifetime_;
};

}  // namespace slime
