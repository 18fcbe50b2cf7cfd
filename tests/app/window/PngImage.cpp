/*
 * Copies an SDL surface or an image file into one flat, row-by-row list of pixels and answers
 * questions about rectangles of it. A file goes through the same conversion as a surface drawn in
 * memory, so later code sees one channel layout whatever the source format. The area queries cut
 * their rectangle to the picture first. The ink queries take the area's commonest colour as the
 * ground and look for pixels far from it.
 */
#include "PngImage.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

namespace slime::test {

std::optional<PngImage> PngImage::load(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        return std::nullopt;
    }
    PngImage image = of(*surface);
    SDL_FreeSurface(surface);
    return image;
}

PngImage PngImage::of(SDL_Surface& surface) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0);
    PngImage image;
    image.width_ = argb->w;
    image.height_ = argb->h;
    for (int y = 0; y < argb->h; ++y) {
        // Rows lie pitch bytes apart, which can be more than four times the width, so the step is
        // made in bytes before the cast to 32-bit pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const Uint32 v = row[x];
            // The casts keep the low eight bits of each shift: 0xFF102030 becomes r 0x10, g 0x20,
            // b 0x30, a 0xFF.
            image.pixels_.push_back(
                {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                 static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 24)});
        }
    }
    SDL_FreeSurface(argb);
    return image;
}

SDL_Rect PngImage::clip(SDL_Rect area) const {
    // Clamping both edges, not the size, keeps the overlap: x -3 with w 10 gives 0 to 7. An area
    // wholly outside gets an empty rect, so the loops over it do nothing.
    const int x0 = std::clamp(area.x, 0, width_);
    const int y0 = std::clamp(area.y, 0, height_);
    const int x1 = std::clamp(area.x + area.w, 0, width_);
    const int y1 = std::clamp(area.y + area.h, 0, height_);
    return {x0, y0, x1 - x0, y1 - y0};
}

int PngImage::count(SDL_Rect area, const std::function<bool(Pixel)>& test) const {
    const SDL_Rect r = clip(area);
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            n += test(at(x, y)) ? 1 : 0;
        }
    }
    return n;
}

Pixel PngImage::commonest(SDL_Rect area, bool opaqueOnly) const {
    std::map<std::tuple<int, int, int>, int> seen;
    const SDL_Rect r = clip(area);
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Pixel p = at(x, y);
            if (!opaqueOnly || p.a == 255) {
                ++seen[{p.r, p.g, p.b}];
            }
        }
    }
    // On a tie the first key in map order wins, which is the lowest r, then g, then b.
    const auto best = std::max_element(
        seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    if (best == seen.end()) {
        // With no pixel counted the result has alpha 0, while a found colour has 255.
        return {};
    }
    const auto [r0, g0, b0] = best->first;
    return {static_cast<std::uint8_t>(r0), static_cast<std::uint8_t>(g0),
            static_cast<std::uint8_t>(b0), 255};
}

std::function<bool(Pixel)> PngImage::inkTest(SDL_Rect area) const {
    const Pixel ground = commonest(area);
    // The ground is captured by value, so it is worked out once and the test stays usable after
    // this call.
    return [ground](Pixel p) {
        return std::abs(p.r - ground.r) + std::abs(p.g - ground.g) + std::abs(p.b - ground.b) > 120;
    };
}

int PngImage::ink(SDL_Rect area) const { return count(area, inkTest(area)); }

SDL_Rect PngImage::inkBounds(SDL_Rect area) const {
    const auto isInk = inkTest(area);
    const SDL_Rect r = clip(area);
    // The bounds start inside out, so the first ink pixel sets all four. The far edges are
    // exclusive, hence the + 1, and one ink pixel gives a 1 by 1 rect.
    int x0 = r.x + r.w;
    int y0 = r.y + r.h;
    int x1 = r.x;
    int y1 = r.y;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            if (isInk(at(x, y))) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1);
                y1 = std::max(y1, y + 1);
            }
        }
    }
    return x1 > x0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{r.x, r.y, 0, 0};
}

int PngImage::distinctColours() const {
    std::set<std::tuple<int, int, int>> colours;
    for (const Pixel& p : pixels_) {
        colours.insert({p.r, p.g, p.b});
    }
    return static_cast<int>(colours.size());
}

bool reddish(Pixel p) { return p.r > 150 && p.g < 90 && p.b < 90; }
bool greenish(Pixel p) { return p.g > 120 && p.r < p.g - 40 && p.b < p.g - 40; }
bool bluish(Pixel p) { return p.b > 150 && p.r < 90 && p.g < 90; }
bool magenta(Pixel p) { return p.r > 200 && p.b > 200 && p.g < 60; }

int difference(Pixel a, Pixel b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

}  // namespace slime::test
