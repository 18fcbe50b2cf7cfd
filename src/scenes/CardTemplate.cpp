/*
 * Builds one unit card and hands its parts to the ScrollControl on the same node, which keeps
 * pointers to the icon and the text label. Both start without content.
 */
#include "scenes/CardTemplate.h"

#include "platform/engine/GameObject.h"
#include "scenes/BattleLayout.h"
#include "scenes/UiNodes.h"
#include "units/ScrollControl.h"

namespace slime {

namespace {

constexpr float iconSize = 180;
constexpr float margin = 20;
constexpr float textMargin = 10;
// Six lines of 36 px fill the card; at the large text size its first line wraps.
constexpr float textSize = 36;

}  // namespace

GameObject& CardTemplate::build(GameObject& parent) {
    constexpr float w = BattleLayout::cardWidth;
    constexpr float h = BattleLayout::cardHeight;
    GameObject& card = UiNodes::node(parent, "UnitScroll", {0, 0}, {w, h});
    card.addComponent<Image>().tint = BattleLayout::card;
    card.addComponent<Button>();
    ScrollControl& control = card.addComponent<ScrollControl>();
    // Positions are measured from the card's centre. On the 1000-wide card the icon is centred at
    // -390 and covers -480 to -300.
    constexpr float iconX = -w / 2 + margin + iconSize / 2;
    control.HeadIcon = &UiNodes::image(card, "HeadIcon", {iconX, 0}, {iconSize, iconSize}, Color{});
    control.HeadIcon->preserveAspect = true;
    // Three margins: left of the icon, between icon and text, and right of the text. That gives
    // 1000 - 180 - 60 = 760, centred at 100, so the text covers -280 to 480.
    constexpr float textWidth = w - iconSize - 3 * margin;
    constexpr float textX = w / 2 - margin - textWidth / 2;
    Label& info = UiNodes::label(card, "InfoText", {textX, 0}, {textWidth, h - textMargin}, "",
                                 textSize, BattleLayout::ink);
    info.horizontal = Label::HorizontalAlign::left;
    control.InfoText = &info;
    return card;
}

}  // namespace slime
