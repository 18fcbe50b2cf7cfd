#include "scenes/TutorialLayout.h"

#include "content/GameContent.h"
#include "platform/ui/Material.h"
#include "platform/ui/ReleaseWatcher.h"
#include "platform/ui/TouchFilter.h"
#include "scenes/BattleLayout.h"
#include "scenes/UiNodes.h"
#include "ui/HoleMask.h"
#include "ui/TestMask.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDetail.h"

namespace slime {

namespace {

constexpr Color shade{0, 0, 0, 170};
constexpr Vec2 captionBox{960, 130};
constexpr Vec2 captionText{920, 110};
constexpr float captionFont = 36;

void caption(GameObject& overlay, HoleMask& guide) {
    // Opaque, so the words read the same over whatever the step shows.
    Image& box = UiNodes::image(overlay, "Caption", {0, 0}, captionBox, BattleLayout::paper);
    box.gameObject().setActive(false);
    guide.captionBox = &box.gameObject();
    guide.caption = &UiNodes::label(box.gameObject(), "Text", {0, 0}, captionText, "", captionFont,
                                    BattleLayout::ink);
}

// The level-up step is done once the shown card's level rose: a tap that the Exp could not
// pay for leaves the step where it is.
TestMask::Wait levelUpWait(UnitDetail& detail) {
    return [&detail](GameObject& target) -> std::function<bool()> {
        const ScrollControl* card = detail.CurUnit;
        if (detail.btn1 == nullptr || &target != &detail.btn1->gameObject() || card == nullptr ||
            card->runtimedata == nullptr) {
            return nullptr;
        }
        const std::int32_t before = card->runtimedata->lv();
        return [&detail, card, before] {
            return detail.CurUnit == card && card->runtimedata != nullptr &&
                   card->runtimedata->lv() > before;
        };
    };
}

}  // namespace

void TutorialLayout::build(GameObject& canvas, const GameContent& content, UnitDetail& detail) {
    Image& picture = UiNodes::image(canvas, "HoleMask", {0, 0},
                                    {BattleLayout::width, BattleLayout::height}, shade);
    picture.raycastTarget = true;
    GameObject& overlay = picture.gameObject();
    overlay.setActive(false);
    // On the overlay layer, after every other popup: nothing covers it.
    overlay.overlay = true;
    overlay.addComponent<Material>();
    overlay.addComponent<TouchFilter>();
    overlay.addComponent<ReleaseWatcher>();
    HoleMask& guide = overlay.addComponent<HoleMask>();
    caption(overlay, guide);
    TestMask& steps = UiNodes::node(canvas, "TestMask", {0, 0}, {0, 0}).addComponent<TestMask>();
    steps.guide = &guide;
    for (std::size_t i = 0; i < content.guideList.size(); ++i)
        steps.guideList.push_back({content.guideList[i], content.guideCaptions.at(i)});
    steps.waitFor = levelUpWait(detail);
}

}  // namespace slime
