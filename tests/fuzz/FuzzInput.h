#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace slime::fuzz {

// The fuzzer's bytes: the first picks a case, the rest is the text under test.
struct FuzzInput {
    std::uint8_t choice = 0;
    std::string_view text;

    static FuzzInput of(const std::uint8_t* data, std::size_t size) {
        if (size == 0) return {};
        return {data[0], std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)};
    }
};

}  // namespace slime::fuzz
