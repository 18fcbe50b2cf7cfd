#pragma once

#include <cstdint>

namespace slime::sprites {

// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Rgba {
    float r, g, b, a = 1;
};

inline Rgba hex(std::uint32_t rgb, float a = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}

inline Rgba shade(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
inline Rgba withAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace slime::sprites
