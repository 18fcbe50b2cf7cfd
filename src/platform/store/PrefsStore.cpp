/*
 * Binds the process-wide store to InstalledPrefsStore, whose fallback type is MemoryPrefsStore.
 */
#include "platform/store/PrefsStore.h"

#include "platform/store/MemoryPrefsStore.h"

namespace slime {

PrefsStore& PrefsStore::current() { return InstalledPrefsStore::current(); }

void PrefsStore::setCurrent(PrefsStore* store) { InstalledPrefsStore::install(store); }

}  // namespace slime
