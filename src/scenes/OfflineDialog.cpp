#include "scenes/OfflineDialog.h"

#include "battle/BattleManager.h"
#include "platform/engine/GameObject.h"
#include "scenes/BattleLayout.h"
#include "scenes/ModalLayer.h"
#include "scenes/UiNodes.h"

namespace slime {

namespace {

constexpr Vec2 boxSize{860, 820};
constexpr Vec2 buttonSize{340, 120};
constexpr float buttonsY = 290;
constexpr Color doubleFace{110, 190, 110, 255};

}  // namespace

// Gives null when there is no battle manager, when build() has not set the label, or when the
// label is hidden.
JsonValue OfflineDialog::shownMessage() {
    const BattleManager* battle = BattleManager::ins;
    if (battle == nullptr || battle->offlinetext == nullptr) return JsonValue();
    const Label& text = *battle->offlinetext;
    // The whole hierarchy is asked, because it is the cover that gets hidden while the label
    // itself stays active.
    if (!text.gameObject().activeInHierarchy()) return JsonValue();
    return JsonValue::string(text.text());
}

void OfflineDialog::build(GameObject& canvas, BattleManager& battle) {
    // The cover is the panel: the message, the buttons and the box behind them are its
    // children, so hiding it hides the dialog.
    GameObject& panel = *ModalLayer::build(canvas, "OfflinePanel", boxSize).parent();
    panel.overlay = true;
    UiNodes::label(panel, "Title", {0, -330}, {boxSize.x, 100}, "<b>离线收益</b>", 52,
                   BattleLayout::ink);
    battle.offlinetext = &UiNodes::label(panel, "offlinetext", {0, -20}, {boxSize.x - 80, 460}, "",
                                         40, BattleLayout::ink);
    // Our notes around the game's message: the cut of a long time away, the seconds left.
    battle.offlinecapped = &UiNodes::label(panel, "offlinecapped", {0, 200}, {boxSize.x - 80, 50},
                                           "", 30, BattleLayout::ink);
    battle.offlinecountdown = &UiNodes::label(panel, "offlinecountdown", {0, 380},
                                              {boxSize.x - 80, 50}, "", 32, BattleLayout::ink);
    battle.DoubleGain = &UiNodes::button(panel, "DoubleGain", {-200, buttonsY}, buttonSize,
                                         doubleFace, "看广告双倍领取", 36, BattleLayout::paper);
    Button& close = UiNodes::button(panel, "Close", {200, buttonsY}, buttonSize,
                                    BattleLayout::buttonFace, "关闭", 40, BattleLayout::ink);
    close.addAction([&battle] { battle.closeofflinesoon(); });
    close.closesPopup = true;
}

}  // namespace slime
