/*
 * Builds the nested nodes of one list entry and wires a UnitDetail component to them. The
 * component sits on the scrolled panel and receives pointers to the scroll view, buttons, captions
 * and skill labels, while the button actions call back into it by reference. The component must
 * therefore exist before any control is made, and the controls must not outlive it.
 */
#include "scenes/DetailRow.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "scenes/BattleLayout.h"
#include "scenes/UiNodes.h"
#include "units/UnitDetail.h"

namespace slime {

namespace {

constexpr float width = BattleLayout::cardWidth;
constexpr float rowHeight = BattleLayout::detailRowHeight;
// Taller than the row, so the panel scrolls on its own.
constexpr float panelHeight = 900;
// Positions are measured from the parent's centre with y growing downwards, so the panel's upper
// edge is at -450.
constexpr float top = -panelHeight / 2;
constexpr Vec2 levelButton{900, 140};
constexpr Vec2 skillText{900, 120};
constexpr Vec2 extraButton{400, 90};
constexpr float captionSize = 26;
constexpr float skillSize = 22;
constexpr Color frameTint{245, 235, 210, 255};

Label& skillLabel(GameObject& panel, const char* name, float y) {
    Label& label = UiNodes::label(panel, name, {0, y}, skillText, "", skillSize, BattleLayout::ink);
    label.horizontal = Label::HorizontalAlign::left;
    label.vertical = Label::VerticalAlign::top;
    return label;
}

}  // namespace

UnitDetail& DetailRow::build(GameObject& list) {
    GameObject& row = UiNodes::node(list, "DetailRow", {0, 0}, {width, rowHeight});
    GameObject& frame =
        UiNodes::image(row, "Frame", {0, 0}, {width, rowHeight}, frameTint).gameObject();
    // Only the frame is hidden; the row node stays active and keeps its place in the list.
    frame.setActive(false);
    GameObject& viewport = UiNodes::node(frame, "DetailScroll", {0, 0}, {width, rowHeight});
    ScrollView& scroll = viewport.addComponent<ScrollView>();
    GameObject& panel = UiNodes::node(viewport, "DetailPanel", {0, 0}, {width, panelHeight});
    UnitDetail& detail = panel.addComponent<UnitDetail>();
    scroll.setContent(panel);
    detail.scroll = &scroll;

    // Each offset is the distance from the panel's top to the control's upper edge, and half the
    // height is added to reach the centre. Here -450 + 20 + 70 = -360, so btn1 covers -430 to -290
    // and btn2 starts 20 lower, at -270.
    detail.btn1 = &UiNodes::button(panel, "btn1", {0, top + 20 + levelButton.y / 2}, levelButton,
                                   BattleLayout::buttonFace, "", captionSize, BattleLayout::ink);
    detail.btn2 = &UiNodes::button(panel, "btn2", {0, top + 180 + levelButton.y / 2}, levelButton,
                                   BattleLayout::buttonFace, "", captionSize, BattleLayout::ink);
    detail.btn1text = &UiNodes::captionOf(*detail.btn1);
    detail.btn2text = &UiNodes::captionOf(*detail.btn2);
    detail.btn1->addAction([&detail] { detail.click1(); });
    detail.btn2->addAction([&detail] { detail.click2(); });

    detail.skill1 = &skillLabel(panel, "skill1", top + 340 + skillText.y / 2);
    detail.skill2 = &skillLabel(panel, "skill2", top + 470 + skillText.y / 2);
    detail.skill3 = &skillLabel(panel, "skill3", top + 600 + skillText.y / 2);
    // The places are fixed, so hiding this label leaves its gap and moves nothing below it.
    detail.skill3->gameObject().setActive(false);
    Button& extra =
        UiNodes::button(panel, "jinhuaButton", {0, top + 740 + extraButton.y / 2}, extraButton,
                        BattleLayout::accent, "获取额外技能", captionSize, BattleLayout::ink);
    detail.jinhua = &UiNodes::captionOf(extra);
    extra.addAction([&detail] { detail.GetExtraSkill(); });
    return detail;
}

}  // namespace slime
