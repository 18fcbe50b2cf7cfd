#pragma once

#include "platform/engine/InstalledService.h"
#include "platform/store/WorkingCopyPrefsStore.h"

namespace slime {

// A store that lives only in memory, for tests: the same reads and sets as the file store;
// flush always succeeds and is counted.
class MemoryPrefsStore : public WorkingCopyPrefsStore {
public:
    MemoryPrefsStore() = default;

    // Successful flushes so far.
    int flushCount() const { return flushCount_; }

protected:
    bool writeChanges(std::span<const Change> changes, std::span<const std::string> removed,
                      std::string& error) override;

private:
    int flushCount_ = 0;
};

// The store PrefsStore::current() answers: the front end's, or one in memory.
using InstalledPrefsStore = InstalledService<PrefsStore, MemoryPrefsStore>;

}  // namespace slime
