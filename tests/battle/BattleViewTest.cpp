/*
 * Checks two views of a battle apart from the fighting: the boss skill icon, built by hand without
 * a scene, and the JSON state report. The report test asks once before a scene is loaded and once
 * after, with a boss placed in the store and a second slime added.
 */
#include <gtest/gtest.h>

#include "platform/driver/StateReport.h"
#include "scenes/BattleStateReport.h"
#include "support/BattleSceneFixture.h"

namespace slime {
namespace {

class BattleView : public BattleSceneFixture {};

TEST(BossSkillIcon, ShowsItsDescriptionOnlyWhileHeld) {
    GameObject icon("Icon");
    BossSkillShow& show = icon.addComponent<BossSkillShow>();
    show.Name = &icon.addChild("Name").addComponent<Label>();
    GameObject& panel = icon.addChild("Panel");
    panel.setActive(false);
    show.detail = &panel.addChild("Detail").addComponent<Label>();

    show.setdes("震地", "每10秒攻击全部近战单位");
    EXPECT_EQ(show.Name->text(), "震地");
    EXPECT_EQ(show.detail->text(), "每10秒攻击全部近战单位");
    show.showdetail(true);
    EXPECT_TRUE(panel.active);
    show.showdetail(false);
    EXPECT_FALSE(panel.active);
}

TEST_F(BattleView, StateReportsTheRosterAndTheBoss) {
    BattleStateReport::registerAll();
    // No scene is loaded yet: the roster is an empty list and the boss is null, so both entries
    // exist even then.
    EXPECT_EQ(StateReport::report().find("roster")->size(), 0u);
    EXPECT_TRUE(StateReport::report().find("boss")->isNull());

    // Has to be stored before start(), which picks up the saved boss. The life has 30 digits, too
    // many for 64 bits, and is reported as text, while attack and magic stay numbers.
    store.setString(
        "bossdata",
        "{\"bossid\":1,\"life\":123456789012345678901234567890,\"attack\":20,\"magic\":10}");
    start();
    // No roster is stored, so start() gives one slime and this one lands at index 1.
    manager().testmake(*speciesList[1]).runtimedata->Count = 77;
    const JsonValue state = StateReport::report();
    const JsonValue& roster = *state.find("roster");
    ASSERT_EQ(roster.size(), 2u);
    const JsonValue& ranged = roster.items()[1];
    EXPECT_EQ(*ranged.find("UnitBaseID")->asString(), "s2");
    EXPECT_EQ(*ranged.find("Name")->asString(), "史莱姆s2");
    EXPECT_EQ(ranged.find("lv")->asInt64(), 1);
    EXPECT_EQ(ranged.find("Count")->asInt64(), 77);
    EXPECT_EQ(ranged.find("attackType")->asInt64(), 1);
    EXPECT_EQ(ranged.find("attackAbility")->asInt64(), 10);
    EXPECT_TRUE(ranged.find("ExtraSkill")->isNull());
    const JsonValue& boss = *state.find("boss");
    EXPECT_EQ(boss.find("bossid")->asInt64(), 1);
    EXPECT_EQ(*boss.find("Name")->asString(), "野狼");
    EXPECT_EQ(*boss.find("life")->asString(), "123456789012345678901234567890");
    EXPECT_EQ(boss.find("attack")->asInt64(), 20);
    EXPECT_EQ(boss.find("magic")->asInt64(), 10);
    StateReport::clear();
}

}  // namespace
}  // namespace slime
