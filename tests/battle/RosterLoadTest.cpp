/*
 * Tests how a start rebuilds the battle from the saved roster and boss, and what happens to data
 * it cannot use. A test puts text into the in-memory store, calls start() and compares the cards,
 * the near and far lists and the boss with what it expects. Records of unknown species stay out of
 * the battle but are written back after the others. Text that is damaged or holds repeats is also
 * copied to a key beginning with "unreadable.".
 */
#include <gtest/gtest.h>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "support/BattleSceneFixture.h"

namespace slime {
namespace {

class RosterLoad : public BattleSceneFixture {
protected:
    // The species ids of the saved roster the game would write now.
    std::vector<std::string> savedIds() const {
        // Goes by the text of the save and not by the cards, so records set aside are included.
        // With s2 in battle and s9 unknown, the result is s2, s9.
        std::vector<std::string> result;
        const auto saved = parseJson(manager().team.logStr());
        for (const JsonValue& record : saved->items())
            result.push_back(*record.find("UnitBaseID")->asString());
        return result;
    }

    using Ids = std::vector<std::string>;
};

TEST_F(RosterLoad, AnEmptyStoreStartsWithTheFirstSpeciesAndTheFirstBoss) {
    start();
    EXPECT_EQ(ids(manager().BattleUnits), Ids{"s1"});
    EXPECT_EQ(ids(manager().NearUnits), Ids{"s1"});
    EXPECT_TRUE(manager().FarUnits.empty());
    EXPECT_EQ(manager().team.udrs.size(), 1u);
    EXPECT_EQ(BattleManager::battleunitsdic.get("s1"), &card(0));
    EXPECT_EQ(boss().bdr.dataStatic, bossList[0].get());
    EXPECT_EQ(boss().bdr.life, 100);
}

TEST_F(RosterLoad, EmptyRosterTextCountsAsNoSavedRoster) {
    // The key exists but holds nothing, unlike in the test above, where it is missing.
    store.setString("BattleTeam", "");
    start();
    EXPECT_EQ(ids(manager().BattleUnits), Ids{"s1"});
}

TEST_F(RosterLoad, ASavedRosterComesBackInOrderSortedByAttackType) {
    store.setString("BattleTeam", savedRoster({"s2", "s1", "s3"}));
    start();
    EXPECT_EQ(ids(manager().BattleUnits), (Ids{"s2", "s1", "s3"}));
    // Each list keeps the saved order of its own kind: from s2, s1, s3 the near list gets s1, s3
    // and the far list s2.
    EXPECT_EQ(ids(manager().NearUnits), (Ids{"s1", "s3"}));
    EXPECT_EQ(ids(manager().FarUnits), Ids{"s2"});
    EXPECT_EQ(manager().team.udrs.size(), 3u);
    // Cards and team share the same record objects in the same order, so a change made through a
    // card is what gets saved.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(manager().team.udrs[i].get(), card(i).runtimedata);
    EXPECT_EQ(DataManager::Shuchu.size(), 3u);
}

TEST_F(RosterLoad, ARosterAndBossSurviveARestart) {
    start();
    manager().testmake(*speciesList[2]);
    // One level of each kind lifts the first card from 1 to 3; with the new card at 1, all levels
    // add up to 4.
    record(0).levelup(true, 0);
    record(0).levelup(false, 0);
    record(1).Count = 12345;
    BattleManager::pause = true;
    // The first boss has 100 life and dies of this hit. The next has 2,000, and 7 less leaves
    // 1,993.
    boss().OnHurtFinal(100, false);
    boss().OnHurtFinal(7, false);
    DataManager::mgr->SaveData();

    start();
    EXPECT_EQ(ids(manager().BattleUnits), (Ids{"s1", "s3"}));
    EXPECT_EQ(record(0).lv(), 3);
    EXPECT_EQ(record(1).Count, 12345);
    EXPECT_EQ(BattleManager::GetAllLevel(), 4);
    EXPECT_EQ(boss().bdr.dataStatic, bossList[1].get());
    EXPECT_EQ(boss().bdr.life, 1993);
    EXPECT_EQ(boss().Hp->text(), "1,993");
}

TEST_F(RosterLoad, RecordsOfSpeciesNoLongerDefinedStayOutOfTheBattleButInTheSave) {
    addSpecies("s9", 1);
    const std::string saved = savedRoster({"s9", "s2"});
    // The species is removed only after the roster text is made, since savedRoster() needs it to
    // write the record.
    speciesList.pop_back();
    store.setString("BattleTeam", saved);
    start();
    EXPECT_EQ(ids(manager().BattleUnits), Ids{"s2"});
    EXPECT_EQ(savedIds(), (Ids{"s2", "s9"}));
    // rfind() with position 0 looks only at the start of the key and returns 0 when the key begins
    // with that text.
    for (const auto& key : store.keys()) EXPECT_NE(key.rfind("unreadable.", 0), 0u) << key;

    // The species comes back with the designer data: so does its record.
    addSpecies("s9", 1);
    // Saves while the record is still set aside, which shows that it survives another round
    // through the store before it comes back.
    DataManager::mgr->SaveData();
    start();
    EXPECT_EQ(ids(manager().BattleUnits), (Ids{"s2", "s9"}));
}

TEST_F(RosterLoad, RepeatedRecordsOfASpeciesAreKeptAsideOnceNotSavedAgain) {
    addSpecies("s9", 1);
    std::vector<std::string> many;
    // 1,000 records of two species: one of each is kept, and the other 998 are repeats. Repeats
    // count for the unknown species as well.
    for (int i = 0; i < 500; ++i) {
        many.push_back("s2");
        many.push_back("s9");
    }
    const std::string saved = savedRoster(many);
    speciesList.pop_back();
    store.setString("BattleTeam", saved);
    ::testing::internal::CaptureStderr();
    start();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ids(manager().BattleUnits), Ids{"s2"});
    EXPECT_EQ(savedIds(), (Ids{"s2", "s9"}));
    EXPECT_EQ(store.getString("unreadable.BattleTeam"), saved);
    EXPECT_NE(errors.find("998 records repeat a species"), std::string::npos) << errors;

    // A second start reads the roster as the first one left it. Had the repeats been saved again,
    // another copy would appear under a numbered key.
    start();
    EXPECT_FALSE(store.hasKey("unreadable.BattleTeam.2")) << "the cleaned roster is read as is";
}

TEST_F(RosterLoad, ARosterOfOnlyVanishedSpeciesStillGetsTheFirstSpecies) {
    addSpecies("s9", 0);
    const std::string saved = savedRoster({"s9"});
    speciesList.pop_back();
    store.setString("BattleTeam", saved);
    // With its only record set aside the battle would be empty, so the first species is added and
    // saved ahead of s9.
    start();
    EXPECT_EQ(ids(manager().BattleUnits), Ids{"s1"});
    EXPECT_EQ(savedIds(), (Ids{"s1", "s9"}));
}

TEST_F(RosterLoad, UnreadableRosterTextIsKeptAsideAndTheReadableRecordsLoad) {
    auto records = *parseJson(savedRoster({"s2", "s3"}));
    JsonValue damaged = JsonValue::array();
    damaged.push_back(records.items()[0]);
    // Valid JSON with nothing but the species id. It is dropped, while the records on both sides
    // of it load.
    damaged.push_back(JsonValue::object({{"UnitBaseID", JsonValue::string("s1")}}));
    damaged.push_back(records.items()[1]);
    struct Case {
        std::string text;
        Ids battle;
    };
    // One bad record costs only itself. Text that breaks off, or whose outermost value is no
    // array, gives no records at all, and the game starts with the first species.
    const Case cases[] = {
        {writeJson(damaged), Ids{"s2", "s3"}},
        {"[{\"lv1\":", Ids{"s1"}},
        {"{\"lv1\":1}", Ids{"s1"}},
    };
    for (const Case& c : cases) {
        MemoryPrefsStore fresh;
        PrefsStore::setCurrent(&fresh);
        fresh.setString("BattleTeam", c.text);
        start();
        EXPECT_EQ(ids(manager().BattleUnits), c.battle) << c.text;
        EXPECT_EQ(fresh.getString("unreadable.BattleTeam"), c.text);
        // The local store is about to go out of scope, so the fixture's own must be current again
        // before the case ends.
        PrefsStore::setCurrent(&store);
    }
}

TEST_F(RosterLoad, ASavedBossPastTheLastDefinitionComesBackNeverDying) {
    // Thirty digits do not fit in 64 bits, so the life must be read as a big number all the way
    // from the text.
    const std::string life = "123456789012345678901234567890";
    store.setString("bossdata", "{\"bossid\":7,\"life\":" + life + ",\"attack\":9,\"magic\":8}");
    start();
    EXPECT_EQ(boss().bdr.dataStatic->Name, "无效boss");
    EXPECT_EQ(boss().CurBossId, 7);
    EXPECT_EQ(boss().bdr.life.toString(), life);
    EXPECT_EQ(boss().bdr.attack, 9);
    EXPECT_EQ(boss().bdr.magic, 8);
    // An id past the list borrows the picture of the last boss defined.
    EXPECT_EQ(boss().mysprite->sprite, bossList.back()->sprite);

    BattleManager::pause = true;
    boss().OnHurtFinal(boss().bdr.life, false);
    EXPECT_EQ(boss().CurBossId, 8);
    EXPECT_EQ(boss().bdr.dataStatic->Name, "无效boss");
}

TEST_F(RosterLoad, ABossAtTheLastIdThereIsStaysThereWhenKilled) {
    // The id is the largest signed 32-bit number, so adding one on a kill would overflow; the id
    // stays instead.
    store.setString("bossdata", "{\"bossid\":2147483647,\"life\":5,\"attack\":9,\"magic\":8}");
    start();
    BattleManager::pause = true;
    boss().OnHurtFinal(boss().bdr.life, false);
    EXPECT_EQ(boss().CurBossId, 2147483647);
    EXPECT_EQ(boss().bdr.dataStatic->Name, "无效boss");
}

TEST_F(RosterLoad, AnUnreadableSavedBossGivesTheFirstBossAndIsKeptAside) {
    // Well-formed JSON, but a negative id cannot stand for a boss, so the whole record is refused.
    const std::string damaged = "{\"bossid\":-3,\"life\":5,\"attack\":1,\"magic\":1}";
    store.setString("bossdata", damaged);
    start();
    EXPECT_EQ(boss().bdr.dataStatic, bossList[0].get());
    EXPECT_EQ(store.getString("unreadable.bossdata"), damaged);
}

TEST_F(RosterLoad, TheDetailRowFillsTheListBelowOneCard) {
    start();
    // The detail component sits three levels below its row in the list.
    const GameObject* row = detail->gameObject().parent()->parent()->parent();
    ASSERT_EQ(row->name(), "DetailRow");
    EXPECT_EQ(row->size.x(), 1000);
    // One card and the list's padding at both ends above it.
    EXPECT_EQ(row->size.y(),
              manager().view->gameObject().size.y() - ScrollControl::entryHeight - 20);
    // The detail row stays the last entry of the list.
    manager().testmake(*speciesList[1]);
    // The cards take positions 0 and 1, so a new card has to be put in before the row and not
    // after it.
    EXPECT_EQ(row->siblingIndex(), 2);
}

TEST_F(RosterLoad, BossTapsReachOnlyTheCurrentSubscribers) {
    start();
    manager().onClickBoss();
    int taps = 0;
    // Only the address of `key` matters: together with the name it identifies the subscription,
    // and the same pair removes it.
    int key = 0;
    manager().subscribeClick(&key, "tap", [&] { ++taps; });
    manager().onClickBoss();
    manager().unsubscribeClick(&key, "tap");
    manager().onClickBoss();
    // Of the three taps, only the one between subscribing and unsubscribing is counted.
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace slime
