#include "scenes/SaveBannerLayout.h"

#include "platform/engine/GameObject.h"
#include "scenes/BattleLayout.h"
#include "scenes/UiNodes.h"
#include "ui/SaveFailureBanner.h"

namespace slime {

namespace {

constexpr Vec2 bannerSize{1040, 110};
constexpr float bannerY = -BattleLayout::height / 2 + BattleLayout::topBarHeight + 70;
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
