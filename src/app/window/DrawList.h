#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "app/window/SdlHandles.h"

namespace slime {

class ScaledTextures;

// One frame's drawing as a list, so a frame that would draw exactly what the last one drew
// can be skipped, and one that differs a little redraws only where it differs.
class DrawList {
public:
    struct Op {
        SDL_Texture* texture;  // null: fill `to` with the colour
        SDL_FRect to;
        SDL_Color color;  // fill colour, or the texture's colour and alpha modulation
        SDL_Rect clip;
        // What the texture holds (newStamp()): a texture drawn again may come back at a freed
        // one's address.
        std::uint64_t stamp = 0;

        friend bool operator==(const Op& a, const Op& b);
    };

    // The whole pixels an op covers when drawn exactly (edges rounded, so that touching
    // rectangles stay touching), before its clip.
    static SDL_Rect pixels(const SDL_FRect& to);
    // What an exactly drawn op can change: its pixels within its clip.
    static SDL_Rect footprint(const Op& op);
    // A stamp no texture content had before: every label drawn and every picture loaded
    // gets its own.
    static std::uint64_t newStamp();

    void clear() { ops_.clear(); }
    void add(const Op& op) { ops_.push_back(op); }
    bool empty() const { return ops_.empty(); }
    std::size_t size() const { return ops_.size(); }
    std::span<const Op> ops() const { return ops_; }

    // Every op as given (sub-pixel places and stretching left to the renderer).
    void play(SDL_Renderer& renderer) const;
    // The ops that touch `area`, drawn inside it only, on whole pixels and each texture at the
    // size it is drawn: what lands on a pixel does not depend on the area it is drawn in, so
    // drawing a frame piecewise gives the same picture as drawing it whole.
    void play(SDL_Renderer& renderer, const SDL_Rect& area, ScaledTextures& scaled) const;

    friend bool operator==(const DrawList& a, const DrawList& b) { return a.ops_ == b.ops_; }

private:
    std::vector<Op> ops_;
};

}  // namespace slime
