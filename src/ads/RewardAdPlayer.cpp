/*
 * Keeps a rewarded video in stock: LoadAd asks the network for one, ShowAd stores the reward and
 * shows the video, and the listener calls that end a showing go back to LoadAd. LoadAd clears
 * isload at once, so a video that was shown is not offered again while the next one loads. ShowAd
 * is static and may be called with no player alive, hence its checks of ins.
 */
#include "ads/RewardAdPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ads/RewardAd.h"
#include "platform/audio/SoundBoard.h"
#include "platform/engine/GameObject.h"

namespace slime {

std::function<void()> RewardAdPlayer::callback;
bool RewardAdPlayer::isload = false;
RewardAdPlayer* RewardAdPlayer::ins = nullptr;
std::function<void(const std::string&)> RewardAdPlayer::showTip;

void RewardAdPlayer::create() {
    ins = this;
    LoadAd();
}

void RewardAdPlayer::destroyed() {
    // Another player may have taken over ins in its create(); its isload must survive the end of
    // this one.
    if (ins != this) return;
    ins = nullptr;
    isload = false;
}

void RewardAdPlayer::ShowAd(std::function<void()> reward) {
    callback = std::move(reward);
    if (isload && ins != nullptr && ins->loaded_ != nullptr) {
        ins->loaded_->show(*ins);
        return;
    }
    tip(notLoadedTip);
    if (ins != nullptr) ins->LoadAd();
}

void RewardAdPlayer::LoadAd() {
    isload = false;
    retry_.dispose();
    AdNetwork* network = AdNetwork::current();
    slot = network != nullptr ? network->buildSlot(kAdSlotId, "", AdOrientation::Vertical)
                              : std::nullopt;
    if (slot) network->load(*slot, *this);
}

void RewardAdPlayer::onLoaded(std::shared_ptr<RewardAd> ad) {
    loaded_ = std::move(ad);
    errorsInARow_ = 0;
    isload = true;
}

void RewardAdPlayer::onLoadError(int /*code*/, const std::string& /*message*/) {
    ++errorsInARow_;
    if (errorsInARow_ == 1) {
        LoadAd();
        return;
    }
    // The second error in a row gives 2^0 = 1 s, the sixth 16 s, and the seventh 32 s, cut to 30.
    // Capping the exponent at 8 keeps the power small however long the errors go on.
    const double wait = std::min(std::ldexp(1.0, std::min(errorsInARow_ - 2, 8)), longestRetryWait);
    retry_ = gameObject().after(wait, [this] { LoadAd(); });
}

void RewardAdPlayer::onVideoComplete() {
    if (callback) {
        callback();
        SoundBoard::current().play(Sound::reward);
    }
    LoadAd();
}

void RewardAdPlayer::onSkipped() {
    tip(skippedTip);
    LoadAd();
}

void RewardAdPlayer::onShowFailed(int /*code*/, const std::string& /*message*/) { LoadAd(); }

void RewardAdPlayer::resetToDefaults() {
    callback = nullptr;
    isload = false;
    ins = nullptr;
    showTip = nullptr;
}

void RewardAdPlayer::tip(const std::string& text) {
    // Both of the player's tips say the video did not pay.
    SoundBoard::current().play(Sound::error);
    if (showTip) showTip(text);
}

}  // namespace slime
