#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/check/CacheCheck.h"
#include "platform/json/Dictionary.h"

namespace slime {

// One text key looked up in a dictionary every frame: the answer is kept and the dictionary
// hashed again only when its content stamp moved. Under the cache check a kept answer is
// looked up again and compared.
template <class V>
class KeptLookup {
    static_assert(std::is_arithmetic_v<V>, "the cache check shows a kept answer as a number");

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
        } else if (CacheCheck::on()) {
            check(dictionary.find(key_));
        }
        return found_ ? value_ : fallback;
    }

private:
    static std::string textOf(const V* value) {
        if (value == nullptr) return "absent";
        if constexpr (std::is_floating_point_v<V>) {
            char text[32];
            std::snprintf(text, sizeof text, "%.17g", static_cast<double>(*value));
            return text;
        } else {
            return std::to_string(*value);
        }
    }
    static bool same(const V& left, const V& right) {
        if constexpr (std::is_floating_point_v<V>) {
            return std::bit_cast<std::uint64_t>(static_cast<double>(left)) ==
                   std::bit_cast<std::uint64_t>(static_cast<double>(right));
        } else {
            return left == right;
        }
    }
    void check(const V* fresh) const {
        const bool agrees = found_ ? fresh != nullptr && same(value_, *fresh) : fresh == nullptr;
        if (!agrees)
            CacheCheck::fail("kept lookup", key_, textOf(found_ ? &value_ : nullptr),
                             textOf(fresh));
    }

    std::string key_;
    bool looked_ = false;
    bool found_ = false;
    std::uint64_t revision_ = 0;
    V value_{};
};

}  // namespace slime
