#include "scenes/LunhuiDialog.h"

#include "platform/engine/GameObject.h"
#include "scenes/BattleLayout.h"
#include "scenes/ModalLayer.h"
#include "scenes/UiNodes.h"
#include "ui/LunhuiPanel.h"

namespace slime {

namespace {

constexpr Vec2 boxSize{1000, 1640};
constexpr float margin = 30;
constexpr Vec2 buttonSize{290, 120};
constexpr float buttonsY = boxSize.y / 2 - margin - buttonSize.y / 2;
constexpr float textHeight = boxSize.y - buttonSize.y - 4 * margin;
// The game's text above, what the reincarnations keep below it.
constexpr float keptHeight = 330;
constexpr Vec2 textSize{boxSize.x - 2 * margin, textHeight - keptHeight};
constexpr Vec2 keptSize{textSize.x, keptHeight};

}  // namespace

LunhuiPanel& LunhuiDialog::build(GameObject& layer) {
    GameObject& box = ModalLayer::build(layer, "LunhuiDialog", boxSize);
    LunhuiPanel& dialog = box.addComponent<LunhuiPanel>();
    Label& des = UiNodes::label(box, "Des", {0, -boxSize.y / 2 + margin + textSize.y / 2}, textSize,
                                "", 28, BattleLayout::ink);
    des.horizontal = Label::HorizontalAlign::left;
    des.vertical = Label::VerticalAlign::top;
    dialog.Des = &des;
    const float keptY = -boxSize.y / 2 + 2 * margin + textSize.y + keptSize.y / 2;
    Label& kept = UiNodes::label(box, "Kept", {0, keptY}, keptSize, LunhuiPanel::keptText, 28,
                                 BattleLayout::ink);
    kept.horizontal = Label::HorizontalAlign::left;
    kept.vertical = Label::VerticalAlign::top;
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
