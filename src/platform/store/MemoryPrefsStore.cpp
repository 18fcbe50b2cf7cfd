/*
 * Counts each write and reports success without reading the changes.
 */
#include "platform/store/MemoryPrefsStore.h"

namespace slime {

bool MemoryPrefsStore::writeChanges(std::span<const Change>, std::string&) {
    ++flushCount_;
    return true;
}

}  // namespace slime
