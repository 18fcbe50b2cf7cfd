/*
 * Builds two modal popups that share one box: a confirmation with two buttons and a summary with
 * one. A common template makes the box, attaches the dialog component and gives it its heading and
 * text labels. Each builder then adds its own buttons, whose actions call back into that
 * component.
 */
#include "scenes/ConfirmDialogLayout.h"

#include "scenes/BattleLayout.h"
#include "scenes/ModalLayer.h"
#include "scenes/UiNodes.h"
#include "ui/ConfirmDialog.h"
#include "ui/ResetSummary.h"

namespace slime {

namespace {

constexpr Vec2 box{900, 760};
constexpr float margin = 40;
constexpr Vec2 buttonSize{340, 120};
constexpr float titleHeight = 80;
// The y axis points down from the box's centre, so the foot is at +380. The buttons are centred at
// 380 - 40 - 60 = 280 and cover 220 to 340.
constexpr float buttonsY = box.y / 2 - margin - buttonSize.y / 2;
constexpr float titleY = -box.y / 2 + margin + titleHeight / 2;
// Four margins are taken off the height: above the title, on both sides of the text, and below the
// buttons. This leaves 760 - 80 - 120 - 160 = 400, so the text covers -220 to 180.
constexpr Vec2 desSize{box.x - 2 * margin, box.y - titleHeight - buttonSize.y - 4 * margin};
constexpr float desY = titleY + titleHeight / 2 + margin + desSize.y / 2;

}  // namespace

namespace {

// The heading and the text of a dialog box; `dialog` gets both.
template <typename Dialog>
Dialog& framed(GameObject& canvas, const char* name, float textSize) {
    // Dialog can be any component with label pointers named title and des.
    GameObject& frame = ModalLayer::build(canvas, name, box);
    Dialog& dialog = frame.addComponent<Dialog>();
    dialog.title = &UiNodes::label(frame, "Title", {0, titleY}, {box.x, titleHeight}, "", 44,
                                   BattleLayout::ink);
    dialog.des = &UiNodes::label(frame, "Des", {0, desY}, desSize, "", textSize, BattleLayout::ink);
    dialog.des->horizontal = Label::HorizontalAlign::left;
    dialog.des->vertical = Label::VerticalAlign::top;
    return dialog;
}

}  // namespace

ConfirmDialog& ConfirmDialogLayout::build(GameObject& canvas) {
    ConfirmDialog& dialog = framed<ConfirmDialog>(canvas, "ConfirmDialog", 34);
    GameObject& frame = dialog.gameObject();
    // Half a margin on each side of the centre: the buttons sit at -190 and 190 with a gap of 40
    // between them.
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

ResetSummary& ConfirmDialogLayout::buildResetSummary(GameObject& canvas) {
    ResetSummary& summary = framed<ResetSummary>(canvas, "ResetSummary", 30);
    // Named as the other dialogs' way out, so a player (or a bot) finds it where it expects.
    Button& close = UiNodes::button(summary.gameObject(), "cancel", {0, buttonsY}, buttonSize,
                                    BattleLayout::buttonFace, "知道了", 36, BattleLayout::ink);
    close.addAction([&summary] { summary.close(); });
    close.closesPopup = true;
    return summary;
}

}  // namespace slime
