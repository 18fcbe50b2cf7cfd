#include "scenes/BattleSceneBuilder.h"

#include "battle/BattleManager.h"
#include "battle/BossObject.h"
#include "content/GameContent.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/VerticalLayout.h"
#include "progression/DNAPanel.h"
#include "progression/RemManager.h"
#include "progression/SelectRoomPanel.h"
#include "scenes/BattleLayout.h"
#include "scenes/BossView.h"
#include "scenes/CardTemplate.h"
#include "scenes/CelebrationView.h"
#include "scenes/ConfirmDialogLayout.h"
#include "scenes/CurrencyBar.h"
#include "scenes/DNAPanelLayout.h"
#include "scenes/DetailRow.h"
#include "scenes/ExSkillDialog.h"
#include "scenes/LunhuiDialog.h"
#include "scenes/MemoryPanelLayout.h"
#include "scenes/OfflineDialog.h"
#include "scenes/OtherPanelLayout.h"
#include "scenes/PanelsLayout.h"
#include "scenes/RoomsLayout.h"
#include "scenes/SaveBannerLayout.h"
#include "scenes/SettingsPageLayout.h"
#include "scenes/TutorialLayout.h"
#include "scenes/UiNodes.h"
#include "skills/ExSkill.h"
#include "state/DataManager.h"
#include "state/Settings.h"
#include "ui/IPanel.h"
#include "ui/OtherPanel.h"
#include "ui/PanelControl.h"
#include "units/UnitDetail.h"

namespace slime {

namespace {

// The card list on the battle panel: a scroll view whose content stacks the cards and the
// detail row.
void buildCardList(GameObject& panel, BattleManager& battle) {
    // In the 1640-high panel the boss area covers -820 to -260; a centre of 280 and a height of
    // 1080 make the list fill the rest, -260 to 820.
    GameObject& viewport = UiNodes::node(panel, "view", {0, BattleLayout::listCentreY},
                                         {BattleLayout::width, BattleLayout::listHeight});
    ScrollView& view = viewport.addComponent<ScrollView>();
    // The height starts at 0 because the stack fits it to the cards and the detail row it holds.
    GameObject& units = UiNodes::node(viewport, "UnitsPanel", {0, 0}, {BattleLayout::width, 0});
    VerticalLayout& stack = units.addComponent<VerticalLayout>();
    stack.setPadding(BattleLayout::listPadding);
    stack.setFitHeight(true);
    view.setContent(units);
    battle.view = &view;
    battle.UnitsPanel = &units;
    battle.DetailPanel = &DetailRow::build(units);
}

}  // namespace

BattleSceneObjects BattleSceneBuilder::build(Scene& scene, const GameContent& content,
                                             DataManager& data) {
    GameObject& canvas =
        UiNodes::node(scene.root(), "Canvas", {0, 0}, {BattleLayout::width, BattleLayout::height});
    // The templates stay active themselves, so that their copies are shown where they land.
    GameObject& templates = UiNodes::node(canvas, "Templates", {0, 0}, {0, 0});
    templates.setActive(false);

    CurrencyBar::build(canvas);
    PanelControl& panels = PanelsLayout::build(canvas);
    GameObject& battlePanel = panels.panels.at(MainPanel::Battle)->gameObject();
    MemoryPanelLayout::build(panels.panels.at(MainPanel::Memories)->gameObject(), templates,
                             content);

    GameObject& battleObject = UiNodes::node(canvas, "BattleManager", {0, 0}, {0, 0});
    BattleManager& battle = battleObject.addComponent<BattleManager>();
    battle.boss = &BossView::build(battlePanel, templates, battle);
    buildCardList(battlePanel, battle);
    battle.udslist = content.udslist;
    battle.UnitScroll = &CardTemplate::build(templates);
    battle.FlowTextTemplate = &BossView::buildFlowTextTemplate(templates);

    DNAPanelLayout::build(
        *panels.panels.at(MainPanel::Genes)->gameObject().getComponent<DNAPanel>(), templates);
    GameObject& roomPanel = panels.panels.at(MainPanel::Rooms)->gameObject();
    SelectRoomPanel& rooms = *roomPanel.getComponent<SelectRoomPanel>();
    RoomsLayout::build(rooms, canvas, templates);
    data.restartBattle = &BattleManager::Reborn;
    data.emptyRooms = [&rooms] { rooms.onreborn(); };
    data.showFirstPanel = [&panels] { panels.selectpanel(MainPanel::Battle); };
    data.saveBattle = &BattleManager::saveRoster;
    data.saveRooms = &SelectRoomPanel::saveRooms;
    data.saveMemories = &RemManager::Save;
    OtherPanel& other =
        *panels.panels.at(MainPanel::Other)->gameObject().getComponent<OtherPanel>();
    data.showAdTickets = [&other] { other.refreshAdTimes(); };
    OtherPanelLayout::buildDialog(canvas, other);
    other.settingsPage = &SettingsPageLayout::build(canvas);
    other.lunhuiP = &LunhuiDialog::build(canvas);
    // Under the tips, so that a tip about the video shows over the dialog.
    OfflineDialog::build(canvas, battle);
    // Over the panels, under the tips that it shows.
    battle.DetailPanel->skillget = &ExSkillDialog::build(canvas);
    // Over the dialogs whose actions it asks about, under the tips.
    ConfirmDialogLayout::build(canvas);
    ConfirmDialogLayout::buildResetSummary(canvas);
    PanelsLayout::buildTipLayer(canvas, templates, panels);
    // Over the tips' layer: it keeps out of their way and of the dialogs' buttons.
    CelebrationView::build(canvas);
    SaveBannerLayout::build(canvas);
    // Last, so that it lies over everything, tips included.
    TutorialLayout::build(canvas, content, *battle.DetailPanel);

    data.bossdatas = content.bossList();
    BossObject& boss = *battle.boss;
    auto showDamageSwitch = [&boss, &other](bool hide) {
        boss.sethide(hide);
        other.showhidedmg2(hide);
    };
    data.applyDamageNumberSwitch = showDamageSwitch;
    canvas.own(Settings::onChange([showDamageSwitch, &boss](Settings::Name name) {
        if (name == Settings::Name::damageNumbers) {
            showDamageSwitch(!Settings::damageNumbersShown());
        }
        // The boss's life is written at each hit, not each frame: a new notation rewrites it now.
        if (name == Settings::Name::notation) boss.refreshui();
    }));
    return {battleObject, roomPanel};
}

}  // namespace slime
