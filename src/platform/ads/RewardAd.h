#pragma once

namespace slime {

class RewardAdInteractionListener;

// A loaded rewarded video, handed over by RewardAdLoadListener::onLoaded.
class RewardAd {
public:
    virtual ~RewardAd() = default;

    // Shows the video full screen. Each ad shows once; a second show, or a show while another
    // video is on screen, ends in onShowFailed. Every answer comes later, on the main thread.
    virtual void show(RewardAdInteractionListener& listener) = 0;
};

}  // namespace slime
