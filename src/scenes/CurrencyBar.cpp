/*
 * Builds the bar of four equal slots at the top of the canvas and gives TopPanel the label of each
 * amount. The amounts read 0 until something writes to those labels; the captions are fixed.
 */
#include "scenes/CurrencyBar.h"

#include "platform/engine/GameObject.h"
#include "scenes/BattleLayout.h"
#include "scenes/UiNodes.h"
#include "ui/TopPanel.h"

namespace slime {

namespace {

constexpr float h = BattleLayout::topBarHeight;
constexpr float slotWidth = BattleLayout::width / 4;
constexpr Color barTint{70, 90, 120, 255};
constexpr Color captionColor{255, 220, 140, 255};

// One slot of the bar: the caption and the label its amount is written into.
Label& slot(GameObject& bar, int index, const char* name, const char* caption) {
    // Adding a half puts x at the slot's centre: with slots of 270, index 0 lands at -540 + 135 =
    // -405 and index 3 at 405.
    const float x = -BattleLayout::width / 2 + slotWidth * (static_cast<float>(index) + 0.5F);
    GameObject& box = UiNodes::node(bar, name, {x, 0}, {slotWidth, h});
    UiNodes::label(box, "Caption", {0, -h / 4}, {slotWidth, h / 2}, caption, 24, captionColor);
    return UiNodes::label(box, "Value", {0, h / 4}, {slotWidth, h / 2}, "0", 26,
                          BattleLayout::paper);
}

}  // namespace

TopPanel& CurrencyBar::build(GameObject& canvas) {
    // Half the difference of the two heights, (120 - 1920) / 2 = -900, makes the bar span -960 to
    // -840, flush with the top edge.
    GameObject& bar = UiNodes::image(canvas, "TopPanel", {0, (h - BattleLayout::height) / 2},
                                     {BattleLayout::width, h}, barTint)
                          .gameObject();
    TopPanel& top = bar.addComponent<TopPanel>();
    top.cointext = &slot(bar, 0, "coin", "金币");
    top.ExpText = &slot(bar, 1, "Exp", "经验");
    top.dnaText = &slot(bar, 2, "dna", "基因");
    top.jiyiText = &slot(bar, 3, "jiyi", "记忆碎片");
    return top;
}

}  // namespace slime
