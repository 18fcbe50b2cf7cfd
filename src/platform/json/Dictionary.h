#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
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

// Stamps of dictionary contents, unique in the process.
inline std::uint64_t nextDictionaryRevision() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// A map that enumerates in insertion order, as the game's saved dictionaries must be written
// in the order their keys appeared. Lookups are hashed; erase keeps the order of the rest.
//
// revision() stamps the content: every access that can change it (operator[], set, erase,
// clear, the non-const find and iteration) takes a fresh stamp, a copy keeps the stamp of what
// it copied, and a moved-from map takes a fresh one. So an equal stamp means an equal content,
// and a reader that looks the same key up every frame can keep its answer until the stamp moves
// (KeptLookup). A reference obtained from a non-const access must be used at once, not kept.
template <class K, class V>
class Dictionary {
public:
    Dictionary() = default;
    Dictionary(const Dictionary&) = default;
    Dictionary& operator=(const Dictionary&) = default;
    Dictionary(Dictionary&& other) noexcept
        : entries_(std::move(other.entries_)),
          index_(std::move(other.index_)),
          revision_(std::exchange(other.revision_, nextDictionaryRevision())) {
        other.entries_.clear();
        other.index_.clear();
    }
    Dictionary& operator=(Dictionary&& other) noexcept {
        if (this != &other) {
            entries_ = std::move(other.entries_);
            index_ = std::move(other.index_);
            revision_ = std::exchange(other.revision_, nextDictionaryRevision());
            other.entries_.clear();
            other.index_.clear();
        }
        return *this;
    }
    ~Dictionary() = default;

    std::uint64_t revision() const { return revision_; }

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
        revision_ = nextDictionaryRevision();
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
        if (V* v = find(key)) return *v;  // find took the fresh stamp
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }

    void set(const K& key, V value) { (*this)[key] = std::move(value); }

    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        revision_ = nextDictionaryRevision();
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
        index_.erase(it);
        for (std::size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }

    void clear() {
        revision_ = nextDictionaryRevision();
        entries_.clear();
        index_.clear();
    }

    iterator begin() {
        revision_ = nextDictionaryRevision();
        return entries_.begin();
    }
    iterator end() {
        revision_ = nextDictionaryRevision();
        return entries_.end();
    }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t, DictionaryHash<K>, std::equal_to<>> index_;
    std::uint64_t revision_ = nextDictionaryRevision();
};

}  // namespace slime
