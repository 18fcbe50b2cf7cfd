#include "scenes/CelebrationView.h"

#include <iterator>

#include "platform/engine/GameObject.h"
#include "scenes/BattleLayout.h"
#include "scenes/UiNodes.h"
#include "ui/Celebration.h"

namespace slime {

namespace {

constexpr Vec2 plate{900, 240};
constexpr Color plateTint{20, 22, 30, 235};
constexpr float pictureSide = 180;
constexpr float margin = 30;
constexpr float captionX = (pictureSide + margin) / 2;
constexpr Vec2 captionBox{plate.x - pictureSide - 3 * margin, plate.y - 2 * margin};
// At least the large text size's smallest, so the choice of text size leaves it as it is.
constexpr float captionFont = 48;
constexpr Color rim{0, 0, 0, 255};
// Over the boss, else high over the panels, else in the middle: a dialog's buttons lie low in
// its box, and a tip pops up below the middle.
constexpr float overBoss =
    -BattleLayout::height / 2 + BattleLayout::topBarHeight + BattleLayout::bossAreaHeight / 2;
constexpr float underTopBar = -BattleLayout::height / 2 + BattleLayout::topBarHeight + plate.y / 2;
constexpr float places[]{overBoss, underTopBar, 0, 600};

}  // namespace

Celebration& CelebrationView::build(GameObject& canvas) {
    Image& back = UiNodes::image(canvas, "Celebration", {0, overBoss}, plate, plateTint);
    GameObject& popup = back.gameObject();
    Celebration& celebration = popup.addComponent<Celebration>();
    celebration.places.assign(std::begin(places), std::end(places));
    Image& picture = UiNodes::image(popup, "Picture", {-plate.x / 2 + margin + pictureSide / 2, 0},
                                    {pictureSide, pictureSide}, Color{});
    picture.preserveAspect = true;
    celebration.picture = &picture;
    Label& caption =
        UiNodes::label(popup, "Caption", {captionX, 0}, captionBox, "", captionFont, Color{});
    caption.setOutline(rim);
    celebration.caption = &caption;
    return celebration;
}

}  // namespace slime
