#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/Dictionary.h"

namespace slime {

// One text key looked up in a dictionary every frame: the answer is kept and the dictionary
// hashed again only when its content stamp or the key changed.
template <class V>
class KeptLookup {
public:
    KeptLookup() = default;
    // Always this key (a name that never changes): get() then need not compare keys.
    explicit KeptLookup(std::string_view key) : key_(key) {}

    // The value under the kept key, or `fallback` when absent.
    V get(const Dictionary<std::string, V>& dictionary, V fallback) {
        if (!looked_ || revision_ != dictionary.revision()) {
            const V* found = dictionary.find(key_);
            found_ = found != nullptr;
            if (found_) value_ = *found;
            revision_ = dictionary.revision();
            looked_ = true;
        }
        return found_ ? value_ : fallback;
    }

    // The value under `key`, which becomes the kept key, or `fallback` when absent.
    V get(const Dictionary<std::string, V>& dictionary, std::string_view key, V fallback) {
        if (key_ != key) {
            key_.assign(key);
            looked_ = false;
        }
        return get(dictionary, fallback);
    }

private:
    std::string key_;
    bool looked_ = false;
    bool found_ = false;
    std::uint64_t revision_ = 0;
    V value_{};
};

}  // namespace slime
