/*
 * Stores each memory under a key of its own and rewrites only those whose stamp has changed.
 * slots_ lists, in the order of the collection, the id, the place that forms the key and the stamp
 * last written; place 0 means no key yet and stamp 0 means not written by this store. load fills
 * the slots; save compares the collection with them and falls back to placeAll when ids, order or
 * count differ. save therefore builds on what load recorded.
 */
#include "progression/RemStore.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/check/CacheCheck.h"
#include "platform/json/JsonText.h"
#include "platform/random/SeedSource.h"
#include "platform/store/PrefsStore.h"
#include "progression/RemStoreRead.h"
#include "state/SavedValues.h"
#include "state/UnreadableValues.h"

namespace slime {

namespace {

const char* const equipKey = "EquipId";

// The saved equipped id; 0 when it names none of `memories`.
std::int32_t equippedOf(const RemStore::Memories& memories) {
    const std::int32_t id = SavedValues::int32(equipKey);
    if (id != 0 && !memories.contains(id)) {
        UnreadableValues::keep(equipKey, "names no stored memory", "none equipped");
        return 0;
    }
    return id;
}

// The object of one memory, as its key holds it.
std::string keyText(std::int32_t id, const RemData& memory) {
    const std::string& saved = memory.savedText();
    std::string text;
    // The 16 extra characters cover the braces, quotes and colon (5) and the longest id,
    // -2147483648 (11).
    text.reserve(saved.size() + 16);
    JsonText json(text);
    json.beginObject();
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, id).ptr;
    json.name(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    json.raw(saved);
    json.endObject();
    return text;
}

}  // namespace

RemStore::Loaded RemStore::load() {
    RemStoreRead read = RemStoreRead::read();
    slots_.clear();
    stale_ = std::move(read.stale);
    lastPlace_ = read.lastPlace;
    Loaded loaded;
    // Id 0 means none equipped, so these memories need another. They wait until all other ids are
    // known; otherwise a drawn id could meet one read later.
    std::vector<std::shared_ptr<RemData>> underIdZero;
    for (RemStoreRead::Found& found : read.memories) {
        if (found.id == 0) {
            underIdZero.push_back(std::move(found.memory));
            continue;
        }
        loaded.memories.set(found.id, std::move(found.memory));
        // Stamp 0 matches no memory, as stamps start at 1, so the first save writes this memory
        // again.
        slots_.push_back({found.id, found.place, 0});
    }
    for (auto& memory : underIdZero) {
        const std::int32_t id = freeId(loaded.memories);
        loaded.memories.set(id, std::move(memory));
        slots_.push_back({id, 0, 0});
    }
    loaded.equipId = equippedOf(loaded.memories);
    return loaded;
}

// Runs the same reading and equipped check as load but keeps nothing: slots_ and the stale keys
// stay untouched.
void RemStore::lookOver() {
    Memories memories;
    for (RemStoreRead::Found& found : RemStoreRead::read().memories) {
        if (found.id != 0) memories.set(found.id, std::move(found.memory));
    }
    (void)equippedOf(memories);
}

void RemStore::save(std::int32_t equipId, const Memories& memories) {
    PrefsStore& store = PrefsStore::current();
    store.setInt(equipKey, equipId);
    // Saved every 5 s, a collection of thousands mostly unchanged: while the memories are the
    // ones of the last save in the same order, each with its key, only the stamps are compared.
    bool same = memories.size() == slots_.size();
    auto slot = slots_.begin();
    // Equal counts let slot and entry advance together without running past the end. Memories
    // written before a mismatch have their new stamp in the slot, so placeAll can skip them.
    for (auto entry = memories.begin(); same && entry != memories.end(); ++entry, ++slot) {
        same = slot->id == entry->first && slot->place != 0;
        if (same && slot->stamp != entry->second->stamp()) write(*slot, *entry->second, store);
    }
    if (!same) placeAll(memories, store);
    // Removed after the memories have been written under their own keys, and only once per load.
    for (const std::string& key : stale_) store.remove(key);
    stale_.clear();
    store.setString(RemStoreRead::key, "{}");
    if (CacheCheck::on()) check(memories, store);
}

void RemStore::placeAll(const Memories& memories, PrefsStore& store) {
    std::unordered_map<std::int32_t, Slot> before;
    before.reserve(slots_.size());
    for (const Slot& slot : slots_) before.emplace(slot.id, slot);
    std::vector<Slot> placed;
    placed.reserve(memories.size());
    // Places must rise along the collection. With places 1, 2, 3, removing the second memory keeps
    // 1 and 3 and drops key 2; moving the third to the front gives 3, 1, 2, which becomes 3, 4, 5
    // with two memories rewritten. A new memory starts at place 0 and so takes the next number
    // too.
    std::uint64_t previous = 0;
    for (const auto& [id, memory] : memories) {
        Slot slot{id, 0, 0};
        if (const auto found = before.find(id); found != before.end()) {
            slot = found->second;
            before.erase(found);
        }
        // Keys are read back in the order of their places.
        if (slot.place <= previous) {
            if (slot.place != 0) store.remove(RemStoreRead::keyOf(slot.place));
            slot.place = ++lastPlace_;
            slot.stamp = 0;
        }
        if (slot.stamp != memory->stamp()) write(slot, *memory, store);
        previous = slot.place;
        placed.push_back(slot);
    }
    for (const auto& [id, gone] : before) {
        if (gone.place != 0) store.remove(RemStoreRead::keyOf(gone.place));
    }
    slots_ = std::move(placed);
}

void RemStore::write(Slot& slot, const RemData& memory, PrefsStore& store) {
    store.setString(RemStoreRead::keyOf(slot.place), keyText(slot.id, memory));
    slot.stamp = memory.stamp();
}

void RemStore::check(const Memories& memories, const PrefsStore& store) const {
    // Every key of the memories as the store holds it, against the keys a save of every memory
    // from its own text would leave.
    std::string kept;
    for (const std::string& key : store.keys()) {
        if (RemStoreRead::isMemoryKey(key)) {
            kept += key + "=" + store.getString(key) + "\n";
        }
    }
    std::vector<std::pair<std::string, std::string>> expected;
    // After a save the slots run parallel to the memories.
    auto slot = slots_.begin();
    for (const auto& [id, memory] : memories) {
        expected.emplace_back(RemStoreRead::keyOf(slot->place), keyText(id, *memory));
        ++slot;
    }
    std::sort(expected.begin(), expected.end());
    std::string fresh;
    for (const auto& [key, text] : expected) fresh += key + "=" + text + "\n";
    CacheCheck::expectSame("kept memory keys", RemStoreRead::key, kept, fresh);
}

// The id is not reserved: the caller must store it before drawing the next.
std::int32_t RemStore::freeId(const Memories& memories) {
    std::int32_t id = 0;
    while (id == 0 || memories.contains(id)) id = SeedSource::freshSeed();
    return id;
}

}  // namespace slime
