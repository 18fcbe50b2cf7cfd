#include "app/window/DrawList.h"

namespace slime {

bool operator==(const DrawList::Op& a, const DrawList::Op& b) {
    return a.texture == b.texture && a.to.x == b.to.x && a.to.y == b.to.y && a.to.w == b.to.w &&
           a.to.h == b.to.h && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a && a.clip.x == b.clip.x &&
           a.clip.y == b.clip.y && a.clip.w == b.clip.w && a.clip.h == b.clip.h;
}

void DrawList::play(SDL_Renderer& renderer) const {
    for (const Op& op : ops_) {
        SDL_RenderSetClipRect(&renderer, &op.clip);
        if (op.texture == nullptr) {
            // An opaque fill needs no blending, which a software renderer does pixel by pixel.
            SDL_SetRenderDrawBlendMode(
                &renderer, op.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(&renderer, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_RenderFillRectF(&renderer, &op.to);
        } else {
            SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
            SDL_SetTextureAlphaMod(op.texture, op.color.a);
            SDL_RenderCopyF(&renderer, op.texture, nullptr, &op.to);
        }
    }
    SDL_RenderSetClipRect(&renderer, nullptr);
}

}  // namespace slime
