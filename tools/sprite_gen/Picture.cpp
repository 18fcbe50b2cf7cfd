/*
 * Keeps a square image of float colours, blends single-colour layers into it and writes the result
 * as a PNG through SDL_image. Painting walks the pixels under the given area, finds how much of
 * each one the shape covers and scales the colour's alpha by that share. Shapes see coordinates
 * relative to the current frame, so a frame has to be set before the layers meant for it. Each
 * blend reads what earlier layers left, so their order shows.
 */
#include "Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace slime::sprites {

Picture::Picture(int side)
    : side_(side), pixels_(static_cast<std::size_t>(side * side), Rgba{0, 0, 0, 0}) {}

void Picture::setFrame(float left, float top, float side) {
    frameLeft_ = left;
    frameTop_ = top;
    frameSide_ = side;
}

void Picture::paint(const Shape& drawn, Rgba color, Box area) {
    constexpr int samples = 4;
    const Shape shape = [&](float x, float y) {
        // Undoes the frame: with left 0.5 and side 0.25, the picture's x = 0.625 becomes 0.5 for
        // the shape. The frame's side must not be zero.
        return drawn((x - frameLeft_) / frameSide_, (y - frameTop_) / frameSide_);
    };
    // The pixels the area covers, in this picture's frame.
    auto pixel = [&](float at, float frameStart) {
        const float scaled = (frameStart + at * frameSide_) * static_cast<float>(side_);
        return std::clamp(static_cast<int>(std::floor(scaled)), 0, side_);
    };
    const int firstX = pixel(area.x0, frameLeft_);
    // The bound is exclusive, so the 1 keeps the pixel that holds the far edge: at side 64 in the
    // whole picture, x1 = 0.5 gives pixel 32 and a bound of 33.
    const int lastX = std::min(side_, pixel(area.x1, frameLeft_) + 1);
    const int firstY = pixel(area.y0, frameTop_);
    const int lastY = std::min(side_, pixel(area.y1, frameTop_) + 1);
    for (int py = firstY; py < lastY; ++py) {
        for (int px = firstX; px < lastX; ++px) {
            // Inside or outside at the corners and the middle: the whole pixel is, unless
            // an edge runs through it; only those are sampled finely.
            const float left = static_cast<float>(px) / static_cast<float>(side_);
            const float top = static_cast<float>(py) / static_cast<float>(side_);
            const float step = 1.0f / static_cast<float>(side_);
            const int probes = (shape(left, top) ? 1 : 0) + (shape(left + step, top) ? 1 : 0) +
                               (shape(left, top + step) ? 1 : 0) +
                               (shape(left + step, top + step) ? 1 : 0) +
                               (shape(left + step / 2, top + step / 2) ? 1 : 0);
            if (probes == 0) {
                continue;
            }
            // Five probes inside count as all 16 samples and skip the loop. Otherwise the samples
            // sit at 1/8, 3/8, 5/8 and 7/8 of the pixel each way, and 6 hits would give 6/16 of
            // the alpha.
            int hits = probes == 5 ? samples * samples : 0;
            for (int s = 0; probes < 5 && s < samples * samples; ++s) {
                const int column = s % samples;
                const int row = s / samples;
                const float x =
                    (static_cast<float>(px) + (static_cast<float>(column) + 0.5f) / samples) /
                    static_cast<float>(side_);
                const float y =
                    (static_cast<float>(py) + (static_cast<float>(row) + 0.5f) / samples) /
                    static_cast<float>(side_);
                hits += shape(x, y) ? 1 : 0;
            }
            if (hits > 0) {
                blend(pixels_[static_cast<std::size_t>(py * side_ + px)], color,
                      color.a * static_cast<float>(hits) / (samples * samples));
            }
        }
    }
}

bool Picture::save(const std::filesystem::path& path) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, side_, side_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return false;
    }
    for (int y = 0; y < side_; ++y) {
        // Rows are stepped by the pitch in bytes, since SDL may pad them beyond four bytes a
        // pixel.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch);
        for (int x = 0; x < side_; ++x) {
            const Rgba& c = pixels_[static_cast<std::size_t>(y * side_ + x)];
            auto byte = [](float v) {
                return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            };
            row[x] = byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
        }
    }
    const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

void Picture::blend(Rgba& to, Rgba from, float alpha) {
    // Straight-alpha "over": alpha 0.5 onto 0.5 gives 0.75, of which the new colour makes up 0.5 /
    // 0.75, or two thirds. Where both are fully transparent there is nothing to divide by, so the
    // pixel stays.
    const float out = alpha + to.a * (1 - alpha);
    if (out <= 0) {
        return;
    }
    auto mix = [&](float s, float d) { return (s * alpha + d * to.a * (1 - alpha)) / out; };
    // The full value is built before it is assigned, as each mix still reads the old alpha.
    to = {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), out};
}

}  // namespace slime::sprites
