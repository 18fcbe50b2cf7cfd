/*
 * Checks the store of gene research levels per species: records created on demand, the bonus
 * computed from a level, and the JSON text kept under the preference key DNAUnits. Tests change
 * levels through the shared records that getdata hands out, call savedata, and compare the stored
 * string exactly, or reset and read it back with loaddata. The records are static state, while the
 * preferences go to an in-memory store that has to be the current one before a save or a load.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/store/MemoryPrefsStore.h"
#include "scenes/GameProcessState.h"
#include "state/DNADataM.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"

namespace slime {
namespace {

using Levels = std::array<std::int32_t, 4>;

class GeneStore : public ::testing::Test {
protected:
    // Static state outlives a single test, so it is reset here and again in the destructor: a test
    // neither inherits records nor leaves them behind.
    GeneStore() {
        PrefsStore::setCurrent(&store);
        GameProcessState::reset();
    }
    // The member store is destroyed right after this body, so the static pointer to it is cleared
    // last, once the reset is done.
    ~GeneStore() override {
        GameProcessState::reset();
        PrefsStore::setCurrent(nullptr);
    }

    MemoryPrefsStore store;
};

TEST_F(GeneStore, StartUpNamesTheFourResearchesInIndexOrder) {
    DNADataM::csh();
    // Copied into a vector of pairs so that the order of iteration is compared as well as the
    // content. The index of a name is the place of its level in intparams.
    std::vector<std::pair<std::string, int>> rows(DNADataM::strids.begin(), DNADataM::strids.end());
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, int>>{
                        {"伤害衰减", 0}, {"伤害抵抗", 1}, {"种群孵化", 2}, {"攻速惩罚", 3}}));
}

TEST_F(GeneStore, FirstStartHasNoRecordsAndGetdataCreatesASharedZeroRecord) {
    DNADataM::csh();
    EXPECT_TRUE(DNADataM::datas.empty());
    const auto record = DNADataM::getdata("slime01");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->intparams, (Levels{0, 0, 0, 0}));
    for (int id = 0; id < 4; ++id) {
        EXPECT_EQ(record->getjc(id, 0.01), 0.0);
    }
    // The store and the runtime record share one object: a bought level is seen at once.
    DNADataM::getdata("slime01")->intparams[2] = 3;
    // record was fetched before the write, so reading 3 through it shows that the second getdata
    // returned the same object and not a copy.
    EXPECT_EQ(record->intparams[2], 3);
    EXPECT_EQ(DNADataM::datas.size(), 1u);
}

TEST_F(GeneStore, GetjcScalesTheLevelByTheMemoryBonus) {
    DNAData record;
    record.intparams = {10, 0, 0, 0};
    EXPECT_DOUBLE_EQ(record.getjc(0, 0.01), 0.1);
    MemoryBonus::equipAdd.set(StaticStr::dnaresearchadd, 0.5);
    // Level 10 at 0.01 a level gives 0.1, and the bonus of 0.5 makes it 0.1 * (1 + 0.5) = 0.15.
    EXPECT_DOUBLE_EQ(record.getjc(0, 0.01), 0.15);
    EXPECT_EQ(record.getjc(1, 0.01), 0.0);
    EXPECT_EQ(record.getjc(4, 0.01), 0.0);  // no such research
    EXPECT_EQ(record.getjc(-1, 0.01), 0.0);
}

TEST_F(GeneStore, SavesCompactJsonAndLoadsItBack) {
    DNADataM::getdata("slime01")->intparams = {2, 0, 5, 1};
    DNADataM::getdata("slime02")->intparams = {0, 7, 0, 0};
    DNADataM::savedata();
    EXPECT_EQ(store.getString("DNAUnits"),
              R"({"slime01":{"intparams":[2,0,5,1]},"slime02":{"intparams":[0,7,0,0]}})");
    // Drops the records from memory, so the levels compared below can come from the stored text
    // alone.
    GameProcessState::reset();
    DNADataM::loaddata();
    ASSERT_EQ(DNADataM::datas.size(), 2u);
    EXPECT_EQ(DNADataM::getdata("slime01")->intparams, (Levels{2, 0, 5, 1}));
    EXPECT_EQ(DNADataM::getdata("slime02")->intparams, (Levels{0, 7, 0, 0}));
}

// The saved text is kept between saves: a level bought in a shared record, a new record and a
// record replaced under the same species must each show in the next save.
TEST_F(GeneStore, EachSaveHoldsTheLevelsOfThatMoment) {
    const auto first = DNADataM::getdata("slime01");
    DNADataM::savedata();
    EXPECT_EQ(store.getString("DNAUnits"), R"({"slime01":{"intparams":[0,0,0,0]}})");
    // Written through the pointer held since before the first save, with no call that could
    // announce the change to the store.
    first->intparams[3] = 9;
    DNADataM::savedata();
    EXPECT_EQ(store.getString("DNAUnits"), R"({"slime01":{"intparams":[0,0,0,9]}})");
    DNADataM::getdata("slime02")->intparams[0] = 1;
    DNADataM::savedata();
    EXPECT_EQ(store.getString("DNAUnits"),
              R"({"slime01":{"intparams":[0,0,0,9]},"slime02":{"intparams":[1,0,0,0]}})");
    // Swaps the object, not its content: first still points at the old record with its level 9,
    // and the save has to take the zeros of the new one.
    DNADataM::datas.set("slime01", std::make_shared<DNAData>());
    DNADataM::savedata();
    EXPECT_EQ(store.getString("DNAUnits"),
              R"({"slime01":{"intparams":[0,0,0,0]},"slime02":{"intparams":[1,0,0,0]}})");
}

TEST_F(GeneStore, AfterClearTheNextSaveHoldsOnlyTheNewRecords) {
    DNADataM::getdata("slime01")->intparams = {2, 0, 5, 1};
    const auto old = DNADataM::getdata("slime01");
    DNADataM::clear();
    DNADataM::getdata("slime02");
    DNADataM::savedata();
    EXPECT_EQ(store.getString("DNAUnits"), R"({"slime02":{"intparams":[0,0,0,0]}})");
    EXPECT_EQ(old->intparams, (Levels{2, 0, 5, 1}));  // the old record itself is untouched
}

TEST_F(GeneStore, AbsentKeyLeavesTheStoreAsItIs) {
    DNADataM::getdata("slime01")->intparams[0] = 4;
    // Nothing was saved, so the key is absent and the records in memory stay. A stored "null" or
    // "{}" empties them instead, as the next test shows.
    DNADataM::loaddata();
    EXPECT_EQ(DNADataM::getdata("slime01")->intparams[0], 4);
}

// Damage is handled entry by entry. In the last case a survives, while b (text for a list), c
// (five levels for four places) and d (a fraction) are dropped, and the whole text is kept aside.
TEST_F(GeneStore, SavedTextsLoadAsTheyCan) {
    const struct {
        const char* stored;
        std::vector<std::pair<std::string, Levels>> loaded;
        bool kept;  // the stored text is kept aside as unreadable
    } cases[] = {
        {"null", {}, false},
        {"{}", {}, false},
        {"{not json", {}, true},
        {"[1,2]", {}, true},
        {R"({"a":{"intparams":[3]}})",
         {{"a", {3, 0, 0, 0}}},
         false},  // fewer levels: the rest are 0
        {R"({"a":{}})", {{"a", {0, 0, 0, 0}}}, false},
        {R"({"a":{"intparams":[1,2,3,4]},"b":{"intparams":"x"},"c":{"intparams":[1,2,3,4,5]},"d":{"intparams":[1.5]}})",
         {{"a", {1, 2, 3, 4}}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        MemoryPrefsStore fresh;
        PrefsStore::setCurrent(&fresh);
        GameProcessState::reset();
        // A record already in memory must be gone after the load in each case, even when the text
        // cannot be parsed.
        DNADataM::getdata("stale");
        fresh.setString("DNAUnits", c.stored);
        ::testing::internal::CaptureStderr();
        DNADataM::loaddata();
        const std::string errors = ::testing::internal::GetCapturedStderr();
        std::vector<std::pair<std::string, Levels>> loaded;
        for (const auto& [species, record] : DNADataM::datas)
            loaded.emplace_back(species, record->intparams);
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(fresh.hasKey("unreadable.DNAUnits"), c.kept);
        if (c.kept) {
            EXPECT_EQ(fresh.getString("unreadable.DNAUnits"), c.stored);
            EXPECT_NE(errors.find("\"DNAUnits\""), std::string::npos) << errors;
        }
        // fresh dies at the end of this round, so the fixture's store becomes current again first.
        PrefsStore::setCurrent(&store);
    }
}

}  // namespace
}  // namespace slime
