#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/engine/Component.h"
#include "platform/engine/Disposable.h"

namespace slime {

class RewardAd;

// The game's one way to show rewarded videos: keeps one video loaded and runs the reward action
// of the last show request when, and only when, the network reports the video watched to the
// end. Exactly one lives in the battle scene (ins).
class RewardAdPlayer : public Component,
                       public RewardAdLoadListener,
                       public RewardAdInteractionListener {
public:
    // The reward of the most recent show request; replaced by every request, kept after use.
    static std::function<void()> callback;
    // The slot the last load asked to fill.
    std::optional<RewardSlot> slot;
    // A loaded video is ready to be shown.
    static bool isload;
    static RewardAdPlayer* ins;

    // Shows a tip to the player; the scene connects it to the panel switcher's tips. Without it
    // a tip is dropped.
    static std::function<void(const std::string& text)> showTip;

    static constexpr const char* notLoadedTip = "广告还未加载完成，请稍候";
    static constexpr const char* skippedTip = "跳过广告无法获得奖励，请完整观看广告";

    // After a load error the next load is asked for at once; while errors keep coming, the
    // loads after them wait 1, 2, 4 ... up to this many seconds, so a network that always
    // fails is not asked again every frame.
    static constexpr double longestRetryWait = 30;

    void create() override;
    void destroyed() override;

    // Shows the loaded video; `reward` runs if it is watched to the end. Without a loaded video
    // the player is asked to wait and a new load starts; the video is not shown by itself.
    static void ShowAd(std::function<void()> reward);
    // Asks the network for a new video.
    void LoadAd();

    void onLoaded(std::shared_ptr<RewardAd> ad) override;
    void onLoadError(int code, const std::string& message) override;
    void onVideoComplete() override;
    void onSkipped() override;
    void onShowFailed(int code, const std::string& message) override;

    // Back to a fresh process: no player, nothing loaded, no reward stored.
    static void resetToDefaults();

private:
    static void tip(const std::string& text);

    std::shared_ptr<RewardAd> loaded_;
    int errorsInARow_ = 0;
    Disposable retry_;
};

}  // namespace slime
