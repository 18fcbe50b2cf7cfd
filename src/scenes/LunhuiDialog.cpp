/*
 * Lays out a modal box with a scrolling body above a row of three buttons, and ties both to a
 * LunhuiPanel component placed on the box. The sizes derive from the box, the margin and the
 * button, so changing one of them moves the rest along. The buttons hold no logic and only call
 * back into the component.
 */
#include "scenes/LunhuiDialog.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextScroll.h"
#include "scenes/BattleLayout.h"
#include "scenes/ModalLayer.h"
#include "scenes/ScrollList.h"
#include "scenes/UiNodes.h"
#include "ui/LunhuiPanel.h"

namespace slime {

namespace {

constexpr Vec2 boxSize{1000, 1640};
constexpr float margin = 30;
constexpr Vec2 buttonSize{290, 120};
// Y grows downward from the box's centre, so the bottom row is positive: 820 - 30 - 60 = 730.
constexpr float buttonsY = boxSize.y / 2 - margin - buttonSize.y / 2;
// Three margins: above the text, between text and buttons, and below the buttons. That gives 1640
// - 120 - 90 = 1430, so the body spans -790 to 640 and the buttons start at 670.
constexpr float textHeight = boxSize.y - buttonSize.y - 3 * margin;
constexpr float textWidth = boxSize.x - 2 * margin;

}  // namespace

LunhuiPanel& LunhuiDialog::build(GameObject& layer) {
    GameObject& box = ModalLayer::build(layer, "LunhuiDialog", boxSize);
    LunhuiPanel& dialog = box.addComponent<LunhuiPanel>();
    // The game's text, then what the reincarnations keep, scrolling where the large text size
    // makes them longer than the box.
    const ScrollList body =
        ScrollList::build(box, "Body", {0, -boxSize.y / 2 + margin + textHeight / 2},
                          {textWidth, textHeight}, margin, 0);
    body.view.gameObject().addComponent<TextScroll>();
    Label& des =
        UiNodes::label(body.content, "Des", {0, 0}, {textWidth, 0}, "", 28, BattleLayout::ink);
    des.horizontal = Label::HorizontalAlign::left;
    des.vertical = Label::VerticalAlign::top;
    // The component keeps this pointer because the label starts empty; the "Kept" label below has
    // its fixed text from the start and needs none.
    dialog.Des = &des;
    Label& kept = UiNodes::label(body.content, "Kept", {0, 0}, {textWidth, 0},
                                 LunhuiPanel::keptText, 28, BattleLayout::ink);
    kept.horizontal = Label::HorizontalAlign::left;
    kept.vertical = Label::VerticalAlign::top;
    // 290 + 30 = 320 between button centres, so the row spans -465 to 465 inside a box that
    // reaches 500 each way.
    constexpr float step = buttonSize.x + margin;
    UiNodes::button(box, "simple", {-step, buttonsY}, buttonSize, BattleLayout::buttonFace,
                    "简单轮回", 36, BattleLayout::ink)
        .addAction([&dialog] { dialog.confirm(false); });
    UiNodes::button(box, "whole", {0, buttonsY}, buttonSize, BattleLayout::accent, "完整轮回", 36,
                    BattleLayout::ink)
        .addAction([&dialog] { dialog.confirm(true); });
    Button& cancel = UiNodes::button(box, "cancel", {step, buttonsY}, buttonSize,
                                     BattleLayout::buttonFace, "取消", 36, BattleLayout::ink);
    cancel.addAction([&dialog] { dialog.cancel(); });
    cancel.closesPopup = true;
    return dialog;
}

}  // namespace slime
