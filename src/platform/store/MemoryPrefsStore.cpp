/*
 * Accepts every batch of changes without storing it anywhere and counts the call.
 */
#include "platform/store/MemoryPrefsStore.h"

namespace slime {

bool MemoryPrefsStore::writeChanges(std::span<const Change>, std::span<const std::string>,
                                    std::string&) {
    ++flushCount_;
    return true;
}

}  // namespace slime
