/*
 * Builds the level-up panel as four nested nodes: row, frame, scroll viewport and the panel
 * itself. The UnitDetail component sits on the innermost node and receives pointers to the
 * buttons, their captions, the skill texts and the scroll view. Taps come back to it through the
 * button actions. Only the frame starts inactive, so the row stays in the list while its contents
 * are hidden.
 */
#include "scenes/DetailRow.h"

#include <array>
#include <cstddef>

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
constexpr float panelHeight = 970;
// Positions inside the panel count down from this edge, at -485, and not from the edge of the
// shorter row.
constexpr float top = -panelHeight / 2;
// The level-up buttons leave the right of their rows to the switch of how many levels a tap
// buys: four buttons in two rows, level with them.
constexpr Vec2 levelButton{620, 150};
// Puts the button's left edge at -450, level with the skill texts, which are 900 wide. Its centre
// is -140 and its right edge 170.
constexpr float levelButtonX = -450 + levelButton.x / 2;
constexpr Vec2 bulkButton{125, 150};
constexpr float bulkGap = 15;
constexpr float bulkSize = 32;
// Captions and names are matched to UnitDetail::bulks by index. All three must keep the same
// order, and neither array here may be shorter than bulks.
constexpr std::array<const char*, 4> bulkCaptions{"×1", "×10", "×100", "最大"};
constexpr std::array<const char*, 4> bulkNames{"bulk1", "bulk10", "bulk100", "bulkMax"};
// Three lines of 40 px: a description wraps once at the large text size.
constexpr Vec2 skillText{900, 150};
// The text height of 150 plus a gap of 10.
constexpr float skillPitch = 160;
constexpr Vec2 extraButton{400, 120};
constexpr float captionSize = 32;
constexpr float skillSize = 32;
constexpr Color frameTint{245, 235, 210, 255};

Label& skillLabel(GameObject& panel, const char* name, float y) {
    Label& label = UiNodes::label(panel, name, {0, y}, skillText, "", skillSize, BattleLayout::ink);
    label.horizontal = Label::HorizontalAlign::left;
    label.vertical = Label::VerticalAlign::top;
    return label;
}

// The switch: ×1 ×10 on the attack button's row, ×100 最大 on the survival button's.
void addBulkSwitch(GameObject& panel, UnitDetail& detail, float firstRowY, float secondRowY) {
    // The first column is centred at -140 + 310 + 15 + 62.5 = 247.5 and the second 140 further, at
    // 387.5. Its right edge is then 450, which mirrors the left edge of the level-up buttons.
    const float left = levelButtonX + levelButton.x / 2 + bulkGap + bulkButton.x / 2;
    for (std::size_t i = 0; i < UnitDetail::bulks.size(); ++i) {
        // The remainder picks the column and i < 2 the row: index 2 goes to the first column of
        // the second row.
        const Vec2 at{left + static_cast<float>(i % 2) * (bulkButton.x + bulkGap),
                      i < 2 ? firstRowY : secondRowY};
        Button& button =
            UiNodes::button(panel, bulkNames[i], at, bulkButton, BattleLayout::buttonFace,
                            bulkCaptions[i], bulkSize, BattleLayout::ink);
        // Copied for the action, which runs long after the loop has ended.
        const UnitDetail::Bulk choice = UnitDetail::bulks[i];
        button.addAction([&detail, choice] { detail.chooseBulk(choice); });
        detail.bulkButtons[i] = &button;
    }
    // The buttons are created in the second of these colours, so none looks chosen until the
    // detail panel tints one.
    detail.chosenTint = BattleLayout::accent;
    detail.otherTint = BattleLayout::buttonFace;
}

}  // namespace

UnitDetail& DetailRow::build(GameObject& list) {
    GameObject& row = UiNodes::node(list, "DetailRow", {0, 0}, {width, rowHeight});
    GameObject& frame =
        UiNodes::image(row, "Frame", {0, 0}, {width, rowHeight}, frameTint).gameObject();
    frame.setActive(false);
    GameObject& viewport = UiNodes::node(frame, "DetailScroll", {0, 0}, {width, rowHeight});
    ScrollView& scroll = viewport.addComponent<ScrollView>();
    GameObject& panel = UiNodes::node(viewport, "DetailPanel", {0, 0}, {width, panelHeight});
    UnitDetail& detail = panel.addComponent<UnitDetail>();
    // The panel is a child of the viewport, but the scroll view still has to be told which node it
    // moves.
    scroll.setContent(panel);
    detail.scroll = &scroll;

    // The rows cover -465 to -315 and -305 to -155.
    const float firstRowY = top + 20 + levelButton.y / 2;
    const float secondRowY = top + 180 + levelButton.y / 2;
    detail.btn1 = &UiNodes::button(panel, "btn1", {levelButtonX, firstRowY}, levelButton,
                                   BattleLayout::buttonFace, "", captionSize, BattleLayout::ink);
    detail.btn2 = &UiNodes::button(panel, "btn2", {levelButtonX, secondRowY}, levelButton,
                                   BattleLayout::buttonFace, "", captionSize, BattleLayout::ink);
    detail.btn1text = &UiNodes::captionOf(*detail.btn1);
    detail.btn2text = &UiNodes::captionOf(*detail.btn2);
    detail.btn1->addAction([&detail] { detail.click1(); });
    detail.btn2->addAction([&detail] { detail.click2(); });
    addBulkSwitch(panel, detail, firstRowY, secondRowY);

    // The extra-skill button in view when the row opens, the descriptions below it.
    const float skillsY = top + 480 + skillText.y / 2;
    // The three texts are centred at 70, 230 and 390. The last ends at 465, 20 above the panel's
    // foot, so a fourth would need a larger panelHeight.
    detail.skill1 = &skillLabel(panel, "skill1", skillsY);
    detail.skill2 = &skillLabel(panel, "skill2", skillsY + skillPitch);
    detail.skill3 = &skillLabel(panel, "skill3", skillsY + 2 * skillPitch);
    detail.skill3->gameObject().setActive(false);
    Button& extra =
        UiNodes::button(panel, "jinhuaButton", {0, top + 340 + extraButton.y / 2}, extraButton,
                        BattleLayout::accent, "获取额外技能", captionSize, BattleLayout::ink);
    // This field holds the button's caption, not the button, so the text can be changed later.
    detail.jinhua = &UiNodes::captionOf(extra);
    extra.addAction([&detail] { detail.GetExtraSkill(); });
    return detail;
}

}  // namespace slime
