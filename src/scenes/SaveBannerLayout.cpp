#include "scenes/SaveBannerLayout.h"

#include "platform/engine/GameObject.h"
#include "scenes/BattleLayout.h"
#include "scenes/UiNodes.h"
#include "ui/SaveFailureBanner.h"

namespace slime {

namespace {

// Along the bottom of the main area, just above the bottom bar: over the end of a list that
// scrolls (the cards, the rooms, a memory's entries) or the margin of a box, not over the boss,
// the currency bar or a panel's counters.
constexpr Vec2 bannerSize{1040, 80};
constexpr float bannerY =
    BattleLayout::height / 2 - BattleLayout::bottomBarHeight - 5 - bannerSize.y / 2;
constexpr Color warning{190, 50, 40, 235};

}  // namespace

void SaveBannerLayout::build(GameObject& canvas) {
    GameObject& watcher = UiNodes::node(canvas, "SaveWatcher", {0, 0}, {0, 0});
    GameObject& banner =
        UiNodes::image(watcher, "SaveBanner", {0, bannerY}, bannerSize, warning).gameObject();
    UiNodes::label(banner, "Text", {0, 0}, {bannerSize.x - 40, bannerSize.y},
                   SaveFailureBanner::message, 34, BattleLayout::paper);
    banner.overlay = true;
    banner.setActive(false);
    watcher.addComponent<SaveFailureBanner>().banner = &banner;
}

}  // namespace slime
