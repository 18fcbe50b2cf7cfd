#include "scenes/BossView.h"

#include "battle/BattleManager.h"
#include "battle/BossObject.h"
#include "battle/BossSkillShow.h"
#include "battle/FlowText.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/PressdeButton.h"
#include "platform/ui/VerticalLayout.h"
#include "scenes/BattleLayout.h"
#include "scenes/UiNodes.h"

namespace slime {

namespace {

constexpr float pictureSize = 400;
// The boss object stands on the picture, in the middle of the left half; the texts fill the
// right half.
constexpr Vec2 bossCentre{-BattleLayout::width / 4,
                          -BattleLayout::mainHeight / 2 + BattleLayout::bossAreaHeight / 2};
constexpr float textX = BattleLayout::width / 2;
constexpr float textWidth = 500;
constexpr Vec2 skillEntry{textWidth, 50};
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
    show.Name = &UiNodes::label(entry, "Name", {0, 0}, skillEntry, "", 22, BattleLayout::ink);
    GameObject& panel =
        UiNodes::image(entry, "DetailPanel", {0, 160}, {textWidth, 260}, detailTint).gameObject();
    panel.setActive(false);
    show.detail = &UiNodes::label(panel, "detail", {0, 0}, {textWidth - 20, 240}, "", 20,
                                  BattleLayout::paper);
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
    boss.NameText = &sideText(object, "NameText", -230, 60, 36);
    boss.Hp = &sideText(object, "Hp", -170, 50, 30);
    GameObject& track =
        UiNodes::image(object, "LifeTrack", {textX, -143}, lifeTrack, lifeTrackTint).gameObject();
    boss.lifeBar = &UiNodes::image(track, "LifeBar", {0, 0}, lifeTrack, lifeBarTint);
    boss.ExpGain = &sideText(object, "ExpGain", -120, 40, 22);
    boss.AttckInfo = &sideText(object, "AttckInfo", 10, 200, 22);
    GameObject& skills = UiNodes::node(object, "skillshow", {textX, 200}, {textWidth, 0});
    VerticalLayout& stack = skills.addComponent<VerticalLayout>();
    stack.setSpacing(6);
    stack.setFitHeight(true);
    boss.skillshow = &skills;
    boss.skilltemplate = &buildSkillTemplate(templates);
    // Over the picture, like the damage numbers; a label takes no taps.
    boss.killGold =
        &UiNodes::label(object, "KillGold", {0, 0}, {pictureSize, 60}, "", 40, killGoldColor);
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
