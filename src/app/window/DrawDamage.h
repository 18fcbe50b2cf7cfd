#pragma once

#include <span>
#include <vector>

#include "app/window/DrawList.h"

namespace slime {

// Where two frames' drawing differs, as a few rectangles. The lists are matched in order (the
// longest run of ops both share, as a text diff matches lines); an op left unmatched on either
// side damages its footprint. A pixel outside every damaged rectangle is drawn by the same ops
// in the same order in both frames, so it keeps its colour.
class DrawDamage {
public:
    // At most this many rectangles come out; nearby ones are joined first.
    static constexpr std::size_t mostRects = 16;

    static std::vector<SDL_Rect> between(std::span<const DrawList::Op> before,
                                         std::span<const DrawList::Op> after);
};

}  // namespace slime
