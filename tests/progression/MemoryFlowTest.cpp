/*
 * Follows memories through their life: creation, selection, equipping, gaining experience,
 * discarding, a rebirth and a restart. The manager's static lists hold the data and the grid
 * items, and CurSelect and CurEquip point into them. Equipping also rebuilds the table of bonuses
 * that MemoryBonus serves to the rest of the game, so most tests compare that table with the
 * entries of the memory equipped last. Buttons act on the selection, so a test selects before it
 * presses.
 */
#include <set>

#include "MemoryGame.h"
#include "progression/CitiaoShow.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "ui/ConfirmDialog.h"

namespace slime {
namespace {

using MemoryFlow = MemoryGame;

TEST_F(MemoryFlow, ANewMemoryHasDistinctKindsAndAFreshNonZeroId) {
    start();
    std::set<std::int32_t> ids;
    for (int i = 0; i < 50; ++i) {
        // Asks for four entries with qualities from 1 to 3. Both ends of that range are allowed,
        // as the checks below show.
        manager().AddRem(4, 1, 3, boss(2));
        const RemIns& added = *RemManager::Objs.back();
        EXPECT_NE(added.id, 0);
        EXPECT_TRUE(ids.insert(added.id).second) << "ids are unique";
        const RemData& memory = *RemManager::Datas.get(added.id);
        EXPECT_EQ(memory.name, boss(2).Name + "的记忆");
        EXPECT_EQ(memory.bossid, 2);
        EXPECT_EQ(memory.img, boss(2).sprite);
        ASSERT_EQ(memory.datas.size(), 4u);
        std::set<std::string> kinds;
        for (const Citiao& entry : memory.datas) {
            kinds.insert(entry.data.id);
            EXPECT_GE(entry.color, 1);
            EXPECT_LE(entry.color, 3);
            EXPECT_EQ(entry.lv, 1);
        }
        EXPECT_EQ(kinds.size(), 4u) << "every entry takes a kind of its own";
    }
    // An id of 0 in CurEquipId means that nothing is equipped, which is why a new memory must
    // never get that id.
    EXPECT_EQ(RemManager::CurEquipId, 0) << "a new memory is not equipped";
    EXPECT_EQ(RemManager::CurSelect, nullptr);
}

TEST_F(MemoryFlow, AskedForMoreEntriesThanKindsAMemoryTakesEveryKindOnce) {
    start();
    const auto kinds = manager().CitiaoStrs.size();
    manager().AddRem(static_cast<std::int32_t>(kinds) + 5, 0, 0, boss(0));
    const RemData& memory = *item(0).data;
    EXPECT_EQ(memory.datas.size(), kinds);
    // The number asked for is kept as it was, even though fewer entries could be made.
    EXPECT_EQ(memory.maxnum, static_cast<std::int32_t>(kinds) + 5);
}

TEST_F(MemoryFlow, NothingIsEquippedAtFirstAndExperienceThenGoesNowhere) {
    start();
    addMemory({nearKind});
    // With nothing equipped the experience is dropped: it is neither given to a memory that
    // happens to exist nor saved up for later.
    manager().AddExp(1000);
    EXPECT_EQ(item(0).data->datas[0].totalexp, 0);
    EXPECT_TRUE(MemoryBonus::equipAdd.empty());
}

TEST_F(MemoryFlow, EquippingBAfterAHidesAsMarkerAndKeepsOnlyBsBonuses) {
    start();
    RemIns& a = addMemory({nearKind});
    RemIns& b = addMemory({farKind});
    manager().Select(a);
    manager().clickeq();
    EXPECT_TRUE(markerShown(a));
    EXPECT_DOUBLE_EQ(MemoryBonus::getAdd(StaticStr::neardmgadd), 0.02);
    manager().Select(b);
    manager().clickeq();
    EXPECT_FALSE(markerShown(a));
    EXPECT_TRUE(markerShown(b));
    EXPECT_EQ(RemManager::CurEquipId, b.id);
    EXPECT_EQ(MemoryBonus::getAdd(StaticStr::neardmgadd), 0);
    EXPECT_DOUBLE_EQ(MemoryBonus::getAdd(StaticStr::fardmgadd), 0.05);
    // The table is rebuilt, not merely zeroed: A's bonus has left it, and B's 0.05 is its one
    // entry.
    EXPECT_EQ(MemoryBonus::equipAdd.size(), 1u);
    EXPECT_TRUE(manager().UnderShow->showing);
    EXPECT_EQ(manager().UnderShow->title->text(), b.data->name);
}

TEST_F(MemoryFlow, TheEquippedMemoryGainsThroughItsExperienceBonus) {
    start();
    RemIns& memory = addMemory({nearKind, expKind});
    manager().Equip(memory);
    // 词条经验获取提升 at level 1 gives 0.5: 100 gold gives 150 experience.
    manager().AddExp(100);
    const auto& entries = memory.data->datas;
    // 65 of the 150 pay for level 1, and the remaining 85 fall short of the 90 for level 2. The
    // gain used the 0.5 in force before the gift; the experience bonus of 1.0 reached here did not
    // count toward it.
    EXPECT_EQ(entries[0].totalexp, 150);
    EXPECT_EQ(entries[0].lv, 2);
    EXPECT_DOUBLE_EQ(MemoryBonus::getAdd(StaticStr::neardmgadd), 0.04);
    EXPECT_DOUBLE_EQ(MemoryBonus::getAdd(StaticStr::remexpadd), 1.0);
}

TEST_F(MemoryFlow, DiscardingClearsTheUpperDisplayAndASecondPressDoesNothing) {
    start();
    RemIns& kept = addMemory({nearKind});
    RemIns& dropped = addMemory({farKind});
    manager().Equip(kept);
    manager().Select(dropped);
    ASSERT_TRUE(manager().UpShow->showing);
    // Copied now because the discard removes the item that dropped refers to.
    const std::int32_t droppedId = dropped.id;
    manager().Diuqi();
    ASSERT_TRUE(ConfirmDialog::ins->shown()) << "a discard asks first";
    EXPECT_TRUE(RemManager::Datas.contains(droppedId));
    ConfirmDialog::ins->confirm();
    EXPECT_FALSE(RemManager::Datas.contains(droppedId));
    EXPECT_EQ(RemManager::Objs.size(), 1u);
    EXPECT_FALSE(manager().UpShow->showing);
    EXPECT_TRUE(manager().UpShow->citiao.empty());
    EXPECT_FALSE(manager().sltkuang->active);
    EXPECT_EQ(RemManager::CurSelect, nullptr);
    // The selection was cleared with the discard, so this press has no memory to act on.
    manager().Diuqi();
    EXPECT_EQ(RemManager::Objs.size(), 1u);
    // The equipped memory cannot be discarded, nor equipped twice.
    manager().Select(kept);
    manager().Diuqi();
    // For the equipped memory not even the question appears, so there is nothing to confirm.
    EXPECT_FALSE(ConfirmDialog::ins->shown());
    manager().clickeq();
    EXPECT_EQ(RemManager::Objs.size(), 1u);
    EXPECT_EQ(RemManager::CurEquipId, kept.id);
}

TEST_F(MemoryFlow, AMemoryWithoutEntriesEmptiesTheBonusTableWhenEquipped) {
    start();
    RemIns& some = addMemory({nearKind});
    manager().Equip(some);
    manager().AddRem(0, 0, 0, boss(1));
    RemIns& none = item(1);
    EXPECT_TRUE(none.data->datas.empty());
    // Equipping an empty memory still has to rebuild the table; otherwise the bonus of the one
    // worn before would stay in force.
    manager().Equip(none);
    EXPECT_TRUE(MemoryBonus::equipAdd.empty());
}

TEST_F(MemoryFlow, LeavingThePanelClearsTheUpperDisplayButKeepsTheSelection) {
    start();
    RemIns& memory = addMemory({nearKind});
    manager().Select(memory);
    EXPECT_TRUE(manager().sltkuang->activeInHierarchy());
    manager().onClose();
    EXPECT_FALSE(manager().UpShow->showing);
    EXPECT_FALSE(manager().sltkuang->active);
    // The frame is hidden while the selection itself stays, so the two must not be taken for the
    // same state.
    EXPECT_EQ(RemManager::CurSelect, &memory);
}

TEST_F(MemoryFlow, AReBornKeepsTheMemoriesTheEquippedOneAndItsBonuses) {
    start();
    addMemory({farKind});
    RemIns& equipped = addMemory({nearKind});
    manager().Equip(equipped);
    DataManager::mgr->Reborn(0);
    EXPECT_EQ(RemManager::Datas.size(), 2u);
    // Compares the pointer, not the id: the rebirth keeps the very same item and does not build it
    // again.
    EXPECT_EQ(RemManager::CurEquip, &equipped);
    EXPECT_DOUBLE_EQ(MemoryBonus::getAdd(StaticStr::neardmgadd), 0.02);
}

TEST_F(MemoryFlow, ARestartEquipsTheSameMemoryAgainWithTheSameBonuses) {
    start();
    addMemory({farKind});
    RemIns& equipped = addMemory({nearKind, expKind}, 3);
    manager().Equip(equipped);
    manager().AddExp(500);
    // Id, bonuses and JSON are copied out because the second start builds the items anew, and the
    // old reference must not be used after it.
    const std::int32_t id = equipped.id;
    const auto bonuses = MemoryBonus::equipAdd;
    const JsonValue before = equipped.data->toJson();
    start();
    ASSERT_EQ(RemManager::Objs.size(), 2u);
    EXPECT_EQ(RemManager::CurEquipId, id);
    ASSERT_NE(RemManager::CurEquip, nullptr);
    EXPECT_EQ(RemManager::CurEquip->id, id);
    EXPECT_TRUE(markerShown(*RemManager::CurEquip));
    EXPECT_FALSE(markerShown(item(0)));
    // Comparing the JSON covers each saved field at once, including the level and experience
    // gained before the restart.
    EXPECT_EQ(RemManager::CurEquip->data->toJson(), before);
    ASSERT_EQ(MemoryBonus::equipAdd.size(), bonuses.size());
    // Exact equality is expected, since the bonuses are computed again from the same levels and
    // base values.
    for (const auto& [name, value] : bonuses) EXPECT_EQ(MemoryBonus::getAdd(name), value) << name;
    EXPECT_TRUE(manager().UnderShow->showing);
    EXPECT_EQ(manager().UnderShow->citiao.size(), 2u);
}

}  // namespace
}  // namespace slime
