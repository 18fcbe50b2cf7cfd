#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace slime {

// Text keys are looked up by any text (a literal, a view) without making a string of it.
template <class K>
struct DictionaryHash : std::hash<K> {};

template <>
struct DictionaryHash<std::string> {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
        return std::hash<std::string_view>{}(key);
    }
};

// A map that enumerates in insertion order, as the game's saved dictionaries must be written
// in the order their keys appeared. Lookups are hashed; erase keeps the order of the rest.
template <class K, class V>
class Dictionary {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    template <class Key>
    bool contains(const Key& key) const {
        return index_.find(key) != index_.end();
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    template <class Key>
    V* find(const Key& key) {
        if (entries_.empty()) return nullptr;  // most bonus tables are: no key to hash
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    template <class Key>
    const V* find(const Key& key) const {
        if (entries_.empty()) return nullptr;
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // Value under key, or fallback when absent (the neutral value of the caller's use).
    template <class Key>
    V get(const Key& key, V fallback = V{}) const {
        const V* v = find(key);
        return v ? *v : fallback;
    }

    // Inserts a default value when the key is absent.
    V& operator[](const K& key) {
        if (V* v = find(key)) return *v;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }

    void set(const K& key, V value) { (*this)[key] = std::move(value); }

    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
        index_.erase(it);
        for (std::size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }

    void clear() {
        entries_.clear();
        index_.clear();
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t, DictionaryHash<K>, std::equal_to<>> index_;
};

}  // namespace slime
