// sprite_gen [DATA_DIR]: draws every picture the designer data names into DATA_DIR/sprites/
// (default: the project's data/). Species get a friendly slime each, bosses a bigger creature
// each, and the interface its icons and button backgrounds. The output is committed; run this
// again after adding a species or a boss. The same names always give the same pixels.
#include "platform/Json.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Channels run from 0 to 1 and are not multiplied by alpha. Painting does not limit them; save()
// clamps them when it writes bytes.
struct Rgba {
    float r, g, b, a = 1;
};

// Takes 0xRRGGBB and ignores the top eight bits. For 0xf5a623 the bytes 245, 166 and 35 become
// about 0.96, 0.65 and 0.14.
Rgba hex(std::uint32_t rgb, float a = 1)
{
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}

Rgba shade(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Rgba withAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

// A region of the unit square; pictures are drawn as layers of regions.
using Shape = std::function<bool(float x, float y)>;

// Dividing by the radii turns this into a test against the unit circle, so neither radius may be
// zero. The rim counts as inside.
Shape ellipse(float cx, float cy, float rx, float ry)
{
    return [=](float x, float y) {
        const float dx = (x - cx) / rx;
        const float dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
}

Shape circle(float cx, float cy, float r) { return ellipse(cx, cy, r, r); }

// y grows downward, so fromY cuts off the upper part and leaves a lower arc. The default of -1
// lies above the unit square and keeps the full ring.
Shape ring(float cx, float cy, float inner, float outer, float fromY = -1)
{
    return [=](float x, float y) {
        const float d = std::hypot(x - cx, y - cy);
        return d >= inner && d <= outer && y >= fromY;
    };
}

Shape roundedRect(float x0, float y0, float x1, float y1, float radius)
{
    return [=](float x, float y) {
        // qx and qy tell how far the point lies beyond the rectangle left after taking radius off
        // each side, so only the corners are rounded. With x0 and y0 at 0.02 and a radius of 0.2,
        // the point (0.05, 0.05) gives 0.17 twice; 0.0578 exceeds 0.04, so it is outside.
        const float qx = std::max({x0 + radius - x, 0.0f, x - (x1 - radius)});
        const float qy = std::max({y0 + radius - y, 0.0f, y - (y1 - radius)});
        return x >= x0 && x <= x1 && y >= y0 && y <= y1 && qx * qx + qy * qy <= radius * radius;
    };
}

// Counts the edges to the right of the point; an odd count means inside. The last point joins the
// first, and the winding direction does not matter, so mirrored point lists work unchanged.
Shape polygon(std::vector<std::array<float, 2>> points)
{
    return [points = std::move(points)](float x, float y) {
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto [xi, yi] = points[i];
            const auto [xj, yj] = points[j];
            // The first test needs the edge's ends on different sides of y, so a horizontal edge
            // never reaches the division by yj - yi.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
                inside = !inside;
            }
        }
        return inside;
    };
}

// Even corners lie on the outer radius, odd ones on the inner. Taking off a quarter turn points
// the first spike up; with 5 spikes the corners are 36 degrees apart.
Shape star(float cx, float cy, float outer, float inner, int spikes)
{
    std::vector<std::array<float, 2>> points;
    for (int k = 0; k < spikes * 2; ++k) {
        const float r = k % 2 == 0 ? outer : inner;
        const float angle = static_cast<float>(k) * std::numbers::pi_v<float> / static_cast<float>(spikes)
                            - std::numbers::pi_v<float> / 2;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return polygon(std::move(points));
}

// The result holds its own copies of a and b, so it may outlive them; either() and without() do
// the same.
Shape both(Shape a, Shape b)
{
    return [=](float x, float y) { return a(x, y) && b(x, y); };
}

Shape either(Shape a, Shape b)
{
    return [=](float x, float y) { return a(x, y) || b(x, y); };
}

Shape without(Shape a, Shape b)
{
    return [=](float x, float y) { return a(x, y) && !b(x, y); };
}

// A square picture; layers are blended over what is there, edges smoothed by 4 x 4 samples.
class Picture {
public:
    // Pixels are stored row by row from the top and start fully transparent, so whatever no layer
    // covers stays see-through in the PNG.
    explicit Picture(int side) : side_(side), pixels_(static_cast<std::size_t>(side * side), Rgba{0, 0, 0, 0}) {}

    // Each call lies over the earlier ones, so the order of the calls is the drawing order from
    // back to front.
    void paint(const Shape& shape, Rgba color)
    {
        constexpr int samples = 4;
        for (int py = 0; py < side_; ++py) {
            for (int px = 0; px < side_; ++px) {
                // Inside or outside at the corners and the middle: the whole pixel is, unless
                // an edge runs through it; only those are sampled finely.
                const float left = static_cast<float>(px) / static_cast<float>(side_);
                const float top = static_cast<float>(py) / static_cast<float>(side_);
                const float step = 1.0f / static_cast<float>(side_);
                // A shape shows in a pixel only if it covers one of these five points, so details
                // should be wider than a pixel, which is 1/64 in a 64-pixel icon.
                const int probes = (shape(left, top) ? 1 : 0) + (shape(left + step, top) ? 1 : 0)
                                   + (shape(left, top + step) ? 1 : 0) + (shape(left + step, top + step) ? 1 : 0)
                                   + (shape(left + step / 2, top + step / 2) ? 1 : 0);
                if (probes == 0) {
                    continue;
                }
                int hits = probes == 5 ? samples * samples : 0;
                for (int s = 0; probes < 5 && s < samples * samples; ++s) {
                    // s % samples is the column and s / samples the row of a 4 x 4 grid, and 0.5
                    // moves to the middle of the cell. For s = 6 the sample sits 0.625 across and
                    // 0.375 down the pixel.
                    const float x = (static_cast<float>(px) + (static_cast<float>(s % samples) + 0.5f) / samples) / static_cast<float>(side_);
                    const float y = (static_cast<float>(py) + (static_cast<float>(s / samples) + 0.5f) / samples) / static_cast<float>(side_);
                    hits += shape(x, y) ? 1 : 0;
                }
                // Coverage scales the opacity: a colour with alpha 0.5 and 8 of 16 hits is blended
                // at 0.25.
                if (hits > 0) {
                    blend(pixels_[static_cast<std::size_t>(py * side_ + px)], color,
                          color.a * static_cast<float>(hits) / (samples * samples));
                }
            }
        }
    }

    bool save(const fs::path& path) const
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side_, side_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr) {
            return false;
        }
        for (int y = 0; y < side_; ++y) {
            // Rows are found through pitch, which is in bytes, because a surface may pad its rows
            // beyond side_ * 4.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < side_; ++x) {
                const Rgba& c = pixels_[static_cast<std::size_t>(y * side_ + x)];
                // Rounds to the nearest byte, so 0.94 becomes 240. The clamp keeps an over-bright
                // channel from spilling into its neighbour in the packed word.
                auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
                row[x] = byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
            }
        }
        const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
        SDL_FreeSurface(surface);
        return saved;
    }

private:
    // Colours are not multiplied by alpha, so the weighted sum is divided by the new opacity.
    // White at alpha 0.5 over an empty pixel gives opacity 0.5 and stays pure white, instead of
    // being darkened by the empty pixel's black.
    static void blend(Rgba& to, Rgba from, float alpha)
    {
        const float out = alpha + to.a * (1 - alpha);
        // Both layers are fully transparent here, and mixing would divide by zero.
        if (out <= 0) {
            return;
        }
        auto mix = [&](float s, float d) { return (s * alpha + d * to.a * (1 - alpha)) / out; };
        to = {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), out};
    }

    int side_;
    std::vector<Rgba> pixels_;
};

// unsigned char keeps bytes above 127 from being sign-extended, and the product wraps at 32 bits.
// Any change here alters the fallback colours and the bosses' horns, eyes and spikes.
std::uint32_t hashOf(const std::string& text)
{
    std::uint32_t h = 2166136261u;  // FNV-1a: stable across runs and machines
    for (unsigned char c : text) {
        h = (h ^ c) * 16777619u;
    }
    return h;
}

Rgba hashColor(const std::string& name)
{
    static const std::array<std::uint32_t, 8> palette = {0xe0565b, 0x4fa3e0, 0x6cc644, 0xf5a623,
                                                         0x9b59b6, 0x1abc9c, 0xe67e22, 0x34495e};
    return hex(palette[hashOf(name) % palette.size()]);
}

// A case-sensitive search anywhere in the name: "orc" is also found in "sorcerer" and "hell" in
// "shell", which matters when words are added to the tables.
bool named(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// --- slimes ---------------------------------------------------------------------------------

struct SlimeLook {
    const char* word;
    std::uint32_t body;
};

// The first match wins, so iron_king.png is coloured as iron. slimeAccent() tests its words in the
// same order and gives this name the iron accent too; a new word needs the same place in both.
// "shadow" alone has no accent there.
constexpr std::array slimeLooks = {
    SlimeLook{"green", 0x6cc644}, SlimeLook{"water", 0x4aa8e8},   SlimeLook{"fire", 0xff6a3d},
    SlimeLook{"rock", 0x9a8f80},  SlimeLook{"wind", 0x7fdcc0},    SlimeLook{"thunder", 0xf5d130},
    SlimeLook{"ice", 0xa8e6ff},   SlimeLook{"poison", 0xa05cd6},  SlimeLook{"shadow", 0x4a4066},
    SlimeLook{"holy", 0xfff0a8},  SlimeLook{"iron", 0x8c99a6},    SlimeLook{"star", 0x5865d6},
    SlimeLook{"king", 0xf0b429},
};

Rgba slimeColor(const std::string& name)
{
    for (const SlimeLook& look : slimeLooks) {
        if (named(name, look.word)) {
            return hex(look.body);
        }
    }
    return hashColor(name);
}

// A wide low ellipse joined with a narrower, higher one makes the dome, and the cut gives it a
// flat base. grow enlarges the radii and lowers the cut; slimePicture() paints a darker copy grown
// by 0.02 first, which leaves an outline around the body.
Shape slimeBody(float grow)
{
    const Shape dome = either(ellipse(0.5f, 0.62f, 0.42f + grow, 0.30f + grow),
                              ellipse(0.5f, 0.50f, 0.30f + grow, 0.32f + grow));
    return both(dome, [=](float, float y) { return y <= 0.90f + grow; });
}

// The eyes are mirrored around x = 0.5, but pupils and glints are shifted right in both, so the
// two eyes look the same way.
void slimeFace(Picture& p, Rgba pupil)
{
    for (float side : {-1.0f, 1.0f}) {
        const float ex = 0.5f + side * 0.10f;
        p.paint(ellipse(ex, 0.60f, 0.065f, 0.08f), hex(0xffffff));
        p.paint(ellipse(ex + 0.01f, 0.62f, 0.042f, 0.056f), pupil);
        p.paint(circle(ex + 0.025f, 0.595f, 0.016f), hex(0xffffff));
        p.paint(ellipse(0.5f + side * 0.19f, 0.69f, 0.05f, 0.028f), hex(0xff7aa2, 0.55f));
    }
    // Keeping only the ring below 0.675, just under its centre at 0.665, leaves a smile.
    p.paint(ring(0.5f, 0.665f, 0.035f, 0.052f, 0.675f), hex(0x3a2430));
}

void slimeAccent(Picture& p, const std::string& name, Rgba body)
{
    const Shape bodyShape = slimeBody(0);
    if (named(name, "green")) {
        p.paint(polygon({{0.5f, 0.2f}, {0.52f, 0.1f}, {0.54f, 0.2f}}), hex(0x3d7a26));
        p.paint(ellipse(0.6f, 0.11f, 0.07f, 0.035f), hex(0x8ee05a));
    } else if (named(name, "water")) {
        p.paint(either(circle(0.5f, 0.14f, 0.05f), polygon({{0.455f, 0.125f}, {0.5f, 0.03f}, {0.545f, 0.125f}})), hex(0x9fd8ff));
    } else if (named(name, "fire")) {
        p.paint(either(ellipse(0.5f, 0.17f, 0.09f, 0.07f), polygon({{0.41f, 0.16f}, {0.5f, 0.0f}, {0.59f, 0.16f}})), hex(0xffb020));
        p.paint(ellipse(0.5f, 0.17f, 0.045f, 0.045f), hex(0xfff176));
    } else if (named(name, "rock")) {
        for (auto [x, y] : {std::array{0.3f, 0.5f}, {0.7f, 0.48f}, {0.36f, 0.8f}, {0.64f, 0.82f}, {0.5f, 0.35f}}) {
            p.paint(both(circle(x, y, 0.03f), bodyShape), shade(body, 0.7f));
        }
    } else if (named(name, "wind")) {
        p.paint(ring(0.14f, 0.42f, 0.05f, 0.07f, 0.42f), hex(0xe8fff8));
        p.paint(ring(0.86f, 0.5f, 0.05f, 0.07f, 0.5f), hex(0xe8fff8));
    } else if (named(name, "thunder")) {
        p.paint(polygon({{0.53f, 0.26f}, {0.44f, 0.42f}, {0.5f, 0.42f}, {0.46f, 0.54f}, {0.57f, 0.38f}, {0.51f, 0.38f}}), hex(0x5b3d00));
    } else if (named(name, "ice")) {
        p.paint(polygon({{0.5f, 0.03f}, {0.57f, 0.14f}, {0.5f, 0.25f}, {0.43f, 0.14f}}), hex(0xe6f9ff));
    } else if (named(name, "poison")) {
        p.paint(circle(0.72f, 0.2f, 0.04f), hex(0xc78cff, 0.85f));
        p.paint(circle(0.8f, 0.11f, 0.025f), hex(0xc78cff, 0.85f));
        p.paint(circle(0.3f, 0.18f, 0.03f), hex(0xc78cff, 0.85f));
    } else if (named(name, "holy")) {
        p.paint(without(ellipse(0.5f, 0.1f, 0.17f, 0.05f), ellipse(0.5f, 0.1f, 0.12f, 0.025f)), hex(0xffd54a));
    } else if (named(name, "iron")) {
        p.paint(both(roundedRect(0.1f, 0.47f, 0.9f, 0.52f, 0.01f), bodyShape), shade(body, 1.25f));
        for (float x : {0.25f, 0.5f, 0.75f}) {
            p.paint(circle(x, 0.83f, 0.022f), shade(body, 0.6f));
        }
    } else if (named(name, "star")) {
        p.paint(star(0.5f, 0.39f, 0.07f, 0.03f, 5), hex(0xfff59d));
        p.paint(star(0.28f, 0.2f, 0.035f, 0.015f, 4), hex(0xfff59d));
    } else if (named(name, "king")) {
        p.paint(polygon({{0.34f, 0.27f}, {0.34f, 0.1f}, {0.42f, 0.18f}, {0.5f, 0.06f}, {0.58f, 0.18f}, {0.66f, 0.1f}, {0.66f, 0.27f}}), hex(0xffd700));
        p.paint(circle(0.5f, 0.2f, 0.022f), hex(0xe53935));
    }
}

// Works from back to front: ground shadow, outline, body, belly, shine, accent, face. The accent
// comes before the face so that it cannot cover the eyes or the mouth.
Picture slimePicture(const std::string& name)
{
    const Rgba body = slimeColor(name);
    const bool dark = named(name, "shadow");
    Picture p(160);
    p.paint(ellipse(0.5f, 0.92f, 0.36f, 0.045f), hex(0x000000, 0.25f));
    p.paint(slimeBody(0.02f), shade(body, 0.55f));
    p.paint(slimeBody(0), body);
    p.paint(both(ellipse(0.5f, 0.86f, 0.42f, 0.12f), slimeBody(0)), shade(body, 0.85f));
    p.paint(ellipse(0.34f, 0.36f, 0.08f, 0.05f), hex(0xffffff, 0.65f));
    p.paint(circle(0.27f, 0.45f, 0.022f), hex(0xffffff, 0.65f));
    slimeAccent(p, name, body);
    slimeFace(p, dark ? hex(0xff4d6d) : hex(0x2b1d2a));
    return p;
}

// --- bosses ---------------------------------------------------------------------------------

struct BossLook {
    const char* word;
    std::uint32_t body;
};

// The first word found in the picture's name colours the boss (specific words first).
constexpr std::array bossLooks = {
    BossLook{"frost", 0x9fd6f0},    BossLook{"genesis", 0xffd54f}, BossLook{"lava", 0xd84315},
    BossLook{"flame", 0xff5722},    BossLook{"sand", 0xd8b26a},    BossLook{"ghost", 0xb0bec5},
    BossLook{"goblin", 0x7cb342},   BossLook{"wolf", 0x8d8d8d},    BossLook{"bat", 0x5d4a7a},
    BossLook{"frog", 0x43a047},     BossLook{"skeleton", 0xe8e2d0}, BossLook{"scorpion", 0xb5651d},
    BossLook{"gargoyle", 0x78909c}, BossLook{"orc", 0x6d8b3a},     BossLook{"griffin", 0xc8a25a},
    BossLook{"hydra", 0x2e7d6b},    BossLook{"vampire", 0x8e1b3a}, BossLook{"thunder", 0xfbc02d},
    BossLook{"kraken", 0x3949ab},   BossLook{"minotaur", 0x8d5a3b}, BossLook{"medusa", 0x66bb6a},
    BossLook{"dark", 0x4527a0},     BossLook{"chimera", 0xef6c00}, BossLook{"hell", 0x7f1d1d},
    BossLook{"lich", 0x5e6b8a},     BossLook{"titan", 0xa1887f},   BossLook{"treant", 0x6d4c41},
    BossLook{"void", 0x311b92},     BossLook{"leviathan", 0x00838f}, BossLook{"phoenix", 0xff7043},
    BossLook{"chaos", 0x6a1b9a},    BossLook{"star", 0x1a237e},    BossLook{"time", 0x00897b},
    BossLook{"abyss", 0x263238},    BossLook{"god", 0xeceff1},     BossLook{"dragon", 0xc62828},
};

// A hue of its own for a boss no word describes.
Rgba hueOf(std::uint32_t h)
{
    const float hue = static_cast<float>(h % 360) / 60.0f;
    // hue counts sextants of the colour wheel, and x is the channel that rises or falls within one
    // while the others stay at 1 and 0. At 90 degrees hue is 1.5 and x is 0.5, which gives {0.5,
    // 1, 0}.
    const float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
    const std::array<Rgba, 6> sextants = {Rgba{1, x, 0}, Rgba{x, 1, 0}, Rgba{0, 1, x},
                                          Rgba{0, x, 1}, Rgba{x, 0, 1}, Rgba{1, 0, x}};
    const Rgba c = sextants[static_cast<std::size_t>(hue) % 6];
    // Squeezes each channel into 0.25 to 0.85, so no colour is black or glaring; 90 degrees ends
    // as {0.55, 0.85, 0.25}.
    return {0.25f + 0.6f * c.r, 0.25f + 0.6f * c.g, 0.25f + 0.6f * c.b};
}

Rgba bossColor(const std::string& name)
{
    for (const BossLook& look : bossLooks) {
        if (named(name, look.word)) {
            return hex(look.body);
        }
    }
    return hueOf(hashOf(name));
}

bool namedAny(const std::string& name, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return named(name, w); });
}

// Words in the name set colour, wings and crown; the hash sets horns, eyes and spikes, so renaming
// a boss can change its build. Wings, horns and spikes are painted before the body, which hides
// their roots; crown and face come after it.
Picture bossPicture(const std::string& name)
{
    const std::uint32_t h = hashOf(name);
    const Rgba body = bossColor(name);
    // Each feature reads the hash from a different bit on. For h = 0x3160 the remainders are 2, 1
    // and 3: horns of 0.10, two eyes and three spikes.
    const float hornLength = static_cast<float>((h >> 4) % 4) * 0.05f;
    const int eyeCount = 1 + static_cast<int>((h >> 8) % 3);
    const int spikes = static_cast<int>((h >> 12) % 4);
    const bool wings = namedAny(name, {"bat", "griffin", "phoenix", "thunderbird", "dragon", "gargoyle", "vampire"});
    const bool crown = namedAny(name, {"king", "lord", "chief", "count", "god"});
    Picture p(320);
    p.paint(ellipse(0.5f, 0.93f, 0.42f, 0.045f), hex(0x000000, 0.3f));
    if (wings) {
        for (float side : {-1.0f, 1.0f}) {
            p.paint(polygon({{0.5f + side * 0.2f, 0.45f}, {0.5f + side * 0.49f, 0.16f}, {0.5f + side * 0.46f, 0.36f},
                             {0.5f + side * 0.49f, 0.5f}, {0.5f + side * 0.3f, 0.6f}}),
                    shade(body, 0.6f));
        }
    }
    if (hornLength > 0) {
        for (float side : {-1.0f, 1.0f}) {
            p.paint(polygon({{0.5f + side * 0.16f, 0.3f}, {0.5f + side * 0.3f, 0.28f - hornLength}, {0.5f + side * 0.29f, 0.38f}}),
                    hex(0xf3e9d2));
        }
    }
    const Shape bodyShape = both(either(ellipse(0.5f, 0.62f, 0.42f, 0.3f), ellipse(0.5f, 0.5f, 0.32f, 0.34f)),
                                 [](float, float y) { return y <= 0.9f; });
    for (int k = 0; k < spikes; ++k) {
        // Centres the row on 0.5: two spikes stand at 0.45 and 0.55, three at 0.4, 0.5 and 0.6.
        const float x = 0.5f + (static_cast<float>(k) - static_cast<float>(spikes - 1) / 2) * 0.1f;
        p.paint(polygon({{x - 0.04f, 0.22f}, {x, 0.1f}, {x + 0.04f, 0.22f}}), shade(body, 0.6f));
    }
    // The outline has to come before the body, which covers all but its rim. The radii are 0.02
    // larger but the cut only 0.01 lower, so the rim is thinner at the base.
    p.paint(both(either(ellipse(0.5f, 0.62f, 0.44f, 0.32f), ellipse(0.5f, 0.5f, 0.34f, 0.36f)),
                 [](float, float y) { return y <= 0.91f; }),
            shade(body, 0.5f));
    p.paint(bodyShape, body);
    p.paint(both(ellipse(0.5f, 0.88f, 0.42f, 0.14f), bodyShape), shade(body, 0.8f));
    p.paint(ellipse(0.34f, 0.34f, 0.08f, 0.045f), hex(0xffffff, 0.5f));
    if (crown) {
        p.paint(polygon({{0.36f, 0.2f}, {0.36f, 0.05f}, {0.43f, 0.12f}, {0.5f, 0.02f}, {0.57f, 0.12f}, {0.64f, 0.05f}, {0.64f, 0.2f}}),
                hex(0xffd700));
    }
    // Eyes stand 0.2 apart, so a radius of 0.1 would make neighbours touch; 0.065 leaves a gap of
    // 0.07.
    const float r = eyeCount == 1 ? 0.1f : 0.065f;
    for (int k = 0; k < eyeCount; ++k) {
        const float ex = 0.5f + (static_cast<float>(k) - static_cast<float>(eyeCount - 1) / 2) * 0.2f;
        p.paint(circle(ex, 0.56f, r), hex(0xfffbe6));
        p.paint(circle(ex, 0.575f, r * 0.55f), hex(0x3a0d12));
        p.paint(circle(ex + r * 0.25f, 0.55f, r * 0.18f), hex(0xffffff));
        // Frowning brows, the end toward the middle lower: fierce, but still a cartoon.
        const float inner = ex < 0.5f ? 1.0f : ex > 0.5f ? -1.0f : 0.0f;
        // Larger y is lower. For the left of two eyes inner is 1 and r is 0.065, so the brow's top
        // edge runs from 0.43 at the outer end down to 0.469 at the inner one. An eye in the
        // middle has inner 0 and a level brow.
        p.paint(polygon({{ex - r * 1.2f, 0.56f - r * (1.7f + 0.3f * inner)}, {ex - r * 1.2f, 0.56f - r * (1.3f + 0.3f * inner)},
                         {ex + r * 1.2f, 0.56f - r * (1.3f - 0.3f * inner)}, {ex + r * 1.2f, 0.56f - r * (1.7f - 0.3f * inner)}}),
                shade(body, 0.35f));
    }
    p.paint(ellipse(0.5f, 0.74f, 0.13f, 0.05f), hex(0x3a0d12));
    for (float x : {0.43f, 0.57f}) {
        p.paint(polygon({{x - 0.025f, 0.70f}, {x, 0.745f}, {x + 0.025f, 0.70f}}), hex(0xffffff));
    }
    return p;
}

// --- the interface ----------------------------------------------------------------------------

Picture coin()
{
    Picture p(64);
    p.paint(circle(0.5f, 0.5f, 0.46f), hex(0xb8860b));
    p.paint(circle(0.5f, 0.5f, 0.40f), hex(0xffd54a));
    p.paint(ring(0.5f, 0.5f, 0.28f, 0.31f), hex(0xe0a800));
    p.paint(roundedRect(0.41f, 0.41f, 0.59f, 0.59f, 0.02f), hex(0x8a6200));
    p.paint(ellipse(0.36f, 0.3f, 0.08f, 0.05f), hex(0xffffff, 0.6f));
    return p;
}

Picture experience()
{
    Picture p(64);
    p.paint(polygon({{0.5f, 0.04f}, {0.92f, 0.4f}, {0.5f, 0.96f}, {0.08f, 0.4f}}), hex(0x1e8e5a));
    p.paint(polygon({{0.5f, 0.12f}, {0.82f, 0.4f}, {0.5f, 0.85f}, {0.18f, 0.4f}}), hex(0x4cd68a));
    p.paint(polygon({{0.5f, 0.12f}, {0.82f, 0.4f}, {0.18f, 0.4f}}), hex(0x9ef5c4));
    return p;
}

Picture helix()
{
    Picture p(64);
    const float pi = std::numbers::pi_v<float>;
    for (float phase : {0.0f, pi}) {
        // Tests the sideways distance from a sine curve that makes one full wave from top to
        // bottom. A phase of pi mirrors it, so the strands cross at y = 0.5, where the red one,
        // painted second, lies on top.
        p.paint([=](float x, float y) { return std::fabs(x - (0.5f + 0.25f * std::sin(y * 2 * pi + phase))) < 0.06f && y > 0.06f && y < 0.94f; },
                phase == 0 ? hex(0x42a5f5) : hex(0xef5350));
    }
    for (float y : {0.2f, 0.37f, 0.63f, 0.8f}) {
        // A rung ends on the middle of both strands; at y = 0.2 half is about 0.238. At 0.5, where
        // the strands meet, a rung would have no width.
        const float half = std::fabs(0.25f * std::sin(y * 2 * pi));
        p.paint(roundedRect(0.5f - half, y - 0.02f, 0.5f + half, y + 0.02f, 0.01f), hex(0xeceff1));
    }
    return p;
}

Picture fragment()
{
    Picture p(64);
    p.paint(polygon({{0.45f, 0.04f}, {0.8f, 0.3f}, {0.62f, 0.96f}, {0.2f, 0.62f}}), hex(0x7e57c2));
    p.paint(polygon({{0.45f, 0.04f}, {0.8f, 0.3f}, {0.5f, 0.5f}}), hex(0xd1c4e9));
    p.paint(polygon({{0.5f, 0.5f}, {0.62f, 0.96f}, {0.2f, 0.62f}}), hex(0x5e35b1));
    return p;
}

// The edge is a full slab with the fill laid over it, leaving a border 0.04 wide. A fill with
// alpha below 1 therefore mixes with the edge colour, and the panel stays opaque there.
Picture panel(Rgba fill, Rgba edge, float radius)
{
    Picture p(128);
    p.paint(roundedRect(0.01f, 0.01f, 0.99f, 0.99f, radius), edge);
    p.paint(roundedRect(0.05f, 0.05f, 0.95f, 0.95f, radius * 0.8f), fill);
    return p;
}

Picture button(Rgba fill)
{
    Picture p(128);
    // The darker slab reaches 0.08 further down than the face, about 10 of the 128 pixels, and
    // shows as the button's lower lip.
    p.paint(roundedRect(0.02f, 0.04f, 0.98f, 0.98f, 0.2f), shade(fill, 0.6f));
    p.paint(roundedRect(0.02f, 0.02f, 0.98f, 0.9f, 0.2f), fill);
    p.paint(roundedRect(0.08f, 0.06f, 0.92f, 0.42f, 0.14f), withAlpha(hex(0xffffff), 0.25f));
    return p;
}

Picture frame()
{
    Picture p(128);
    // The middle is cut out of the shape and stays transparent, so the frame can lie over another
    // picture.
    p.paint(without(roundedRect(0.01f, 0.01f, 0.99f, 0.99f, 0.2f), roundedRect(0.08f, 0.08f, 0.92f, 0.92f, 0.14f)), hex(0xffd54a));
    return p;
}

Picture tile(const std::string& name)
{
    Picture p(64);
    p.paint(roundedRect(0.06f, 0.06f, 0.94f, 0.94f, 0.18f), hashColor(name));
    p.paint(roundedRect(0.14f, 0.12f, 0.86f, 0.45f, 0.12f), hex(0xffffff, 0.3f));
    return p;
}

// The interface's own pictures; scenes name them (data/README.md lists them).
const std::map<std::string, std::function<Picture()>>& interfacePictures()
{
    // Built on the first call and shared by later ones. It holds functions, not pictures, so
    // main() can look up a name without drawing.
    static const std::map<std::string, std::function<Picture()>> table{
        {"icon_coin.png", coin},
        {"icon_exp.png", experience},
        {"icon_dna.png", helix},
        {"icon_jiyi.png", fragment},
        {"button.png", [] { return button(hex(0xf59e2b)); }},
        {"button_blue.png", [] { return button(hex(0x3d8fe0)); }},
        {"button_gray.png", [] { return button(hex(0x8a93a3)); }},
        {"panel.png", [] { return panel(hex(0x2a3142, 0.94f), hex(0x56607a), 0.12f); }},
        {"card.png", [] { return panel(hex(0xf4efe4), hex(0xc9b99a), 0.12f); }},
        {"frame.png", frame},
    };
    return table;
}

enum class Kind { slime, boss, other };

// Every string member named "sprite" anywhere in a JSON document.
void collectSprites(const slime::JsonValue& value, Kind kind, std::map<std::string, Kind>& out)
{
    // Both loops run for whatever value is reached, so members() and items() must be usable on
    // strings and numbers too. The recursion passes kind down unchanged.
    for (const auto& [member, inner] : value.members()) {
        if (member == "sprite" && inner.asString() != nullptr) {
            // emplace keeps the kind under which a name was first seen; a later mention under
            // another kind changes nothing.
            out.emplace(*inner.asString(), kind);
        }
        collectSprites(inner, kind, out);
    }
    for (const auto& item : value.items()) {
        collectSprites(item, kind, out);
    }
}

// At least one character must stand before .png, so .png alone is refused. Refusing slashes and
// further dots keeps each such picture directly inside the sprites folder.
bool plainName(const std::string& name)
{
    return name.size() > 4 && name.ends_with(".png")
           && std::all_of(name.begin(), name.end() - 4, [](char c) {
                  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
              });
}

}  // namespace

// Reads all the data before drawing, so a JSON file that does not parse stops the run before any
// picture is written. A later failure returns 1 and leaves the pictures written so far.
int main(int argc, char** argv)
{
    const fs::path data = argc > 1 ? fs::path(argv[1]) : fs::path(SLIME_DATA_DIR);
    std::map<std::string, Kind> wanted;
    std::error_code error;
    // Given an error code, a folder that cannot be opened yields an empty loop instead of an
    // exception, and the check after the loop reports it. Subfolders are not searched.
    for (const auto& file : fs::directory_iterator(data, error)) {
        if (file.path().extension() != ".json") {
            continue;
        }
        std::ifstream in(file.path());
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string why;
        const auto document = slime::parseJson(text, &why);
        if (!document) {
            std::cerr << "sprite_gen: " << file.path().string() << ": " << why << '\n';
            return 1;
        }
        const std::string stem = file.path().stem().string();
        collectSprites(*document, stem == "species" ? Kind::slime : stem == "bosses" ? Kind::boss : Kind::other, wanted);
    }
    if (error) {
        std::cerr << "sprite_gen: cannot read " << data.string() << ": " << error.message() << '\n';
        return 1;
    }
    const fs::path out = data / "sprites";
    // An existing folder is no error. If it cannot be made, the first save fails and reports that.
    fs::create_directories(out, error);
    int written = 0;
    auto save = [&](const std::string& name, const Picture& picture) {
        if (!picture.save(out / name)) {
            std::cerr << "sprite_gen: cannot write " << (out / name).string() << ": " << IMG_GetError() << '\n';
            return false;
        }
        ++written;
        return true;
    };
    for (const auto& [name, draw] : interfacePictures()) {
        if (!save(name, draw())) {
            return 1;
        }
    }
    for (const auto& [name, kind] : wanted) {
        // The data may name the interface's pictures too; without this skip a tile or a creature
        // would overwrite the one just written.
        if (interfacePictures().contains(name)) {
            continue;
        }
        if (!plainName(name)) {
            std::cerr << "sprite_gen: '" << name << "' is not a picture name of the form [a-z0-9_]+.png\n";
            return 1;
        }
        const Picture picture = kind == Kind::slime ? slimePicture(name) : kind == Kind::boss ? bossPicture(name) : tile(name);
        if (!save(name, picture)) {
            return 1;
        }
    }
    std::cout << "sprite_gen: " << written << " pictures in " << out.string() << '\n';
    return 0;
}
