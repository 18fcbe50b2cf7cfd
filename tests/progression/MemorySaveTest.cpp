/*
 * Puts crafted JSON into the store, starts the game on it and checks what was loaded, what the
 * panel shows and what the next save writes back. The store has to be filled before start(),
 * because the memories are read there. What cannot be read falls back to a default while the
 * readable rest still loads, and the stored text is kept under "unreadable." plus its key.
 */
#include <functional>

#include "MemoryGame.h"
#include "platform/check/CacheCheck.h"
#include "platform/store/PrefsStore.h"
#include "state/MemoryBonus.h"

namespace slime {
namespace {

using MemorySave = MemoryGame;

// Compared byte for byte with what a save writes, so it has no spaces and its members stand in the
// order of writing.
const char* const savedMemory =
    R"({"-7":{"maxnum":1,"name":"草丛哥布林的记忆","datas":[{"data":{"id":"近战伤害提升",)"
    R"("expgain":1,"jiacheng":0.02},"color":3,"lv":2,"exp":12.5,"totalexp":77.5,"expgain":1}],)"
    R"("bossid":0}})";

TEST_F(MemorySave, MembersAreWrittenInTheirDeclarationOrderAndReadBackUnchanged) {
    store.setString("RemDatas", savedMemory);
    store.setInt("EquipId", -7);
    start();
    ASSERT_EQ(RemManager::CurEquipId, -7);
    // The entry's 0.02 counts 1.3 times for color 3 and twice for lv 2, which gives 0.052.
    EXPECT_DOUBLE_EQ(MemoryBonus::getAdd("近战伤害提升"), 0.02 * 1.3 * 2);
    EXPECT_EQ(item(0).gameObject().name(), "Rem-7");
    DataManager::mgr->SaveData();
    // The memory moves to a key of its own, its text unchanged.
    EXPECT_EQ(store.getString("RemDatas.1"), savedMemory);
    EXPECT_EQ(store.getString("RemDatas"), "{}");
    EXPECT_EQ(store.getInt("EquipId"), -7);
}

// A memory keeps its saved text until AddExp; a member written past it leaves the text stale.
TEST_F(MemorySave, UnderTheCacheCheckAKeptTextThatMissedAChangeIsCaught) {
    store.setString("RemDatas", savedMemory);
    start();
    const CacheCheck::Forced on(true);
    DataManager::mgr->SaveData();
    RemManager::Datas.get(-7)->bossid = 3;
    // EXPECT_DEATH runs the save in a child process, so this one lives on for the teardown. Byte
    // 186 is counted from 0 in the memory's own text and is the digit after "bossid":. The 14
    // Chinese characters before it take three bytes each.
    EXPECT_DEATH(DataManager::mgr->SaveData(),
                 "cache check failed: kept memory text \"草丛哥布林的记忆\": first difference at "
                 "byte 186: kept .*\"bossid\":0}\", fresh .*\"bossid\":3}\"");
}

struct BadSave {
    const char* what;
    std::function<void(PrefsStore&)> put;
    std::size_t memories;   // loaded
    std::int32_t equipped;  // CurEquipId after the load
    const char* key;        // whose stored text must be kept aside
};

TEST_F(MemorySave, WhatCannotBeReadFallsBackAndIsKeptAside) {
    const std::string entry =
        R"({"data":{"id":"近战伤害提升","expgain":1,"jiacheng":0.02},"color":0,"lv":1,"exp":0,)"
        R"("totalexp":0,"expgain":1})";
    auto memoryWith = [](const std::string& entries) {
        return R"({"5":{"maxnum":1,"name":"某的记忆","datas":[)" + entries + R"(],"bossid":0}})";
    };
    std::string unknownKind = entry;
    unknownKind.replace(unknownKind.find("近战伤害提升"), std::string("近战伤害提升").size(),
                        "未知加成");
    std::string lowQuality = entry;
    // 9 is the length of "color":0 in bytes, so the text stays valid JSON.
    lowQuality.replace(lowQuality.find(R"("color":0)"), 9, R"("color":-2)");
    const BadSave cases[] = {
        {"not JSON", [](PrefsStore& s) { s.setString("RemDatas", "{oops"); }, 0, 0, "RemDatas"},
        {"not an object", [](PrefsStore& s) { s.setString("RemDatas", "[1,2]"); }, 0, 0,
         "RemDatas"},
        {"stored as a number", [](PrefsStore& s) { s.setInt("RemDatas", 3); }, 0, 0, "RemDatas"},
        {"equip id as text",
         [&](PrefsStore& s) {
             // Memory 5 exists and loads, but an id stored as text is not converted: nothing is
             // equipped.
             s.setString("RemDatas", memoryWith(entry));
             s.setString("EquipId", "5");
         },
         1, 0, "EquipId"},
        {"equip id of no memory",
         [&](PrefsStore& s) {
             s.setString("RemDatas", memoryWith(entry));
             s.setInt("EquipId", 6);
         },
         1, 0, "EquipId"},
        {"a key that is no id",
         [&](PrefsStore& s) {
             std::string text = memoryWith(entry);
             text.replace(text.find(R"("5")"), 3, R"("five")");
             s.setString("RemDatas", text);
         },
         0, 0, "RemDatas"},
        {"unknown kind",
         [&](PrefsStore& s) {
             // The unreadable entry costs neither the memory nor its place as the equipped one,
             // yet the whole text of RemDatas is kept aside.
             s.setString("RemDatas", memoryWith(unknownKind + "," + entry));
             s.setInt("EquipId", 5);
         },
         1, 5, "RemDatas"},
        {"quality below 0",
         [&](PrefsStore& s) {
             s.setString("RemDatas", memoryWith(lowQuality));
             s.setInt("EquipId", 5);
         },
         1, 5, "RemDatas"},
    };
    for (const BadSave& bad : cases) {
        SCOPED_TRACE(bad.what);
        // The old game must go before the store is replaced: start() saves a running game first,
        // which would write the last case's memories over the bad values.
        game.reset();
        store = MemoryPrefsStore();
        bad.put(store);
        // Taken before start(), since loading may change the store. A number is kept aside as its
        // decimal text, so 3 is expected as "3".
        const std::string stored = store.kindOf(bad.key) == PrefsKind::Int
                                       ? std::to_string(store.getInt(bad.key))
                                       : store.getString(bad.key);
        start();
        EXPECT_EQ(RemManager::Datas.size(), bad.memories);
        EXPECT_EQ(RemManager::CurEquipId, bad.equipped);
        EXPECT_EQ(store.getString(std::string("unreadable.") + bad.key), stored);
        DataManager::mgr->SaveData();  // the game goes on and saves what it has
    }
}

TEST_F(MemorySave, AnEntryOfAnUnknownKindStaysAsSavedAndALowQualityCountsAsZero) {
    store.setString(
        "RemDatas",
        R"({"9":{"maxnum":2,"name":"某的记忆","datas":[)"
        R"({"data":{"id":"未知加成","expgain":1,"jiacheng":0.5},"color":1,"lv":1,"exp":0,"totalexp":0,"expgain":1},)"
        R"({"data":{"id":"远程伤害提升","expgain":1,"jiacheng":0.02},"color":-4,"lv":1,"exp":0,"totalexp":0,"expgain":1}],)"
        R"("bossid":0}})");
    store.setInt("EquipId", 9);
    start();
    const auto& entries = RemManager::Datas.get(9)->datas;
    ASSERT_EQ(entries.size(), 2u);
    // The unknown entry keeps its place in the list, so the known one is still at index 1. Its
    // color of -4 becomes 0, which leaves 0.02 at lv 1 unraised.
    EXPECT_EQ(entries[0].data.id, "未知加成");
    EXPECT_EQ(entries[1].color, 0);
    EXPECT_DOUBLE_EQ(MemoryBonus::getAdd("远程伤害提升"), 0.02);
}

TEST_F(MemorySave, AMemoryOfABossPastTheListKeepsItsDataAndShowsTheLastBoss) {
    store.setString("RemDatas",
                    R"({"4":{"maxnum":0,"name":"远古的记忆","datas":[],"bossid":9999}})");
    start();
    ASSERT_EQ(RemManager::Objs.size(), 1u);
    // The fallback to the last boss is for the picture alone. The data keeps 9999, and so does the
    // next save.
    EXPECT_EQ(item(0).data->bossid, 9999);
    EXPECT_EQ(item(0).icon->sprite, DataManager::mgr->bossdatas.back()->sprite);
    DataManager::mgr->SaveData();
    EXPECT_NE(store.getString("RemDatas.1").find(R"("bossid":9999)"), std::string::npos);
}

TEST_F(MemorySave, AMemoryUnderTheIdZeroIsKeptUnderANewOne) {
    store.setString("RemDatas", R"({"0":{"maxnum":0,"name":"零的记忆","datas":[],"bossid":0}})");
    start();
    ASSERT_EQ(RemManager::Objs.size(), 1u);
    // CurEquipId is 0 when nothing is equipped, so a memory with that id could not be told from
    // none. The test asks just for some other id, with the memory's data intact.
    EXPECT_NE(item(0).id, 0);
    EXPECT_EQ(item(0).data->name, "零的记忆");
    EXPECT_TRUE(store.hasKey("unreadable.RemDatas"));
}

}  // namespace
}  // namespace slime
