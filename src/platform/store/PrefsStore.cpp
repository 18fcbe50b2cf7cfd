/*
 * Holds the pointer behind current(), which falls back to a memory store, built on first use,
 * while none is installed.
 */
#include "platform/store/PrefsStore.h"

#include "platform/store/MemoryPrefsStore.h"

namespace slime {

namespace {

PrefsStore* installedStore = nullptr;

PrefsStore& fallbackStore() {
    static MemoryPrefsStore store;
    return store;
}

}  // namespace

PrefsStore& PrefsStore::current() { return installedStore ? *installedStore : fallbackStore(); }

void PrefsStore::setCurrent(PrefsStore* store) { installedStore = store; }

}  // namespace slime
