#pragma once

#include <cstdint>
#include <memory>

#include "platform/json/Dictionary.h"
#include "progression/RemData.h"

namespace slime {

// The memories' two saved keys: "EquipId" (32-bit integer) and "RemDatas" (text: a JSON
// object of memory id in decimal -> memory). What cannot be read falls back (no memories,
// none equipped) and its stored text is kept aside, reported once.
class RemStore {
public:
    using Memories = Dictionary<std::int32_t, std::shared_ptr<RemData>>;

    struct Loaded {
        // 0 also when the saved id names no stored memory.
        std::int32_t equipId = 0;
        Memories memories;
    };

    static Loaded load();
    // What load() notes of the two keys, without the new ids load() draws for memories saved
    // under the id 0 (a draw moves the process's seed source): the check of a save text.
    static void lookOver();
    static void save(std::int32_t equipId, const Memories& memories);

    // A random id that is neither 0 (which means none) nor a key of `memories`.
    static std::int32_t freeId(const Memories& memories);
};

}  // namespace slime
