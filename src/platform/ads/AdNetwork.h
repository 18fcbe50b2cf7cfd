#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ads/RewardAdInteractionListener.h"
#include "platform/ads/RewardAdLoadListener.h"

namespace slime {

// The identifiers the ad network issued to this game and the name it knows the game by; build
// settings (CMake cache SLIME_AD_APP_ID, SLIME_AD_SLOT_ID and SLIME_AD_APP_NAME).
inline constexpr const char* kAdAppId = SLIME_AD_APP_ID;
inline constexpr const char* kAdSlotId = SLIME_AD_SLOT_ID;
inline constexpr const char* kAdAppName = SLIME_AD_APP_NAME;

enum class AdOrientation { Vertical, Horizontal };

// Set-up of the network: the application id it issued and the name the app shows.
struct AdNetworkConfig {
    std::string appId;
    std::string appName;
};

// The description of a rewarded-video slot that a load asks to fill.
struct RewardSlot {
    std::string slotId;
    std::string userId;
    AdOrientation orientation = AdOrientation::Vertical;
};

// The rewarded-video advertising SDK, as the game sees it. No callback is ever made from inside
// a call of the game: every answer is handed to the main thread through the `post` function the
// network was made with, so it never overlaps the work of a frame.
class AdNetwork {
public:
    using PostToMain = std::function<void(std::function<void()>)>;
    using InitDone = std::function<void(bool ok, const std::string& message)>;

    // Codes of onLoadError and onShowFailed.
    static constexpr int kErrorNotInitialised = 1001;
    static constexpr int kErrorBadSlot = 1002;
    static constexpr int kErrorNoFill = 2001;
    static constexpr int kErrorAlreadyShown = 3001;
    static constexpr int kErrorShowBusy = 3002;
    static constexpr int kErrorShowFailed = 3003;
    static constexpr int kErrorNetworkGone = 3004;

    virtual ~AdNetwork() = default;

    // Set-up, once, before any load; onDone answers later.
    virtual void init(const AdNetworkConfig& config, InitDone onDone) = 0;
    // Nothing when the slot cannot be described (an empty slot id).
    virtual std::optional<RewardSlot> buildSlot(const std::string& slotId,
                                                const std::string& userId,
                                                AdOrientation orientation) const = 0;
    // Asks for a video for `slot`; the answer goes to `listener`.
    virtual void load(const RewardSlot& slot, RewardAdLoadListener& listener) = 0;

    // The process-wide network (not owned), or null when the app installed none: then no slot
    // can be built and no video ever loads.
    static AdNetwork* current();
    static void setCurrent(AdNetwork* network);
};

}  // namespace slime
