#include "progression/RemStore.h"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonText.h"
#include "platform/random/SeedSource.h"
#include "platform/store/PrefsStore.h"
#include "progression/RemDataJson.h"
#include "state/SavedValues.h"
#include "state/UnreadableValues.h"

namespace slime {

namespace {

const char* const equipKey = "EquipId";
const char* const memoriesKey = "RemDatas";

std::optional<std::int32_t> idOf(const std::string& name) {
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return id;
}

std::string joined(const RemDataJson::Notes& notes) {
    std::string text;
    for (const std::string& note : notes) text += (text.empty() ? "" : ", ") + note;
    return text;
}

// The saved memories, and those saved under the id 0 (which means "none equipped"), which the
// load keeps under new ids.
struct Read {
    RemStore::Memories memories;
    std::vector<std::shared_ptr<RemData>> underIdZero;
};

Read readMemories() {
    Read read;
    const auto saved = SavedValues::json(memoriesKey, "no memories");
    if (!saved) return read;
    if (!saved->isObject()) {
        UnreadableValues::keep(memoriesKey, "not a JSON object", "no memories");
        return read;
    }
    RemDataJson::Notes notes;
    for (const auto& [name, value] : saved->members()) {
        const auto id = idOf(name);
        auto memory = RemDataJson::read(value, notes);
        if (!id || !memory) {
            notes.insert("a memory that cannot be read");
            continue;
        }
        auto shared = std::make_shared<RemData>(std::move(*memory));
        if (*id == 0) {
            notes.insert("a memory under the id 0");
            read.underIdZero.push_back(std::move(shared));
        } else {
            read.memories.set(*id, std::move(shared));
        }
    }
    if (!notes.empty()) UnreadableValues::keep(memoriesKey, joined(notes), "what can be read");
    return read;
}

// The saved equipped id; 0 when it names none of `memories`.
std::int32_t equippedOf(const RemStore::Memories& memories) {
    const std::int32_t id = SavedValues::int32(equipKey);
    if (id != 0 && !memories.contains(id)) {
        UnreadableValues::keep(equipKey, "names no stored memory", "none equipped");
        return 0;
    }
    return id;
}

}  // namespace

RemStore::Loaded RemStore::load() {
    Read read = readMemories();
    for (auto& memory : read.underIdZero)
        read.memories.set(freeId(read.memories), std::move(memory));
    Loaded loaded;
    loaded.memories = std::move(read.memories);
    loaded.equipId = equippedOf(loaded.memories);
    return loaded;
}

void RemStore::lookOver() { (void)equippedOf(readMemories().memories); }

void RemStore::save(std::int32_t equipId, const Memories& memories) {
    // The object of id -> memory, put together from each memory's own text in one buffer: a
    // collection of hundreds is a few hundred kilobytes, saved every 5 s.
    std::size_t length = 2;
    for (const auto& entry : memories) length += entry.second->savedText().size() + 16;
    std::string text;
    text.reserve(length);
    JsonText json(text);
    json.beginObject();
    for (const auto& [id, memory] : memories) {
        char digits[16];
        const char* end = std::to_chars(digits, digits + sizeof digits, id).ptr;
        json.name(std::string_view(digits, static_cast<std::size_t>(end - digits)));
        json.raw(memory->savedText());
    }
    json.endObject();
    PrefsStore& store = PrefsStore::current();
    store.setInt(equipKey, equipId);
    store.setString(memoriesKey, text);
}

std::int32_t RemStore::freeId(const Memories& memories) {
    std::int32_t id = 0;
    while (id == 0 || memories.contains(id)) id = SeedSource::freshSeed();
    return id;
}

}  // namespace slime
