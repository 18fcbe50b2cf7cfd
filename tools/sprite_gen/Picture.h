#pragma once

#include <filesystem>
#include <vector>

#include "Rgba.h"
#include "Shapes.h"

namespace slime::sprites {

// A square picture, transparent to start with; layers are blended over what is there, edges
// smoothed by 4 x 4 samples.
class Picture {
public:
    explicit Picture(int side);

    void paint(const Shape& shape, Rgba color, Box area = {});
    // Later layers are drawn into this square of the picture (left, top and side as parts of
    // the picture's side) instead of the whole: one drawing at another size and place.
    void setFrame(float left, float top, float side);
    // As a 32-bit RGBA PNG; false when it cannot be written (IMG_GetError says why).
    bool save(const std::filesystem::path& path) const;

private:
    static void blend(Rgba& to, Rgba from, float alpha);

    int side_;
    float frameLeft_ = 0;
    float frameTop_ = 0;
    float frameSide_ = 1;
    std::vector<Rgba> pixels_;
};

}  // namespace slime::sprites
