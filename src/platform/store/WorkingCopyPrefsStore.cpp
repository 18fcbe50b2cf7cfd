/*
 * Keeps typed preferences in a map and tracks by key what differs from the last successful write.
 * The setters and remove change the map first and then mark the key dirty: a dirty key still in
 * the map is a changed value, one missing from it is a removal. flush sorts the dirty keys into
 * those two groups, hands them to writeChanges and clears the set only when that succeeds, so a
 * failed write is offered again in full by the next flush. Nothing here locks, so calls from
 * several threads must be serialized by the caller.
 */
#include "platform/store/WorkingCopyPrefsStore.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace slime {

WorkingCopyPrefsStore::WorkingCopyPrefsStore(std::map<std::string, PrefsValue> values)
    : values_(std::move(values)) {}

template <typename T>
T WorkingCopyPrefsStore::read(const std::string& key, T def) const {
    auto found = values_.find(key);
    if (found == values_.end()) return def;
    // No conversion between types: a key holding the int 3 gives getFloat its default, just as a
    // missing key does.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : def;
}

int WorkingCopyPrefsStore::getInt(const std::string& key, int def) const {
    return read<int>(key, def);
}

float WorkingCopyPrefsStore::getFloat(const std::string& key, float def) const {
    return read<float>(key, def);
}

std::string WorkingCopyPrefsStore::getString(const std::string& key, const std::string& def) const {
    return read<std::string>(key, def);
}

bool WorkingCopyPrefsStore::hasKey(const std::string& key) const { return values_.contains(key); }

std::optional<PrefsKind> WorkingCopyPrefsStore::kindOf(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return kindOfValue(found->second);
}

std::vector<std::string> WorkingCopyPrefsStore::keys() const {
    std::vector<std::string> result;
    result.reserve(values_.size());
    for (const auto& entry : values_) result.push_back(entry.first);
    return result;
}

namespace {

// Floats by their bits: 0 and -0 are stored differently.
bool sameValue(const PrefsValue& stored, const PrefsValue& value) {
    // Must come before the float branch, where std::get<float>(value) would throw on another type.
    // A change of type alone counts as a change.
    if (stored.index() != value.index()) return false;
    if (const float* number = std::get_if<float>(&stored)) {
        return std::bit_cast<std::uint32_t>(*number) ==
               std::bit_cast<std::uint32_t>(std::get<float>(value));
    }
    return stored == value;
}

}  // namespace

void WorkingCopyPrefsStore::set(const std::string& key, PrefsValue value) {
    // The game saves everything every 5 s; a flush then writes only what changed.
    const auto found = values_.find(key);
    if (found != values_.end() && sameValue(found->second, value)) return;
    values_.insert_or_assign(key, std::move(value));
    dirty_.insert(key);
}

void WorkingCopyPrefsStore::setInt(const std::string& key, int value) { set(key, value); }

bool WorkingCopyPrefsStore::setFloat(const std::string& key, float value) {
    // Refused before set, so the key keeps its earlier value and is not marked dirty.
    if (std::isnan(value)) return false;
    set(key, value);
    return true;
}

void WorkingCopyPrefsStore::setString(const std::string& key, const std::string& value) {
    // Compared before any copy: the saved roster is tens of kilobytes and mostly unchanged, and
    // a changed text is copied into the storage the old one had.
    const auto found = values_.find(key);
    // Null both for a missing key and for one that holds another type; set then stores the text
    // and replaces the type too.
    std::string* stored =
        found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    if (stored == nullptr) {
        set(key, value);
        return;
    }
    if (*stored == value) return;
    stored->assign(value);
    dirty_.insert(key);
}

void WorkingCopyPrefsStore::remove(const std::string& key) {
    // A key set and removed between two flushes is still reported as removed, so writeChanges must
    // accept the removal of a key it never stored.
    if (values_.erase(key) != 0) dirty_.insert(key);
}

std::vector<WorkingCopyPrefsStore::Change> WorkingCopyPrefsStore::everyValue() const {
    std::vector<Change> all;
    all.reserve(values_.size());
    for (const auto& [key, value] : values_) all.push_back({key, value});
    return all;
}

// Drops any pending changes along with the old values.
void WorkingCopyPrefsStore::adoptWritten(std::map<std::string, PrefsValue> values) {
    values_ = std::move(values);
    dirty_.clear();
    lastError_.clear();
}

bool WorkingCopyPrefsStore::flush() {
    std::vector<Change> changes;
    std::vector<std::string> removed;
    changes.reserve(dirty_.size());
    for (const std::string& key : dirty_) {
        const auto found = values_.find(key);
        if (found == values_.end()) {
            removed.push_back(key);
        } else {
            // Only the latest value goes out, however often the key was set since the last flush.
            changes.push_back({key, found->second});
        }
    }
    std::string error;
    // Called even when nothing is dirty, with both lists empty.
    if (!writeChanges(changes, removed, error)) {
        // The fallback text keeps lastError from being empty after a failure.
        lastError_ = error.empty() ? "the preferences could not be written" : std::move(error);
        return false;
    }
    dirty_.clear();
    lastError_.clear();
    return true;
}

}  // namespace slime
