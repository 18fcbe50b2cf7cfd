/*
 * Measures text from built-in numbers, with no font loaded and no state kept between calls. Widths
 * add up per code point in design units and are scaled to pixels at the end, so rounding does not
 * build up glyph by glyph. Heights depend on the style's pixel size alone.
 */
#include "platform/ui/GameFontMetrics.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/text/Utf8.h"

namespace slime {
namespace {

// The face's design units (its "head" and "hhea" tables).
constexpr float unitsPerEm = 2048;
constexpr float ascender = 1918;
// Held as a positive distance below the baseline, so lineHeight() adds it.
constexpr float descender = 483;

constexpr char32_t firstAscii = 0x20;
// Advances of U+0020 … U+007E.
constexpr std::array<std::uint16_t, 95> asciiAdvances = {
    532,  551,  823,  1323, 1128, 1690, 1438, 463,  616,  616,  1128, 1128, 512,  659,  549,  764,
    1128, 1128, 1128, 1128, 1128, 1128, 1128, 1128, 1128, 1128, 549,  549,  1128, 1128, 1128, 872,
    1774, 1245, 1272, 1235, 1401, 1081, 1006, 1413, 1436, 694,  555,  1186, 1006, 1782, 1493, 1520,
    1180, 1518, 1208, 1063, 1063, 1430, 1163, 1810, 1120, 1079, 1104, 621,  764,  621,  1090, 842,
    1182, 1087, 1200, 948,  1200, 1096, 674,  1061, 1206, 530,  530,  1016, 530,  1835, 1206, 1182,
    1200, 1200, 817,  924,  694,  1206, 981,  1528, 1024, 1001, 903,  725,  1128, 725,  1128};

struct Symbol {
    char32_t code;
    std::uint16_t advance;
};
// The narrower symbols outside ASCII that the game's texts use.
constexpr std::array<Symbol, 5> symbols = {
    {{0xB0, 877}, {0xB7, 549}, {0xD7, 1128}, {0x2013, 1024}, {0x221E, 1448}}};

float advanceOf(char32_t c) {
    // The lower bound is tested first because the unsigned subtraction would wrap for control
    // characters. 'A' (0x41) reads index 33, which is 1245.
    if (c >= firstAscii && c - firstAscii < asciiAdvances.size()) {
        return asciiAdvances[c - firstAscii];
    }
    for (const Symbol& symbol : symbols) {
        if (symbol.code == c) return symbol.advance;
    }
    return unitsPerEm;
}

}  // namespace

float GameFontMetrics::width(std::string_view utf8, const TextStyle& style) {
    // Without this, an empty bold text would still get the bold widening.
    if (utf8.empty()) return 0;
    float units = 0;
    std::size_t at = 0;
    while (at < utf8.size()) units += advanceOf(nextCodePoint(utf8, at));
    const auto size = static_cast<float>(style.pixelSize);
    // The synthetic bold widens the whole text once, by a tenth of the size.
    const float bold = style.bold ? std::floor(size / 10) : 0;
    // "AB" at 20 pixels: 2517 * 20 / 2048 is 24.6, cut to 24; bold adds 2, giving 26.
    return std::floor(units * size / unitsPerEm) + bold;
}

float GameFontMetrics::lineHeight(const TextStyle& style) {
    return std::ceil((ascender + descender) * static_cast<float>(style.pixelSize) / unitsPerEm);
}

float GameFontMetrics::ascent(const TextStyle& style) {
    return std::ceil(ascender * static_cast<float>(style.pixelSize) / unitsPerEm);
}

}  // namespace slime
