/*
 * Imitates a rewarded-video network on a clock that update sets. A load waits in loads_ until it
 * is due, then yields an ad or an error; startShowing puts an ad in showing_, the one video on
 * screen. After its end a video counts as watched but stays there until completeShowing closes it.
 * The force, complete, skip and fail calls produce outcomes on demand. Answers are posted, and a
 * listener that is gone gets none.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <utility>

#include "platform/ads/AdCallbackPost.h"
#include "platform/ads/SimulatedRewardAd.h"

namespace slime {

namespace {

constexpr int kRewardAmount = 1;
constexpr const char* kRewardName = "reward";

// Negative or NaN settings would make loads answer at odd times; they count as 0.
double atLeastZero(double value) { return value > 0 ? value : 0; }

// Returns false so that a caller can refuse in one statement; why may be null.
bool refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

SimulatedAdSettings checked(SimulatedAdSettings settings) {
    settings.loadSeconds = atLeastZero(settings.loadSeconds);
    settings.videoSeconds = atLeastZero(settings.videoSeconds);
    // A rate of 1.5 becomes 1 and one of -0.2 becomes 0.
    settings.loadFailureRate = std::min(atLeastZero(settings.loadFailureRate), 1.0);
    return settings;
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(PostToMain post, SimulatedAdSettings settings, Random random)
    : post_(std::move(post)),
      settings_(checked(settings)),
      random_(random),
      self_(std::make_shared<SimulatedAdNetwork* const>(this)) {}

void SimulatedAdNetwork::init(const AdNetworkConfig& config, InitDone onDone) {
    bool ok = !config.appId.empty();
    // A later call without an id does not undo an earlier success.
    initialised_ = initialised_ || ok;
    if (!onDone) return;
    post_([onDone = std::move(onDone), ok] { onDone(ok, ok ? "" : "no application id"); });
}

std::optional<RewardSlot> SimulatedAdNetwork::buildSlot(const std::string& slotId,
                                                        const std::string& userId,
                                                        AdOrientation orientation) const {
    if (slotId.empty()) return std::nullopt;
    return RewardSlot{slotId, userId, orientation};
}

void SimulatedAdNetwork::load(const RewardSlot& slot, RewardAdLoadListener& listener) {
    if (!initialised_ || slot.slotId.empty()) {
        // Copied now, so the error reports the state at the time of the call even if init runs
        // before it is delivered.
        bool known = initialised_;
        postAdCallback(post_, listener, [known](RewardAdLoadListener& l) {
            if (known) {
                l.onLoadError(kErrorBadSlot, "the slot has no id");
            } else {
                l.onLoadError(kErrorNotInitialised, "the ad network is not set up");
            }
        });
        return;
    }
    // Counted from the last update: with now_ at 10 and 2 seconds to load, the first update at 12
    // or later answers, outside manual mode.
    loads_.push_back({&listener, listener.lifetime().watch(), now_ + settings_.loadSeconds});
}

void SimulatedAdNetwork::update(double gameTime) {
    now_ = gameTime;
    // Manual mode still moves now_, but loads and videos then wait for the explicit calls.
    if (settings_.manual) return;
    std::vector<Load> due;
    std::erase_if(loads_, [&](const Load& load) {
        if (load.due > now_) return false;
        due.push_back(load);
        return true;
    });
    // One number is drawn per due load, even if its listener is gone. At a rate of 0.25 a draw of
    // 0.25 or more brings an ad.
    for (const Load& load : due) answer(load, random_.nextDouble() >= settings_.loadFailureRate);
    if (showing_ && !showing_->watched && now_ >= showing_->endsAt) reportWatched();
}

void SimulatedAdNetwork::answer(const Load& load, bool ok) {
    // Has to come before *load.listener, which would otherwise refer to a destroyed object.
    if (load.alive.expired()) return;
    if (ok) {
        auto ad = std::make_shared<SimulatedRewardAd>(self_, post_);
        postAdCallback(post_, *load.listener, [ad](RewardAdLoadListener& l) { l.onLoaded(ad); });
    } else {
        postAdCallback(post_, *load.listener, [](RewardAdLoadListener& l) {
            l.onLoadError(kErrorNoFill, "no video to show");
        });
    }
}

bool SimulatedAdNetwork::answerAll(bool ok, std::string* why) {
    if (loads_.empty()) return refuse(why, "no ad is loading");
    std::vector<Load> loads = std::exchange(loads_, {});
    for (const Load& load : loads) answer(load, ok);
    return true;
}

bool SimulatedAdNetwork::forceLoadOk(std::string* why) { return answerAll(true, why); }

bool SimulatedAdNetwork::forceLoadError(std::string* why) { return answerAll(false, why); }

void SimulatedAdNetwork::startShowing(SimulatedRewardAd& ad,
                                      RewardAdInteractionListener& listener) {
    if (ad.shown() || showing_) {
        // An ad shown again while still on screen counts as already shown, not as busy.
        bool busy = !ad.shown();
        postAdCallback(post_, listener, [busy](RewardAdInteractionListener& l) {
            if (busy) {
                l.onShowFailed(kErrorShowBusy, "another video is showing");
            } else {
                l.onShowFailed(kErrorAlreadyShown, "this video has already been shown");
            }
        });
        return;
    }
    ad.markShown();
    showing_ = Showing{&listener, listener.lifetime().watch(), now_ + settings_.videoSeconds};
    postAdCallback(post_, listener, [](RewardAdInteractionListener& l) { l.onShow(); });
}

template <typename Report>
void SimulatedAdNetwork::tellShowing(Report report) {
    // Callers make sure that showing_ is set.
    if (!showing_->alive.expired()) postAdCallback(post_, *showing_->listener, report);
}

template <typename Report>
void SimulatedAdNetwork::endShowing(Report report) {
    // The report needs the listener, which reset discards.
    tellShowing(report);
    showing_.reset();
}

void SimulatedAdNetwork::reportWatched() {
    // From here on the video can only be closed, and update does not report it again.
    showing_->watched = true;
    tellShowing([](RewardAdInteractionListener& l) { l.onVideoComplete(); });
    tellShowing(
        [](RewardAdInteractionListener& l) { l.onRewardVerify(true, kRewardAmount, kRewardName); });
}

bool SimulatedAdNetwork::completeShowing(std::string* why) {
    if (!showing_) return refuse(why, "no video is showing");
    // Closing early still grants the reward, in the usual order: complete, verify, close.
    if (!showing_->watched) reportWatched();
    endShowing([](RewardAdInteractionListener& l) { l.onClose(); });
    return true;
}

bool SimulatedAdNetwork::skipShowing(std::string* why) {
    if (!showing_) return refuse(why, "no video is showing");
    if (showing_->watched) return refuse(why, "the video has played to its end; it can only close");
    tellShowing([](RewardAdInteractionListener& l) { l.onSkipped(); });
    endShowing([](RewardAdInteractionListener& l) { l.onClose(); });
    return true;
}

bool SimulatedAdNetwork::failShow(std::string* why) {
    if (!showing_) return refuse(why, "no video is showing");
    if (showing_->watched) return refuse(why, "the video has played to its end; it can only close");
    // A failure ends the show without onClose.
    endShowing([](RewardAdInteractionListener& l) {
        l.onShowFailed(kErrorShowFailed, "the video could not be played");
    });
    return true;
}

double SimulatedAdNetwork::secondsLeft() const {
    // A watched video may stay open past endsAt; at 42 with an end at 40 this gives 0, not -2.
    return showing_ ? std::max(showing_->endsAt - now_, 0.0) : 0.0;
}

}  // namespace slime
