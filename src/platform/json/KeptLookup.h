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
    // The value under `key`, or `fallback` when absent.
    V get(const Dictionary<std::string, V>& dictionary, std::string_view key, V fallback) {
        if (!looked_ || revision_ != dictionary.revision() || key_ != key) {
            const V* found = dictionary.find(key);
            found_ = found != nullptr;
            if (found_) value_ = *found;
            revision_ = dictionary.revision();
            key_.assign(key);
            looked_ = true;
        }
        return found_ ? value_ : fallback;
    }

private:
    bool looked_ = false;
    bool found_ = false;
    std::uint64_t revision_ = 0;
    std::string key_;
    V value_{};
};

}  // namespace slime
