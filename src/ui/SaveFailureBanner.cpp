/*
 * Compares the store's error state with the banner's each frame and touches the banner only when
 * they differ.
 */
#include "ui/SaveFailureBanner.h"

#include "platform/engine/GameObject.h"
#include "platform/store/PrefsStore.h"

namespace slime {

void SaveFailureBanner::frame(float /*dt*/) {
    const bool failing = !PrefsStore::current().lastError().empty();
    if (failing == shown_ || banner == nullptr) return;
    shown_ = failing;
    banner->setActive(failing);
}

}  // namespace slime
