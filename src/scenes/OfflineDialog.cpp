#include "scenes/OfflineDialog.h"

#include "battle/BattleManager.h"
#include "platform/engine/GameObject.h"
#include "scenes/BattleLayout.h"
#include "scenes/UiNodes.h"

namespace slime {

namespace {

constexpr Color dimmer{0, 0, 0, 150};
constexpr Vec2 boxSize{860, 820};
constexpr Vec2 buttonSize{340, 120};
constexpr float buttonsY = 290;
constexpr Color doubleFace{110, 190, 110, 255};

}  // namespace

JsonValue OfflineDialog::shownMessage() {
    const BattleManager* battle = BattleManager::ins;
    if (battle == nullptr || battle->offlinetext == nullptr) return JsonValue();
    const Label& text = *battle->offlinetext;
    if (!text.gameObject().activeInHierarchy()) return JsonValue();
    return JsonValue::string(text.text());
}

void OfflineDialog::build(GameObject& canvas, BattleManager& battle) {
    Image& layer = UiNodes::image(canvas, "OfflinePanel", {0, 0},
                                  {BattleLayout::width, BattleLayout::height}, dimmer);
    layer.raycastTarget = true;  // modal: nothing behind it takes a tap
    GameObject& panel = layer.gameObject();
    panel.overlay = true;
    panel.setActive(false);
    UiNodes::image(panel, "Box", {0, 0}, boxSize, BattleLayout::paper);
    UiNodes::label(panel, "Title", {0, -330}, {boxSize.x, 100}, "<b>离线收益</b>", 52,
                   BattleLayout::ink);
    battle.offlinetext = &UiNodes::label(panel, "offlinetext", {0, -20}, {boxSize.x - 80, 460}, "",
                                         40, BattleLayout::ink);
    battle.DoubleGain = &UiNodes::button(panel, "DoubleGain", {-200, buttonsY}, buttonSize,
                                         doubleFace, "看广告双倍领取", 36, BattleLayout::paper);
    Button& close = UiNodes::button(panel, "Close", {200, buttonsY}, buttonSize,
                                    BattleLayout::buttonFace, "关闭", 40, BattleLayout::ink);
    close.addAction([&battle] { battle.closeofflinesoon(); });
}

}  // namespace slime
