#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/Dictionary.h"
#include "progression/RemData.h"

namespace slime {

class PrefsStore;

// The memories' saved keys: "EquipId" (32-bit integer) and the memories, one key each
// ("RemDatas.<place>", see RemStoreRead, which also reads the single "RemDatas" object of
// earlier versions; the save writes "RemDatas" as "{}"). What cannot be read falls back (left
// out, none equipped) and its stored text is kept aside, reported once.
//
// A store object remembers what its last save wrote, so a save writes only the keys of
// memories whose stamp moved, and removes the keys of memories gone.
class RemStore {
public:
    using Memories = Dictionary<std::int32_t, std::shared_ptr<RemData>>;

    struct Loaded {
        // 0 also when the saved id names no stored memory.
        std::int32_t equipId = 0;
        Memories memories;
    };

    // Reads the memories and where each is stored; memories saved under the id 0 (which means
    // "none equipped") are kept under new ids.
    Loaded load();
    // What load() notes of the keys, without the new ids load() draws for memories saved
    // under the id 0 (a draw moves the process's seed source): the check of a save text.
    static void lookOver();
    // `memories` in their order; a memory keeps its key while the order allows it.
    void save(std::int32_t equipId, const Memories& memories);

    // A random id that is neither 0 (which means none) nor a key of `memories`.
    static std::int32_t freeId(const Memories& memories);

private:
    // Where a memory is stored and the stamp of the text written there (0: none yet).
    struct Slot {
        std::int32_t id = 0;
        std::uint64_t place = 0;
        std::uint64_t stamp = 0;
    };

    // Gives every memory a slot whose places rise along the collection's order.
    void placeAll(const Memories& memories, PrefsStore& store);
    static void write(Slot& slot, const RemData& memory, PrefsStore& store);
    void check(const Memories& memories, const PrefsStore& store) const;

    // In the order of the memories last saved (or loaded).
    std::vector<Slot> slots_;
    // Keys read that keep no memory of their own, removed at the next save.
    std::vector<std::string> stale_;
    std::uint64_t lastPlace_ = 0;
};

}  // namespace slime
