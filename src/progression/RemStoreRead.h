#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "progression/RemData.h"

namespace slime {

// The saved memories in both forms the store may hold them:
//   "RemDatas": a JSON object of memory id (decimal) -> memory, all of them under one key (the
//   form of earlier versions, and "{}" once they have keys of their own);
//   "RemDatas.<place>": the same object of one memory, a key each; the place (a decimal from 1,
//   no leading zero, at most 15 digits) orders the collection.
// Read in that order: "RemDatas", the places by number, then any other "RemDatas.*" key in key
// order. What cannot be read is left out and its key's text kept aside (UnreadableValues), once.
class RemStoreRead {
public:
    struct Found {
        std::int32_t id = 0;
        std::shared_ptr<RemData> memory;
        // The place of the key the memory has to itself; 0 when it has none (it shares its key
        // or is under "RemDatas") or is left out.
        std::uint64_t place = 0;
    };
    // In order, under their saved ids (0 included); a second memory of an id is left out.
    std::vector<Found> memories;
    // The "RemDatas.*" keys that keep no memory of their own: the next save removes them.
    std::vector<std::string> stale;
    // The highest place among the keys' names.
    std::uint64_t lastPlace = 0;

    static RemStoreRead read();
    // The key of `place`.
    static std::string keyOf(std::uint64_t place);
    // Whether `name` is of the family "RemDatas.*", read as memories.
    static bool isMemoryKey(std::string_view name);

    static const char* const key;

private:
    void readKey(const std::string& key, std::uint64_t place);

    std::unordered_set<std::int32_t> ids_;
};

}  // namespace slime
