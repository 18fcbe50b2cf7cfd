/*
 * Builds a column of entry buttons and, in a separate step, the one modal dialog they share. Each
 * entry calls a method of the OtherPanel component, and the pointers stored in that component let
 * it rewrite counters, captions and dialog text later. build() comes first because buildDialog()
 * fills in the component it returns; until both have run, the dialog's pointers are not set.
 */
#include "scenes/OtherPanelLayout.h"

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextScroll.h"
#include "scenes/BackupListLayout.h"
#include "scenes/BattleLayout.h"
#include "scenes/ModalLayer.h"
#include "scenes/ScrollList.h"
#include "scenes/UiNodes.h"
#include "ui/OtherPanel.h"

namespace slime {

namespace {

constexpr Vec2 entrySize{720, 120};
constexpr float entryStep = 140;
// Row r is centred at -640 + 140 * r, with y growing downward: row 0 at -640, the save row at 620
// and the settings row at 760. Entries are 120 high, which leaves 20 between rows.
constexpr float firstEntryY = -640;
// The save's three entries share a row; the settings entry is the last.
constexpr int saveRow = 9;
constexpr int settingsRow = 10;
constexpr float saveGap = 12;
// Three buttons and two gaps fill one normal entry's width: (720 - 24) / 3 = 232 each.
constexpr Vec2 saveEntrySize{(entrySize.x - 2 * saveGap) / 3, entrySize.y};
constexpr float entryFont = 36;
constexpr float counterY = -BattleLayout::mainHeight / 2 + 80;
constexpr Vec2 counterSize{500, 80};

constexpr Vec2 boxSize{960, 1560};
constexpr float titleY = -boxSize.y / 2 + 70;
constexpr Vec2 bodySize{880, 1220};
// Body centre: -710 + 60 + 610 = -40, so the text runs from -650 to 570. It starts 20 below the
// title and ends 60 above the buttons, whose top is at 630.
constexpr float bodyY = titleY + 60 + bodySize.y / 2;
constexpr Vec2 dialogButton{380, 120};
constexpr float dialogButtonY = boxSize.y / 2 - 90;

// The defaults give a full-width entry in the middle; only the save row passes its own x and size.
// The row number alone decides the height, so two entries with the same row and x would cover each
// other.
Button& entry(GameObject& panel, int row, const char* name, const char* caption,
              std::function<void()> action, float x = 0, Vec2 size = entrySize) {
    Button& button =
        UiNodes::button(panel, name, {x, firstEntryY + entryStep * static_cast<float>(row)}, size,
                        BattleLayout::buttonFace, caption, entryFont, BattleLayout::ink);
    button.addAction(std::move(action));
    return button;
}

// Centres 232 + 12 = 244 apart put the outer edges at -360 and 360, flush with the full-width
// entries.
void saveEntries(GameObject& panel, OtherPanel& other) {
    constexpr float step = saveEntrySize.x + saveGap;
    entry(
        panel, saveRow, "BackupsBtn", "存档备份", [&other] { other.showBackups(); }, -step,
        saveEntrySize);
    entry(
        panel, saveRow, "ExportBtn", "导出存档", [&other] { other.exportSave(); }, 0,
        saveEntrySize);
    entry(
        panel, saveRow, "ImportBtn", "导入存档", [&other] { other.importSave(); }, step,
        saveEntrySize);
}

}  // namespace

OtherPanel& OtherPanelLayout::build(GameObject& panel) {
    OtherPanel& other = panel.addComponent<OtherPanel>();
    other.LunhuiTimes = &UiNodes::label(panel, "LunhuiTimes", {-260, counterY}, counterSize,
                                        "完整轮回：0", 34, BattleLayout::ink);
    other.AdTimes = &UiNodes::label(panel, "AdTimes", {260, counterY}, counterSize, "广告券：0", 34,
                                    BattleLayout::ink);
    entry(panel, 0, "RebornBtn", "重生", [&other] { other.showReborn(); });
    entry(panel, 1, "LunhuiBtn", "轮回", [&other] { other.showLunhui(); });
    entry(panel, 2, "DesBtn", "玩法说明", [&other] { other.showDes(); });
    entry(panel, 3, "LixianBtn", "离线说明", [&other] { other.showLixian(); });
    entry(panel, 4, "RemBtn", "记忆说明", [&other] { other.showRem(); });
    Button& damage =
        entry(panel, 5, "ShowHideDmgBtn", "伤害显示：开", [&other] { other.showhidedmg(); });
    // The caption doubles as the switch's state display, so the component needs the label itself,
    // not just the button.
    other.showhidetext = &UiNodes::captionOf(damage);
    entry(panel, 6, "ShuchuBtn", "输出统计", [&other] { other.showShuchu(); });
    entry(panel, 7, "LvHisBtn", "历史等级", [&other] { other.showLvHis(); });
    other.WatchAdBtn = &entry(panel, 8, "WatchAdBtn", "支持一下", [&other] { other.showAd(); });
    // Points at the caption of the button stored one line above, so WatchAdBtn has to be assigned
    // first. Text written through AdCd replaces the button's caption.
    other.AdCd = &UiNodes::captionOf(*other.WatchAdBtn);
    saveEntries(panel, other);
    entry(panel, settingsRow, "SettingsBtn", "设置", [&other] { other.showSettings(); });
    return other;
}

// One dialog serves several pages, so title, body and both captions start empty and no action is
// attached to the buttons here.
void OtherPanelLayout::buildDialog(GameObject& layer, OtherPanel& other) {
    GameObject& box = ModalLayer::build(layer, "OtherMask", boxSize, "Box");
    other.Title =
        &UiNodes::label(box, "Title", {0, titleY}, {boxSize.x, 80}, "", 44, BattleLayout::ink);
    // A page's text scrolls where the large text size makes it longer than the box.
    const ScrollList body = ScrollList::build(box, "Body", {0, bodyY}, bodySize, 0, 0);
    body.view.gameObject().addComponent<TextScroll>();
    other.Des =
        &UiNodes::label(body.content, "Des", {0, 0}, {bodySize.x, 0}, "", 30, BattleLayout::ink);
    other.Des->horizontal = Label::HorizontalAlign::left;
    other.Des->vertical = Label::VerticalAlign::top;
    other.confirm = &UiNodes::button(box, "confirm", {-220, dialogButtonY}, dialogButton,
                                     BattleLayout::accent, "", 36, BattleLayout::ink);
    other.cancel = &UiNodes::button(box, "cancel", {220, dialogButtonY}, dialogButton,
                                    BattleLayout::buttonFace, "", 36, BattleLayout::ink);
    other.cancel->closesPopup = true;
    other.confirmtext = &UiNodes::captionOf(*other.confirm);
    other.canceltext = &UiNodes::captionOf(*other.cancel);
    // The cover, not the box: ModalLayer hides the cover, so showing the box alone would leave the
    // dialog invisible.
    other.Mask = box.parent();
    other.backupList = &BackupListLayout::build(layer);
}

}  // namespace slime
