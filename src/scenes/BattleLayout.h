#pragma once

#include "platform/engine/Scene.h"
#include "platform/ui/Color.h"
#include "units/ScrollControl.h"

namespace slime {

// The geometry of the battle screen on the 1080 x 1920 portrait canvas (y grows downward;
// positions are centre offsets from the parent's centre), shared by its builders.
struct BattleLayout {
    static constexpr float width = canvasSize.x;
    static constexpr float height = canvasSize.y;
    static constexpr float topBarHeight = 120;
    static constexpr float bottomBarHeight = 160;

    // The main area between the two bars, where the one shown panel stands.
    static constexpr float mainHeight = height - topBarHeight - bottomBarHeight;
    static constexpr float mainCentreY = (topBarHeight - bottomBarHeight) / 2;

    // The battle panel: the boss on top, the card list below it.
    static constexpr float bossAreaHeight = 560;
    static constexpr float listHeight = mainHeight - bossAreaHeight;
    static constexpr float listCentreY = -mainHeight / 2 + bossAreaHeight + listHeight / 2;
    static constexpr float cardWidth = 1000;
    static constexpr float cardHeight = ScrollControl::entryHeight;
    // With this padding at both ends and a detail row one card shorter than the list, the
    // closed row leaves exactly the scroll range the card-tap formula aims with (entries × card
    // height − 2 card heights).
    static constexpr float listPadding = ScrollControl::listPadding;
    // The battle manager gives the detail row this height at creation.
    static constexpr float detailRowHeight = listHeight - cardHeight - 2 * listPadding;

    static constexpr Color ink{40, 40, 40, 255};
    static constexpr Color paper{250, 246, 236, 255};
    static constexpr Color card{255, 255, 255, 255};
    static constexpr Color accent{255, 200, 80, 255};
    static constexpr Color buttonFace{236, 226, 204, 255};
};

}  // namespace slime
