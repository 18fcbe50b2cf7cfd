/*
 * Draws a 320-pixel boss picture from nothing but its name, painting layers from back to front
 * onto one Picture. Words in the name choose the body colour, the wings and the crown, while its
 * hash gives the horns, eyes and spikes, and also a hue when no colour word fits. Wings, horns and
 * spikes are painted before the body so that it hides their roots; the crown, the eyes and the
 * mouth go on top of it.
 */
#include "BossPainter.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "NameLook.h"

namespace slime::sprites {
namespace {

// The first word found in the picture's name colours the boss (specific words first).
constexpr std::array bossLooks = {
    WordColor{"frost", 0x9fd6f0},     WordColor{"genesis", 0xffd54f},
    WordColor{"lava", 0xd84315},      WordColor{"flame", 0xff5722},
    WordColor{"sand", 0xd8b26a},      WordColor{"ghost", 0xb0bec5},
    WordColor{"goblin", 0x7cb342},    WordColor{"wolf", 0x8d8d8d},
    WordColor{"bat", 0x5d4a7a},       WordColor{"frog", 0x43a047},
    WordColor{"skeleton", 0xe8e2d0},  WordColor{"scorpion", 0xb5651d},
    WordColor{"gargoyle", 0x78909c},  WordColor{"orc", 0x6d8b3a},
    WordColor{"griffin", 0xc8a25a},   WordColor{"hydra", 0x2e7d6b},
    WordColor{"vampire", 0x8e1b3a},   WordColor{"thunder", 0xfbc02d},
    WordColor{"kraken", 0x3949ab},    WordColor{"minotaur", 0x8d5a3b},
    WordColor{"medusa", 0x66bb6a},    WordColor{"dark", 0x4527a0},
    WordColor{"chimera", 0xef6c00},   WordColor{"hell", 0x7f1d1d},
    WordColor{"lich", 0x5e6b8a},      WordColor{"titan", 0xa1887f},
    WordColor{"treant", 0x6d4c41},    WordColor{"void", 0x311b92},
    WordColor{"leviathan", 0x00838f}, WordColor{"phoenix", 0xff7043},
    WordColor{"chaos", 0x6a1b9a},     WordColor{"star", 0x1a237e},
    WordColor{"time", 0x00897b},      WordColor{"abyss", 0x263238},
    WordColor{"god", 0xeceff1},       WordColor{"dragon", 0xc62828},
};

// A hue of its own for a boss no word describes.
Rgba hueOf(std::uint32_t h) {
    const float hue = static_cast<float>(h % 360) / 60.0f;
    // hue runs from 0 to just under 6, and x is the channel that climbs or falls inside a sextant.
    // For h % 360 = 200 hue is 3.33 and x is 0.67, which selects {0, 0.67, 1}.
    const float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
    const std::array<Rgba, 6> sextants = {Rgba{1, x, 0}, Rgba{x, 1, 0}, Rgba{0, 1, x},
                                          Rgba{0, x, 1}, Rgba{x, 0, 1}, Rgba{1, 0, x}};
    const Rgba c = sextants[static_cast<std::size_t>(hue) % 6];
    // Keeps each channel between 0.25 and 0.85, away from black and full brightness; 200 degrees
    // ends near {0.25, 0.65, 0.85}.
    return {0.25f + 0.6f * c.r, 0.25f + 0.6f * c.g, 0.25f + 0.6f * c.b};
}

Rgba bossColor(const std::string& name) {
    // value_or takes its argument ready-made, so the fallback hue is worked out even when a word
    // matches.
    return colorOfWord(name, bossLooks).value_or(hueOf(hashOf(name)));
}

}  // namespace

Picture BossPainter::draw(const std::string& name) {
    const std::uint32_t h = hashOf(name);
    const Rgba body = bossColor(name);
    // Each feature reads the hash from a different bit on. For h = 0x1230 the remainders are 3, 0
    // and 1: horns of 0.15, one eye and one spike.
    const float hornLength = static_cast<float>((h >> 4) % 4) * 0.05f;
    const int eyeCount = 1 + static_cast<int>((h >> 8) % 3);
    const int spikes = static_cast<int>((h >> 12) % 4);
    const bool wings = namedAny(
        name, {"bat", "griffin", "phoenix", "thunderbird", "dragon", "gargoyle", "vampire"});
    const bool crown = namedAny(name, {"king", "lord", "chief", "count", "god"});
    Picture p(320);
    p.paint(ellipse(0.5f, 0.93f, 0.42f, 0.045f), hex(0x000000, 0.3f));
    if (wings) {
        for (float side : {-1.0f, 1.0f}) {
            p.paint(polygon({{0.5f + side * 0.2f, 0.45f},
                             {0.5f + side * 0.49f, 0.16f},
                             {0.5f + side * 0.46f, 0.36f},
                             {0.5f + side * 0.49f, 0.5f},
                             {0.5f + side * 0.3f, 0.6f}}),
                    shade(body, 0.6f));
        }
    }
    if (hornLength > 0) {
        for (float side : {-1.0f, 1.0f}) {
            // Kept as points because it is painted twice, the outline first and the ivory over it.
            // The tip rises with hornLength, up to y = 0.13 for the longest horns.
            const Points horn{{0.5f + side * 0.16f, 0.3f},
                              {0.5f + side * 0.3f, 0.28f - hornLength},
                              {0.5f + side * 0.29f, 0.38f}};
            // Outlined like the body: bare ivory horns vanish on the light battle panel.
            p.paint(polygon(grown(horn, 0.018f)), shade(body, 0.5f));
            p.paint(polygon(horn), hex(0xf3e9d2));
        }
    }
    const Shape bodyShape =
        both(either(ellipse(0.5f, 0.62f, 0.42f, 0.3f), ellipse(0.5f, 0.5f, 0.32f, 0.34f)),
             [](float, float y) { return y <= 0.9f; });
    for (int k = 0; k < spikes; ++k) {
        // Subtracting half of spikes - 1 centres the row: one spike stands at 0.5, two at 0.45 and
        // 0.55.
        const float x = 0.5f + (static_cast<float>(k) - static_cast<float>(spikes - 1) / 2) * 0.1f;
        p.paint(polygon({{x - 0.04f, 0.22f}, {x, 0.1f}, {x + 0.04f, 0.22f}}), shade(body, 0.6f));
    }
    // Painted just before the body, which covers all but a dark rim; after it, this shape would
    // hide the body.
    p.paint(both(either(ellipse(0.5f, 0.62f, 0.44f, 0.32f), ellipse(0.5f, 0.5f, 0.34f, 0.36f)),
                 [](float, float y) { return y <= 0.91f; }),
            shade(body, 0.5f));
    p.paint(bodyShape, body);
    p.paint(both(ellipse(0.5f, 0.88f, 0.42f, 0.14f), bodyShape), shade(body, 0.8f));
    p.paint(ellipse(0.34f, 0.34f, 0.08f, 0.045f), hex(0xffffff, 0.5f));
    if (crown) {
        p.paint(polygon({{0.36f, 0.2f},
                         {0.36f, 0.05f},
                         {0.43f, 0.12f},
                         {0.5f, 0.02f},
                         {0.57f, 0.12f},
                         {0.64f, 0.05f},
                         {0.64f, 0.2f}}),
                hex(0xffd700));
    }
    // Neighbouring eyes are 0.2 apart, so the large radius would make them touch; a single eye has
    // the room.
    const float r = eyeCount == 1 ? 0.1f : 0.065f;
    for (int k = 0; k < eyeCount; ++k) {
        const float ex =
            0.5f + (static_cast<float>(k) - static_cast<float>(eyeCount - 1) / 2) * 0.2f;
        p.paint(circle(ex, 0.56f, r), hex(0xfffbe6));
        p.paint(circle(ex, 0.575f, r * 0.55f), hex(0x3a0d12));
        p.paint(circle(ex + r * 0.25f, 0.55f, r * 0.18f), hex(0xffffff));
        // Frowning brows, the end toward the middle lower: fierce, but still a cartoon.
        const float inner = ex < 0.5f ? 1.0f : ex > 0.5f ? -1.0f : 0.0f;
        // For the right of two eyes inner is -1 and r is 0.065, so the top edge runs from 0.469 at
        // the inner end up to 0.43 at the outer one. A middle eye has inner 0 and a level brow.
        p.paint(polygon({{ex - r * 1.2f, 0.56f - r * (1.7f + 0.3f * inner)},
                         {ex - r * 1.2f, 0.56f - r * (1.3f + 0.3f * inner)},
                         {ex + r * 1.2f, 0.56f - r * (1.3f - 0.3f * inner)},
                         {ex + r * 1.2f, 0.56f - r * (1.7f - 0.3f * inner)}}),
                shade(body, 0.35f));
    }
    p.paint(ellipse(0.5f, 0.74f, 0.13f, 0.05f), hex(0x3a0d12));
    // The fangs start near the upper edge of the mouth and point down into it, so they must be
    // painted after it.
    for (float x : {0.43f, 0.57f}) {
        p.paint(polygon({{x - 0.025f, 0.70f}, {x, 0.745f}, {x + 0.025f, 0.70f}}), hex(0xffffff));
    }
    return p;
}

}  // namespace slime::sprites
