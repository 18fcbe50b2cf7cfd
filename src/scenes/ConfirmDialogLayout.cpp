#include "scenes/ConfirmDialogLayout.h"

#include "scenes/BattleLayout.h"
#include "scenes/ModalLayer.h"
#include "scenes/UiNodes.h"
#include "ui/ConfirmDialog.h"

namespace slime {

namespace {

constexpr Vec2 box{900, 760};
constexpr float margin = 40;
constexpr Vec2 buttonSize{340, 120};
constexpr float titleHeight = 80;
constexpr float buttonsY = box.y / 2 - margin - buttonSize.y / 2;
constexpr float titleY = -box.y / 2 + margin + titleHeight / 2;
constexpr Vec2 desSize{box.x - 2 * margin, box.y - titleHeight - buttonSize.y - 4 * margin};
constexpr float desY = titleY + titleHeight / 2 + margin + desSize.y / 2;

}  // namespace

ConfirmDialog& ConfirmDialogLayout::build(GameObject& canvas) {
    GameObject& frame = ModalLayer::build(canvas, "ConfirmDialog", box);
    ConfirmDialog& dialog = frame.addComponent<ConfirmDialog>();
    dialog.title = &UiNodes::label(frame, "Title", {0, titleY}, {box.x, titleHeight}, "", 44,
                                   BattleLayout::ink);
    dialog.des = &UiNodes::label(frame, "Des", {0, desY}, desSize, "", 34, BattleLayout::ink);
    dialog.des->horizontal = Label::HorizontalAlign::left;
    dialog.des->vertical = Label::VerticalAlign::top;
    constexpr float x = buttonSize.x / 2 + margin / 2;
    UiNodes::button(frame, "confirm", {-x, buttonsY}, buttonSize, BattleLayout::accent, "确认", 36,
                    BattleLayout::ink)
        .addAction([&dialog] { dialog.confirm(); });
    Button& cancel = UiNodes::button(frame, "cancel", {x, buttonsY}, buttonSize,
                                     BattleLayout::buttonFace, "取消", 36, BattleLayout::ink);
    cancel.addAction([&dialog] { dialog.cancel(); });
    cancel.closesPopup = true;
    return dialog;
}

}  // namespace slime
