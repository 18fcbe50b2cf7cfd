/*
 * Builds a small battle scene for tests from three species and three bosses defined here, with
 * saved data kept in memory. The constructor makes the store current, fills the definition lists
 * and registers build() as the scene's builder; nothing is loaded until a test calls start().
 * build() then makes the object tree from the lists as they are at that moment, so a test can
 * change definitions or the store first and call start() again to reload. The accessors reach the
 * loaded scene through BattleManager::ins and are usable only after start().
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BossDataStatic.h"
#include "battle/BossObject.h"
#include "battle/FlowText.h"
#include "platform/engine/Engine.h"
#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "scenes/GameProcessState.h"
#include "skills/BossSkillShow.h"
#include "state/DataManager.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"
#include "units/UnitDetail.h"

namespace slime {

// A battle scene of the test's own species and bosses on a store in memory: the managers,
// the boss view and the hidden templates, wired as the game's scene wires them.
class BattleSceneFixture : public testing::Test {
protected:
    static constexpr float listHeight = 1400;

    BattleSceneFixture() {
        PrefsStore::setCurrent(&store);
        addSpecies("s1", 0);
        addSpecies("s2", 1);
        addSpecies("s3", 0);
        addBoss("哥布林", "100", 5, 3);
        addBoss("野狼", "2000", 20, 10);
        addBoss("巨龙", "50000", 95, 0);
        // The lambda is only registered here. It reads the lists when the scene loads, so species
        // added by a test before start() take part.
        engine.registerScene("BattleTest", [this](Scene& scene) { build(scene); });
    }

    // This body runs before the members are destroyed, so the store stops being the current one
    // while it still exists, and the engine goes down after that.
    ~BattleSceneFixture() override {
        GameProcessState::reset();
        PrefsStore::setCurrent(nullptr);
    }

    UnitDataStatic& addSpecies(const std::string& id, std::int32_t atkType) {
        // Each definition has its own allocation, so the returned reference and the pointers held
        // by DataManager stay valid when the list grows.
        auto& species = *speciesList.emplace_back(std::make_unique<UnitDataStatic>());
        species.BaseID = id;
        species.Name = "史莱姆" + id;
        species.atkType = atkType;
        species.defaultAttackAbility = 10;
        species.defaultLiveAbility = 10;
        species.levelhard = 1;
        species.attacktime = 1;
        species.sprite = id + ".png";
        return species;
    }

    BossDataStatic& addBoss(const std::string& name, const std::string& life, std::int32_t attack,
                            std::int32_t magic) {
        auto& boss = *bossList.emplace_back(std::make_unique<BossDataStatic>());
        boss.Name = name;
        boss.maxLife = life;
        boss.defaultAttackAbility = attack;
        boss.defaultMagicAbility = magic;
        // The id is the index in the list: the third boss gets 3 - 1 = 2 and the sprite
        // boss_2.png. Tests rely on this when they compare ids with positions in bossList.
        boss.bossid = static_cast<std::int32_t>(bossList.size()) - 1;
        boss.sprite = "boss_" + std::to_string(boss.bossid) + ".png";
        boss.ExpGain = 1;
        boss.coindrop = 1000;
        return boss;
    }

    // Loads (or reloads, as a restart would) the battle scene from the store.
    void start() { engine.loadScene("BattleTest"); }

    BattleManager& manager() const { return *BattleManager::ins; }
    BossObject& boss() const { return *BattleManager::ins->boss; }
    ScrollControl& card(std::size_t i) const { return *manager().BattleUnits.at(i); }
    UnitDataRuntime& record(std::size_t i) const { return *card(i).runtimedata; }

    std::vector<std::string> ids(const std::vector<ScrollControl*>& cards) const {
        std::vector<std::string> result;
        for (const ScrollControl* c : cards) result.push_back(c->runtimedata->UnitBaseID);
        return result;
    }

    // The saved roster text of a game that owns `ids`, made by an earlier run.
    std::string savedRoster(const std::vector<std::string>& species) const {
        // Makes fresh records and returns their text without touching the store. The records
        // follow the order of the ids, a repeated id gives another record, and an id without a
        // definition is skipped.
        BattleTeamRuntime team;
        for (const std::string& id : species) {
            for (const auto& definition : speciesList) {
                if (definition->BaseID == id)
                    team.udrs.push_back(std::make_unique<UnitDataRuntime>(*definition));
            }
        }
        return team.logStr();
    }

    MemoryPrefsStore store;
    Engine engine;
    std::vector<std::unique_ptr<UnitDataStatic>> speciesList;
    std::vector<std::unique_ptr<BossDataStatic>> bossList;
    // Set by build() on each load and owned by the scene: null before start(), and a reload
    // replaces it.
    UnitDetail* detail = nullptr;

private:
    static Label& label(GameObject& parent, const std::string& name) {
        return parent.addChild(name).addComponent<Label>();
    }

    void build(Scene& scene) {
        // Runs ahead of every addComponent() call, so the reset cannot undo what the new
        // components set up.
        GameProcessState::resetBattle();
        GameObject& root = scene.root();

        GameObject& dataObject = root.addChild("DataManager");
        DataManager& data = dataObject.addComponent<DataManager>();
        // The scene gets plain pointers. The fixture's lists keep the ownership, and the order is
        // the same in both.
        for (const auto& species : speciesList) data.udss.push_back(species.get());
        for (const auto& definition : bossList) data.bossdatas.push_back(definition.get());

        GameObject& templates = root.addChild("Templates");
        // Switching off the parent covers all three templates, while each keeps its own active
        // flag.
        templates.setActive(false);
        GameObject& cardTemplate = templates.addChild("Card");
        ScrollControl& cardControl = cardTemplate.addComponent<ScrollControl>();
        cardControl.InfoText = &label(cardTemplate, "Info");
        cardControl.HeadIcon = &cardTemplate.addChild("Icon").addComponent<Image>();
        GameObject& numberTemplate = templates.addChild("Number");
        numberTemplate.addComponent<FlowText>().text = &label(numberTemplate, "Text");
        GameObject& skillTemplate = templates.addChild("Skill");
        BossSkillShow& skillShow = skillTemplate.addComponent<BossSkillShow>();
        skillShow.Name = &label(skillTemplate, "Name");
        GameObject& panel = skillTemplate.addChild("Panel");
        // showdetail() switches this panel, though BossSkillShow is handed only the label inside
        // it, so the label has to stay under the panel.
        panel.setActive(false);
        skillShow.detail = &label(panel, "Detail");

        GameObject& bossObject = root.addChild("Boss");
        BossObject& bossView = bossObject.addComponent<BossObject>();
        bossView.Hp = &label(bossObject, "Hp");
        bossView.AttckInfo = &label(bossObject, "AttckInfo");
        bossView.NameText = &label(bossObject, "Name");
        bossView.ExpGain = &label(bossObject, "ExpGain");
        bossView.mysprite = &bossObject.addChild("Sprite").addComponent<Image>();
        bossView.sizerect = &bossObject.addChild("Area");
        bossView.sizerect->size = {400, 300};
        bossView.skillshow = &bossObject.addChild("Skills");
        bossView.skilltemplate = &skillTemplate;

        GameObject& battleObject = root.addChild("Battle");
        GameObject& list = battleObject.addChild("List");
        list.size = {1080, listHeight};
        ScrollView& view = list.addComponent<ScrollView>();
        GameObject& content = list.addChild("Content");
        view.setContent(content);
        GameObject& detailRow = content.addChild("DetailRow");
        GameObject& detailFrame = detailRow.addChild("Frame");
        detailFrame.setActive(false);
        detail = &detailFrame.addChild("Panel").addChild("Detail").addComponent<UnitDetail>();

        BattleManager& battle = battleObject.addComponent<BattleManager>();
        battle.view = &view;
        battle.DetailPanel = detail;
        battle.boss = &bossView;
        battle.UnitsPanel = &content;
        // Taken after the loop above has filled the list; earlier it would be empty.
        battle.udslist = data.udss;
        battle.FlowTextTemplate = &numberTemplate;
        battle.UnitScroll = &cardTemplate;
        GameObject& offlineDialog = root.addChild("OfflineDialog");
        offlineDialog.setActive(false);
        battle.offlinetext = &label(offlineDialog, "Text");
        battle.DoubleGain = &offlineDialog.addChild("DoubleGain").addComponent<Button>();

        // Puts the data object ahead of the battle object, which draws on its species and bosses.
        scene.setUpOrder({&dataObject, &battleObject});
    }
};

}  // namespace slime
