#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/check/CacheCheck.h"
#include "platform/json/Dictionary.h"
#include "platform/json/DictionaryJson.h"

namespace slime {

// The JSON text of a dictionary that is saved every few seconds and seldom changes: written
// again only when the dictionary is no longer the one it was written from (the same keys in the
// same order with the same values; numbers by their bits, since 0 and -0 are written apart).
// Under the cache check a kept text is written again and compared.
template <class V>
class DictionaryText {
public:
    // `name`: what the text is saved as, for the check's line.
    explicit DictionaryText(std::string name) : name_(std::move(name)) {}

    const std::string& of(const Dictionary<std::string, V>& dictionary) {
        if (!text_ || !unchanged(dictionary)) {
            text_ = DictionaryJson::text(dictionary);
            written_.assign(dictionary.begin(), dictionary.end());
        } else if (CacheCheck::on()) {
            CacheCheck::expectSame("kept dictionary text", name_, *text_,
                                   DictionaryJson::text(dictionary));
        }
        return *text_;
    }

private:
    static bool same(const V& left, const V& right) {
        if constexpr (std::is_same_v<V, double>) {
            return std::bit_cast<std::uint64_t>(left) == std::bit_cast<std::uint64_t>(right);
        } else {
            return left == right;
        }
    }

    bool unchanged(const Dictionary<std::string, V>& dictionary) const {
        if (dictionary.size() != written_.size()) return false;
        auto written = written_.begin();
        for (const auto& [key, value] : dictionary) {
            if (written->first != key || !same(written->second, value)) return false;
            ++written;
        }
        return true;
    }

    std::string name_;
    std::vector<std::pair<std::string, V>> written_;
    std::optional<std::string> text_;
};

}  // namespace slime
