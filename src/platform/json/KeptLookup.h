#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/Dictionary.h"

namespace slime {

// One text key looked up in a dictionary every frame: the answer is kept and the dictionary
// hashed again only when its content stamp moved.
template <class V>
class KeptLookup {
public:
    KeptLookup() = default;
    explicit KeptLookup(std::string_view key) : key_(key) {}

    // The value under the key, or `fallback` when absent.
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

private:
    std::string key_;
    bool looked_ = false;
    bool found_ = false;
    std::uint64_t revision_ = 0;
    V value_{};
};

}  // namespace slime
