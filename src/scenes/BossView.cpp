#include "scenes/BossView.h"

#include "battle/BattleManager.h"
#include "battle/BossObject.h"
#include "battle/BossSkillShow.h"
#include "battle/FlowText.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/PressdeButton.h"
#include "scenes/BattleLayout.h"
#include "scenes/UiNodes.h"

namespace slime {

namespace {

constexpr float pictureSize = 360;
// The boss object stands on the picture, at the top of the left half, its skills in a row
// below it; the texts fill the right half, sized for the large text size.
constexpr Vec2 bossCentre{-BattleLayout::width / 4,
                          -BattleLayout::mainHeight / 2 + 10 + pictureSize / 2};
constexpr float textX = BattleLayout::width / 2;
constexpr float textWidth = 500;
constexpr Vec2 skillEntry{160, 120};
constexpr float skillGap = 10;
constexpr int skillColumns = 3;
constexpr float skillRowY = pictureSize / 2 + 20 + skillEntry.y / 2;
constexpr Vec2 skillDetail{500, 300};
// A held description stands below its icon, shifted right so that the first icon's stays on
// the screen.
constexpr Vec2 skillDetailAt{skillEntry.x + skillGap, skillEntry.y / 2 + 10 + skillDetail.y / 2};
// White glyphs in a black rim: the pair reads at a contrast of at least 4.5 against any colour
// of a boss picture, by the fill where the boss is dark and by the rim where it is light.
constexpr Color numberColor{255, 255, 255, 255};
constexpr Color numberRim{0, 0, 0, 255};
constexpr Vec2 lifeTrack{textWidth, 10};
constexpr Color lifeTrackTint{70, 70, 70, 255};
constexpr Color lifeBarTint{200, 50, 50, 255};
constexpr Color killGoldColor{255, 210, 60, 255};
// Opaque: what lies under a held description must not show through its text.
constexpr Color detailTint{60, 60, 60, 255};

// The label starts empty and its left alignment gives the texts a common left edge, since they
// share one centre and width.
Label& sideText(GameObject& boss, const char* name, float y, float h, float size) {
    Label& label =
        UiNodes::label(boss, name, {textX, y}, {textWidth, h}, "", size, BattleLayout::ink);
    label.horizontal = Label::HorizontalAlign::left;
    return label;
}

// One skill icon: its name, and a description panel shown while the icon is held.
GameObject& buildSkillTemplate(GameObject& templates) {
    GameObject& entry =
        UiNodes::image(templates, "skilltemplate", {0, 0}, skillEntry, BattleLayout::buttonFace)
            .gameObject();
    entry.addComponent<PressdeButton>();
    BossSkillShow& show = entry.addComponent<BossSkillShow>();
    show.Name = &UiNodes::label(entry, "Name", {0, 0}, skillEntry, "", 32, BattleLayout::ink);
    GameObject& panel =
        UiNodes::image(entry, "DetailPanel", skillDetailAt, skillDetail, detailTint).gameObject();
    panel.setActive(false);
    show.detail = &UiNodes::label(panel, "detail", {0, 0}, {skillDetail.x - 20, skillDetail.y - 20},
                                  "", 32, BattleLayout::paper);
    return entry;
}

}  // namespace

BossObject& BossView::build(GameObject& panel, GameObject& templates, BattleManager& battle) {
    GameObject& object = UiNodes::node(panel, "Boss", bossCentre, {pictureSize, pictureSize});
    BossObject& boss = object.addComponent<BossObject>();
    boss.sizerect = &UiNodes::node(object, "sizerect", {0, 0}, {pictureSize, pictureSize});
    boss.mysprite =
        &UiNodes::image(object, "mysprite", {0, 0}, {pictureSize, pictureSize}, Color{});
    boss.mysprite->preserveAspect = true;
    boss.mysprite->gameObject().addComponent<Button>().addAction(
        [&battle] { battle.onClickBoss(); });
    // Over the picture, under the damage numbers (added later, so drawn later); it takes no taps.
    boss.fallen = &UiNodes::image(object, "fallen", {0, 0}, {pictureSize, pictureSize}, Color{});
    boss.fallen->preserveAspect = true;
    boss.fallen->gameObject().setActive(false);
    boss.NameText = &sideText(object, "NameText", -150, 60, 40);
    boss.Hp = &sideText(object, "Hp", -91, 50, 32);
    GameObject& track =
        UiNodes::image(object, "LifeTrack", {textX, -55}, lifeTrack, lifeTrackTint).gameObject();
    boss.lifeBar = &UiNodes::image(track, "LifeBar", {0, 0}, lifeTrack, lifeBarTint);
    // Two lines at the large text size, which wraps it.
    boss.ExpGain = &sideText(object, "ExpGain", 3, 94, 32);
    boss.AttckInfo = &sideText(object, "AttckInfo", 201, 290, 32);
    constexpr float rowWidth = skillColumns * skillEntry.x + (skillColumns - 1) * skillGap;
    GameObject& skills =
        UiNodes::node(object, "skillshow", {0, skillRowY}, {rowWidth, skillEntry.y});
    GridLayout& row = skills.addComponent<GridLayout>();
    row.setCellSize(skillEntry);
    row.setColumns(skillColumns);
    row.setSpacing(skillGap);
    boss.skillshow = &skills;
    boss.skilltemplate = &buildSkillTemplate(templates);
    boss.numberLayer = &UiNodes::node(object, "Numbers", {0, 0}, {pictureSize, pictureSize});
    // Over the picture and the damage numbers; a label takes no taps.
    boss.killGold =
        &UiNodes::label(object, "KillGold", {0, 0}, {pictureSize, 70}, "", 48, killGoldColor);
    boss.killGold->setOutline(numberRim);
    boss.killGold->gameObject().setActive(false);
    return boss;
}

GameObject& BossView::buildFlowTextTemplate(GameObject& templates) {
    GameObject& number = UiNodes::node(templates, "FlowTextTemplate", {0, 0}, {320, 60});
    FlowText& text = number.addComponent<FlowText>();
    text.text = &UiNodes::label(number, "Text", {0, 0}, {320, 60}, "", 36, numberColor);
    text.text->setOutline(numberRim);
    return number;
}

}  // namespace slime
