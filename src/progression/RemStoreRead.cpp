/*
 * Gathers the saved memories from all their keys into one ordered list. read() sorts the stored
 * names into numbered places and other names, then hands each name to readKey, which adds to the
 * shared memories, ids_ and stale. Since ids_ spans all the keys, the first readable memory of an
 * id wins, so the order of reading decides which duplicate survives.
 */
#include "progression/RemStoreRead.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "platform/store/PrefsStore.h"
#include "progression/RemDataJson.h"
#include "state/SavedValues.h"
#include "state/UnreadableValues.h"

namespace slime {

const char* const RemStoreRead::key = "RemDatas";

namespace {

constexpr std::string_view placePrefix = "RemDatas.";
constexpr std::size_t placeDigits = 15;

// The whole name must be a number that fits 32 bits: "12" and "-5" pass, while "", "+5" and "12a"
// give nothing. "007" gives 7, so it counts as a duplicate of "7".
std::optional<std::int32_t> idOf(const std::string& name) {
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return id;
}

// The place a key's name gives, or nothing for a name that is not "RemDatas.<place>".
std::optional<std::uint64_t> placeOf(std::string_view name) {
    if (!name.starts_with(placePrefix)) return std::nullopt;
    const std::string_view digits = name.substr(placePrefix.size());
    // Fifteen digits always fit 64 bits, and without leading zeros a place has a single spelling.
    // "RemDatas.07" and "RemDatas.0" thus have no place and are read with the other names.
    if (digits.empty() || digits.size() > placeDigits || digits.front() == '0') return std::nullopt;
    std::uint64_t place = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), place);
    // Parsing stops at the first non-digit, so "12x" is turned away by the check of the end.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return place;
}

std::string joined(const RemDataJson::Notes& notes) {
    std::string text;
    for (const std::string& note : notes) text += (text.empty() ? "" : ", ") + note;
    return text;
}

}  // namespace

bool RemStoreRead::isMemoryKey(std::string_view name) { return name.starts_with(placePrefix); }

std::string RemStoreRead::keyOf(std::uint64_t place) {
    return std::string(placePrefix) + std::to_string(place);
}

RemStoreRead RemStoreRead::read() {
    RemStoreRead read;
    // Place 0 says that the key can never belong to one memory alone.
    read.readKey(key, 0);
    std::vector<std::pair<std::uint64_t, std::string>> placed;
    std::vector<std::string> others;
    for (std::string& name : PrefsStore::current().keys()) {
        if (!isMemoryKey(name)) continue;
        if (const auto place = placeOf(name)) {
            placed.emplace_back(*place, std::move(name));
        } else {
            others.push_back(std::move(name));
        }
    }
    // Sorted as numbers: place 9 comes before place 10, which the order of text would reverse.
    std::sort(placed.begin(), placed.end());
    // Taken from the names before any key is read, so a place whose memory turns out unreadable
    // still counts.
    if (!placed.empty()) read.lastPlace = placed.back().first;
    for (const auto& [place, name] : placed) read.readKey(name, place);
    for (const std::string& name : others) read.readKey(name, 0);
    return read;
}

void RemStoreRead::readKey(const std::string& name, std::uint64_t place) {
    const std::size_t first = memories.size();
    const auto saved = SavedValues::json(name, "no memories");
    RemDataJson::Notes notes;
    if (saved && !saved->isObject()) {
        UnreadableValues::keep(name, "not a JSON object", "no memories");
    } else if (saved) {
        for (const auto& [member, value] : saved->members()) {
            const auto id = idOf(member);
            auto memory = RemDataJson::read(value, notes);
            if (!id || !memory) {
                notes.insert("a memory that cannot be read");
                continue;
            }
            // Many memories may share the id 0, so it skips the duplicate test. An id is entered
            // only after its memory was read, so an unreadable memory does not block a later one.
            if (*id != 0 && !ids_.insert(*id).second) {
                notes.insert("a memory id saved twice");
                continue;
            }
            if (*id == 0) notes.insert("a memory under the id 0");
            memories.push_back({*id, std::make_shared<RemData>(std::move(*memory)), 0});
        }
    }
    if (!notes.empty()) UnreadableValues::keep(name, joined(notes), "what can be read");
    // One memory must have been added by this key, under a real id. "RemDatas.5" with two readable
    // memories leaves both at place 0 and becomes stale; with one readable and one unreadable, the
    // readable one keeps place 5.
    const bool ownKey = place != 0 && memories.size() == first + 1 && memories.back().id != 0;
    if (ownKey) {
        memories.back().place = place;
    } else if (name != key) {
        stale.push_back(name);
    }
}

}  // namespace slime
