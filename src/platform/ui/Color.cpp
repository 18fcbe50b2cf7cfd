/*
 * Turns colour texts into RGBA bytes and a colour back into hex. A leading '#' commits parse() to
 * the hex path, two digits per channel, and a bad hex text is not tried as a name; other texts are
 * looked up in a fixed table. Both paths give nullopt for a text they cannot read.
 */
#include "platform/ui/Color.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace slime {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// The names and values the designer's rich text has always used.
constexpr NamedColor namedColors[] = {
    {"aqua", {0, 255, 255, 255}},        {"black", {0, 0, 0, 255}},
    {"blue", {0, 0, 255, 255}},          {"brown", {165, 42, 42, 255}},
    {"cyan", {0, 255, 255, 255}},        {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}},     {"gray", {128, 128, 128, 255}},
    {"green", {0, 128, 0, 255}},         {"grey", {128, 128, 128, 255}},
    {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},
    {"magenta", {255, 0, 255, 255}},     {"maroon", {128, 0, 0, 255}},
    {"navy", {0, 0, 128, 255}},          {"olive", {128, 128, 0, 255}},
    {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}},
    {"red", {255, 0, 0, 255}},           {"silver", {192, 192, 192, 255}},
    {"teal", {0, 128, 128, 255}},        {"white", {255, 255, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
};

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Reads two[0] and two[1] unchecked, so it needs two characters; fromHex ensures that by its
// length check. "a5" gives 10 * 16 + 5 = 165.
std::optional<std::uint8_t> hexByte(std::string_view two) {
    auto high = hexDigit(two[0]);
    auto low = hexDigit(two[1]);
    if (!high || !low) return std::nullopt;
    return static_cast<std::uint8_t>(*high * 16 + *low);
}

// Passing both ends makes std::equal compare lengths too, so "re" does not match "red". The casts
// matter because tolower is undefined for negative char values.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<Color> Color::fromHex(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255 because a six-digit text fills just the first three channels, and so
    // comes out opaque.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 < text.size(); ++i) {
        auto byte = hexByte(text.substr(i * 2, 2));
        if (!byte) return std::nullopt;
        channels[i] = *byte;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> Color::fromName(std::string_view name) {
    for (const auto& entry : namedColors) {
        if (equalIgnoringCase(entry.name, name)) return entry.color;
    }
    return std::nullopt;
}

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.empty() && text[0] == '#') return fromHex(text);
    return fromName(text);
}

std::string Color::hexText() const {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t channel : {r, g, b}) {
        // The high half comes first: 165 is 10 * 16 + 5, written as "a5".
        text += digits[channel >> 4];
        text += digits[channel & 0xF];
    }
    return text;
}

}  // namespace slime
