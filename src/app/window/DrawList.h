#pragma once

#include <vector>

#include "app/window/SdlHandles.h"

namespace slime {

// One frame's drawing as a list, so a frame that would draw exactly what the last one drew
// can be skipped: an idle screen costs next to nothing.
class DrawList {
public:
    struct Op {
        SDL_Texture* texture;  // null: fill `to` with the colour
        SDL_FRect to;
        SDL_Color color;  // fill colour, or the texture's colour and alpha modulation
        SDL_Rect clip;

        friend bool operator==(const Op& a, const Op& b);
    };

    void clear() { ops_.clear(); }
    void add(const Op& op) { ops_.push_back(op); }
    bool empty() const { return ops_.empty(); }
    std::size_t size() const { return ops_.size(); }

    void play(SDL_Renderer& renderer) const;

    friend bool operator==(const DrawList& a, const DrawList& b) { return a.ops_ == b.ops_; }

private:
    std::vector<Op> ops_;
};

}  // namespace slime
