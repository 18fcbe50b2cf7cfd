/*
 * Compares, measures and replays a frame's recorded fills and texture copies. Both replays walk
 * the list in order, so a later op lands on top of an earlier one, and set clip and colour afresh
 * for each op they draw, because the renderer keeps such state between calls. The replay limited
 * to an area rounds through the same helper as the footprint, so an op changes no pixel outside
 * its footprint.
 */
#include "app/window/DrawList.h"

#include <cmath>

#include "app/window/ScaledTextures.h"

namespace slime {
namespace {

void setFill(SDL_Renderer& renderer, SDL_Color color) {
    // An opaque fill needs no blending, which a software renderer does pixel by pixel.
    SDL_SetRenderDrawBlendMode(&renderer,
                               color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
}

void modulate(SDL_Texture& texture, SDL_Color color) {
    SDL_SetTextureColorMod(&texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(&texture, color.a);
}

}  // namespace

bool operator==(const DrawList::Op& a, const DrawList::Op& b) {
    return a.texture == b.texture && a.stamp == b.stamp && a.to.x == b.to.x && a.to.y == b.to.y &&
           a.to.w == b.to.w && a.to.h == b.to.h && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
           a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.w == b.clip.w &&
           a.clip.h == b.clip.h;
}

// Rounds the edges and not the width: x 10.4 with width 10.4 gives left 10 and right lround(20.8)
// = 21, so width 11. A neighbour starting at 20.8 begins at 21 too, with neither gap nor overlap.
SDL_Rect DrawList::pixels(const SDL_FRect& to) {
    const int left = static_cast<int>(std::lround(to.x));
    const int top = static_cast<int>(std::lround(to.y));
    return {left, top, static_cast<int>(std::lround(to.x + to.w)) - left,
            static_cast<int>(std::lround(to.y + to.h)) - top};
}

SDL_Rect DrawList::footprint(const Op& op) {
    const SDL_Rect drawn = pixels(op.to);
    SDL_Rect within{0, 0, 0, 0};
    return SDL_IntersectRect(&drawn, &op.clip, &within) ? within : SDL_Rect{0, 0, 0, 0};
}

std::uint64_t DrawList::newStamp() {
    static std::uint64_t last = 0;  // the window draws on one thread
    return ++last;
}

void DrawList::play(SDL_Renderer& renderer) const {
    for (const Op& op : ops_) {
        SDL_RenderSetClipRect(&renderer, &op.clip);
        if (op.texture == nullptr) {
            setFill(renderer, op.color);
            SDL_RenderFillRectF(&renderer, &op.to);
        } else {
            modulate(*op.texture, op.color);
            SDL_RenderCopyF(&renderer, op.texture, nullptr, &op.to);
        }
    }
    // A null clip turns clipping off, so the last op's clip does not limit later drawing.
    SDL_RenderSetClipRect(&renderer, nullptr);
}

void DrawList::play(SDL_Renderer& renderer, const SDL_Rect& area, ScaledTextures& scaled) const {
    for (const Op& op : ops_) {
        const SDL_Rect drawn = pixels(op.to);
        SDL_Rect clip;
        // The order of the tests matters: the third fills `clip`, which the fourth reads. An op
        // that misses the area is passed over before a scaled texture is asked for.
        if (drawn.w <= 0 || drawn.h <= 0 || !SDL_IntersectRect(&op.clip, &area, &clip) ||
            !SDL_HasIntersection(&drawn, &clip)) {
            continue;
        }
        SDL_RenderSetClipRect(&renderer, &clip);
        if (op.texture == nullptr) {
            setFill(renderer, op.color);
            SDL_RenderFillRect(&renderer, &drawn);
        } else if (SDL_Texture* texture = scaled.at(*op.texture, op.stamp, drawn.w, drawn.h)) {
            modulate(*texture, op.color);
            SDL_RenderCopy(&renderer, texture, nullptr, &drawn);
        }
    }
    SDL_RenderSetClipRect(&renderer, nullptr);
}

}  // namespace slime
