#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace slime {

// An RGBA colour, one byte per channel, as texts and images are tinted with.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(const Color&, const Color&) = default;

    // "#rrggbb" or "#rrggbbaa", hex digits in either case.
    static std::optional<Color> fromHex(std::string_view text);
    // The rich-text colour names (red, green, grey/gray, ...), in any letter case.
    static std::optional<Color> fromName(std::string_view name);
    // Either of the two forms above; what a `<color=...>` tag accepts.
    static std::optional<Color> parse(std::string_view text);

    // "#rrggbb", lower case, the alpha left out.
    std::string hexText() const;
};

}  // namespace slime
