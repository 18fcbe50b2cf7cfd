#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace slime::test {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// A picture read back for analysis: a screenshot file or a surface drawn in the test.
class PngImage {
public:
    static std::optional<PngImage> load(const std::string& path);
    static PngImage of(SDL_Surface& surface);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    // Pixels of the area (cut to the picture) for which `test` holds.
    int count(SDL_Rect area, const std::function<bool(Pixel)>& test) const;
    // The colour most pixels of the area have (only opaque ones counted, if asked).
    Pixel commonest(SDL_Rect area, bool opaqueOnly = false) const;
    // Pixels of the area far from its commonest colour: the strokes of text on a plain ground.
    int ink(SDL_Rect area) const;
    // The smallest rect holding every ink pixel of the area (empty when there is none).
    SDL_Rect inkBounds(SDL_Rect area) const;
    int distinctColours() const;

private:
    SDL_Rect clip(SDL_Rect area) const;
    // Whether a pixel is far from the area's commonest colour.
    std::function<bool(Pixel)> inkTest(SDL_Rect area) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

// How far apart two colours are: the sum of their channels' differences, alpha left out.
int difference(Pixel a, Pixel b);

// Rough colour tests for drawn pixels.
bool reddish(Pixel p);
bool greenish(Pixel p);
bool bluish(Pixel p);
bool magenta(Pixel p);

}  // namespace slime::test
