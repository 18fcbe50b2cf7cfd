/*
 * Checks how a record grows: what each level-up costs and adds, and what the shared tables in
 * DataManager remember of a species. A record keeps windows of the coming costs and increases, and
 * each level-up takes the front entry and appends a new one at the end. Costs follow the total
 * level, while the increases of attack and survival move separately. Further tests cover the
 * tables opened with a species' first record, what OnLoadDone restores after loading, the top of
 * the level range, and how skills are found and attached.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "UnitTestSupport.h"
#include "platform/numbers/BigInteger.h"
#include "state/DNADataM.h"
#include "state/DataManager.h"
#include "units/MainShiLaiMu.h"
#include "units/SkillManager.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"
#include "units/unitskillBase.h"

namespace slime {
namespace {

// The costs of the level-ups from total level 1 up to `last`, chained as the game does.
std::vector<BigInteger> costChain(const UnitDataStatic& species, std::int64_t last) {
    // Entry i is the cost of leaving total level i + 1. Each cost is computed from the one before
    // it, so a later entry can only be reached by walking the chain from level 1, which starts
    // with a previous cost of 0.
    std::vector<BigInteger> costs;
    BigInteger previous = 0;
    for (std::int64_t level = 1; level <= last; ++level) {
        previous = species.getleveupneed(level, previous);
        costs.push_back(previous);
    }
    return costs;
}

struct CostCase {
    std::int64_t levelhard;
    std::vector<std::int64_t> firstCosts;
};

void PrintTo(const CostCase& c, std::ostream* out) { *out << "levelhard " << c.levelhard; }

class LevelCostTest : public FreshGameTest, public testing::WithParamInterface<CostCase> {};

TEST_P(LevelCostTest, CostWindowStartsWithTheChainedCosts) {
    const UnitDataStatic species = makeSpecies("cost", GetParam().levelhard);
    const UnitDataRuntime record(species);
    const std::vector<BigInteger> chain = costChain(species, 101);
    for (std::size_t i = 0; i < GetParam().firstCosts.size(); ++i) {
        EXPECT_EQ(chain[i], GetParam().firstCosts[i]) << "level " << i + 1;
    }
    // 101 is also windowSize: a record at level 1 holds the costs for total levels 1 to 101.
    EXPECT_EQ(record.levelcost, chain);
}

// The first cost is 11 * levelhard + 1, which gives 12, 1 and 56 here. With levelhard 0 the costs
// shown rise by just 1 per level.
INSTANTIATE_TEST_SUITE_P(Levelhard, LevelCostTest,
                         testing::Values(CostCase{1, {12, 37, 78, 138, 220, 328, 464}},
                                         CostCase{0, {1, 2, 3, 4, 5, 6, 7}},
                                         CostCase{5, {56, 179, 383, 683, 1093, 1628, 2305}}));

TEST(LevelCostFormulaTest, ProductsBeyondSixtyFourBitsSaturateInsteadOfWrapping) {
    // Hardness 2^40 and level 2^20 alone multiply to 2^60, so further factors push the product out
    // of the signed 64-bit range. A wrapped result could be small or negative, and the bound of
    // 2^62 would catch that.
    UnitDataStatic species = makeSpecies("huge", 1LL << 40);
    const BigInteger cost = species.getleveupneed(1LL << 20, 0);
    EXPECT_GT(cost, BigInteger(std::int64_t{1} << 62));
}

struct IncreaseCase {
    bool attack;
    std::int64_t grow;
    std::vector<std::int64_t> increases;
};

void PrintTo(const IncreaseCase& c, std::ostream* out) {
    *out << (c.attack ? "attack" : "survival") << " growth " << c.grow;
}

class AbilityIncreaseTest : public FreshGameTest,
                            public testing::WithParamInterface<IncreaseCase> {};

TEST_P(AbilityIncreaseTest, WindowHoldsTheIncreasesOfTheNextLevels) {
    const IncreaseCase& c = GetParam();
    const UnitDataStatic species =
        makeSpecies("grow", 1, c.attack ? c.grow : 0, c.attack ? 0 : c.grow);
    const UnitDataRuntime record(species);
    const std::vector<std::int64_t>& window = c.attack ? record.atkgrow : record.lifegrow;
    // Stops the test if the window is short, because forming begin() + 9 beyond its end would be
    // undefined.
    ASSERT_EQ(window.size(), UnitDataRuntime::windowSize);
    const std::vector<std::int64_t> first(window.begin(), window.begin() + 9);
    EXPECT_EQ(first, c.increases);
}

// Without growth, the attack increases rise by 1 up to 7 and by 2 after that (7, 9, 11); for
// survival the wider step begins after 5. Growth adds its value once per position: with growth 2
// the eighth attack increase is 9 + 2 * 8 = 25.
INSTANTIATE_TEST_SUITE_P(Growth, AbilityIncreaseTest,
                         testing::Values(IncreaseCase{true, 0, {1, 2, 3, 4, 5, 6, 7, 9, 11}},
                                         IncreaseCase{true, 2, {3, 6, 9, 12, 15, 18, 21, 25, 29}},
                                         IncreaseCase{false, 0, {1, 2, 3, 4, 5, 7, 9, 11, 13}},
                                         IncreaseCase{
                                             false, 2, {3, 6, 9, 12, 15, 19, 23, 27, 31}}));

class UnitGrowthTest : public FreshGameTest {};

TEST_F(UnitGrowthTest, NewRecordStartsAtLevelOneWithFullWindows) {
    MainShiLaiMu species;
    species.BaseID = "main";
    species.levelhard = 3;
    species.defaultAttackAbility = 5;
    species.defaultLiveAbility = 8;
    species.atkType = 1;
    const UnitDataRuntime record(species);
    // This and the check of dnadata compare addresses: the record points at shared data and holds
    // no copy of it.
    EXPECT_EQ(record.unitbase, &species);
    EXPECT_EQ(record.UnitBaseID, "main");
    EXPECT_EQ(record.lv1, 1);
    EXPECT_EQ(record.lv2, 1);
    EXPECT_EQ(record.lv(), 1);
    EXPECT_EQ(record.Count, 1);
    EXPECT_EQ(record.attackType, 1);
    EXPECT_EQ(record.attackAbility, 5);
    EXPECT_EQ(record.liveAbility, 8);
    EXPECT_FALSE(record.ExtraSkillExist);
    EXPECT_EQ(record.levelcost.size(), UnitDataRuntime::windowSize);
    EXPECT_EQ(record.atkgrow.size(), UnitDataRuntime::windowSize);
    EXPECT_EQ(record.lifegrow.size(), UnitDataRuntime::windowSize);
    EXPECT_EQ(record.levelcost[0], 11 * 3 + 1);
    EXPECT_EQ(record.dnadata, DNADataM::getdata("main"));
}

class OneLevelUpTest : public FreshGameTest, public testing::WithParamInterface<bool> {};

TEST_P(OneLevelUpTest, EitherKindConsumesTheSharedCostEntry) {
    const bool isatk = GetParam();
    const UnitDataStatic species = makeSpecies("one", 1, 2, 2);
    UnitDataRuntime record(species);
    const UnitDataRuntime fresh(species);
    DataManager::Exp = 100;

    // The record charges the price it is given, not the front of its window, which is 12 here, so
    // a caller can pass a reduced price. 100 - 37 leaves 63.
    record.levelup(isatk, 37);

    EXPECT_EQ(DataManager::Exp, 63);
    EXPECT_EQ(record.lv(), 2);
    EXPECT_EQ(record.levelcost[0], 37);
    // The window has slid by one: the cost of level 1 is gone, and that of level 102 has been
    // appended.
    const std::vector<BigInteger> chain = costChain(species, 102);
    EXPECT_EQ(record.levelcost, std::vector<BigInteger>(chain.begin() + 1, chain.end()));

    const std::vector<std::int64_t>& grown = isatk ? record.atkgrow : record.lifegrow;
    const std::vector<std::int64_t>& before = isatk ? fresh.atkgrow : fresh.lifegrow;
    const std::vector<std::int64_t>& untouched = isatk ? record.lifegrow : record.atkgrow;
    const std::vector<std::int64_t>& untouchedBefore = isatk ? fresh.lifegrow : fresh.atkgrow;
    ASSERT_EQ(grown.size(), UnitDataRuntime::windowSize);
    EXPECT_EQ(std::vector<std::int64_t>(grown.begin(), grown.end() - 1),
              std::vector<std::int64_t>(before.begin() + 1, before.end()));
    // The new last increase is computed from the old last one, for level 101 + 1. Only the window
    // of the raised ability moves.
    const std::int64_t last =
        isatk ? species.getatkup(102, before.back()) : species.getliveup(102, before.back());
    EXPECT_EQ(grown.back(), last);
    EXPECT_EQ(untouched, untouchedBefore);

    // The ability gains what stood at the front of its window before the level-up, which is why
    // the untouched record fresh supplies the expected increase.
    EXPECT_EQ(record.attackAbility, fresh.attackAbility + (isatk ? fresh.atkgrow[0] : 0));
    EXPECT_EQ(record.liveAbility, fresh.liveAbility + (isatk ? 0 : fresh.lifegrow[0]));
    EXPECT_EQ(record.lv1, isatk ? 2 : 1);
    EXPECT_EQ(record.lv2, isatk ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Kind, OneLevelUpTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& kind) {
                             // Names the two runs, which would otherwise be listed as 0 and 1.
                             return kind.param ? std::string("Attack") : std::string("Survival");
                         });

TEST_F(UnitGrowthTest, CostFollowsTheTotalLevelWhateverTheKind) {
    const UnitDataStatic species = makeSpecies("mixed");
    UnitDataRuntime record(species);
    std::vector<std::pair<UnitDataRuntime*, bool>> raised;
    record.OnLvUp.subscribe(
        nullptr, "log", [&](UnitDataRuntime& r, bool isatk) { raised.emplace_back(&r, isatk); });

    record.levelup(true, 0);
    record.levelup(true, 0);
    record.levelup(false, 0);

    EXPECT_EQ(record.lv1, 3);
    EXPECT_EQ(record.lv2, 2);
    // Both abilities start at 1, so the total is 3 + 2 - 1 = 4. The fourth cost, 138, is now in
    // front, and the last one belongs to level 101 + 3 = 104. The attack window has moved by two
    // entries, the survival window by one.
    EXPECT_EQ(record.lv(), 4);
    EXPECT_EQ(record.levelcost[0], 138);
    EXPECT_EQ(record.levelcost.back(), costChain(species, 104).back());
    EXPECT_EQ(record.atkgrow[0], 3);
    EXPECT_EQ(record.lifegrow[0], 2);
    const std::vector<std::pair<UnitDataRuntime*, bool>> expected{
        {&record, true}, {&record, true}, {&record, false}};
    EXPECT_EQ(raised, expected);
}

TEST_F(UnitGrowthTest, FirstRecordOpensHistoryAndReduction) {
    const UnitDataStatic species = makeSpecies("first");
    const UnitDataRuntime record(species);
    EXPECT_EQ(DataManager::hislvdic.get("first"), 1);
    // The entry itself must be stored; a reading of 0.0 alone would not prove that.
    ASSERT_TRUE(DataManager::LvUpDec.contains("first"));
    EXPECT_EQ(DataManager::LvUpDec.get("first"), 0.0);
}

TEST_F(UnitGrowthTest, ExistingHistoryLeavesBothTablesUntouched) {
    // With a history present the species does not count as new, so no reduction entry is opened
    // either.
    DataManager::hislvdic.set("again", 7);
    const UnitDataStatic species = makeSpecies("again");
    const UnitDataRuntime record(species);
    EXPECT_EQ(DataManager::hislvdic.get("again"), 7);
    EXPECT_FALSE(DataManager::LvUpDec.contains("again"));
}

TEST_F(UnitGrowthTest, KeptReductionSurvivesANewHistory) {
    // A missing history is opened at 1, but a reduction that is already there is kept and not
    // reset to 0.
    DataManager::LvUpDec.set("reborn", 0.3);
    const UnitDataStatic species = makeSpecies("reborn");
    const UnitDataRuntime record(species);
    EXPECT_EQ(DataManager::hislvdic.get("reborn"), 1);
    EXPECT_EQ(DataManager::LvUpDec.get("reborn"), 0.3);
}

TEST_F(UnitGrowthTest, HistoryOnlyRises) {
    const UnitDataStatic species = makeSpecies("hist");
    UnitDataRuntime record(species);
    record.levelup(true, 0);
    EXPECT_EQ(DataManager::hislvdic.get("hist"), 2);

    // The record only goes from level 2 to 3, below the stored 50, so the higher value has to
    // stay.
    DataManager::hislvdic.set("hist", 50);
    record.levelup(false, 0);
    EXPECT_EQ(DataManager::hislvdic.get("hist"), 50);
}

TEST_F(UnitGrowthTest, LevelUpReopensAMissingHistoryEntry) {
    const UnitDataStatic species = makeSpecies("lost");
    UnitDataRuntime record(species);
    // Erased after the constructor opened it, so the level-up has to write the total level of 2
    // into an empty place.
    DataManager::hislvdic.erase("lost");
    record.levelup(true, 0);
    EXPECT_EQ(DataManager::hislvdic.get("lost"), 2);
}

TEST_F(UnitGrowthTest, LoadDoneRestoresWhatIsNotSaved) {
    UnitDataStatic species = makeSpecies("load");
    species.atkType = 1;
    // OnLoadDone finds the definition through UnitBaseID, so the species must be in the table
    // first. The attackType of 0 set below differs from the definition's 1, which shows where the
    // restored value comes from.
    DataManager::udsdic.set("load", &species);
    DataManager::hislvdic.set("load", 9);
    UnitDataRuntime record;
    record.UnitBaseID = "load";
    record.attackType = 0;

    record.OnLoadDone();

    EXPECT_EQ(record.unitbase, &species);
    EXPECT_EQ(record.attackType, 1);
    EXPECT_EQ(record.dnadata, DNADataM::getdata("load"));
    EXPECT_EQ(DataManager::hislvdic.get("load"), 9);
    EXPECT_FALSE(DataManager::LvUpDec.contains("load"));
}

TEST_F(UnitGrowthTest, LoadDoneOfAnUndefinedSpeciesKeepsNoDefinition) {
    UnitDataRuntime record;
    record.UnitBaseID = "gone";
    record.OnLoadDone();
    EXPECT_EQ(record.unitbase, nullptr);
    ASSERT_NE(record.dnadata, nullptr);
    const BigInteger exp = DataManager::Exp;
    // Without a definition a level-up is refused as a whole: the level stays at 1 and the 5
    // experience are not taken. The DNA data is attached all the same.
    record.levelup(true, 5);
    EXPECT_EQ(record.lv(), 1);
    EXPECT_EQ(DataManager::Exp, exp);
}

TEST_F(UnitGrowthTest, LevelsAtTheTopOfTheThirtyTwoBitRangeStopInsteadOfWrapping) {
    const UnitDataStatic species = makeSpecies("top");
    for (const bool isatk : {true, false}) {
        SCOPED_TRACE(isatk ? "attack" : "survival");
        UnitDataRuntime record(species);
        // lv1 + lv2 passes the 32-bit maximum before the 1 is taken off, so lv() must not form
        // that sum in 32 bits.
        record.lv1 = isatk ? std::numeric_limits<std::int32_t>::max() : 1;
        record.lv2 = isatk ? 1 : std::numeric_limits<std::int32_t>::max();
        EXPECT_EQ(record.lv(), std::numeric_limits<std::int32_t>::max());
        DataManager::Exp = 100;
        record.levelup(isatk, 5);
        EXPECT_EQ(record.lv(), std::numeric_limits<std::int32_t>::max());
        EXPECT_EQ(DataManager::Exp, BigInteger(100)) << "a level that cannot be had is not paid";
    }
}

TEST_F(UnitGrowthTest, ExtraSkillComesFromTheRegistry) {
    // The registry hands back the address of this very object, so it is static: the pointer stays
    // valid after the test has ended.
    static unitskillBase skill;
    skill.Name = "额外";
    skill.BaseID = "growth-test-extra";
    SkillManager::registerSkill(skill);
    DataManager::ExtraSkillDic.set("extra", "growth-test-extra");
    const UnitDataStatic species = makeSpecies("extra");

    const UnitDataRuntime created(species);
    EXPECT_TRUE(created.ExtraSkillExist);
    EXPECT_EQ(created.ExtraSkill, &skill);

    // A new record finds its extra skill in the constructor, a loaded one in OnLoadDone, and both
    // must lead to the same object.
    UnitDataRuntime loaded;
    loaded.UnitBaseID = "extra";
    loaded.OnLoadDone();
    EXPECT_TRUE(loaded.ExtraSkillExist);
    EXPECT_EQ(loaded.ExtraSkill, &skill);
}

TEST_F(UnitGrowthTest, UnregisteredExtraSkillStaysInTheTableUnattached) {
    DataManager::ExtraSkillDic.set("orphan", "no-such-skill");
    const UnitDataStatic species = makeSpecies("orphan");
    const UnitDataRuntime record(species);
    EXPECT_FALSE(record.ExtraSkillExist);
    EXPECT_EQ(record.ExtraSkill, nullptr);
    EXPECT_EQ(DataManager::ExtraSkillDic.get("orphan"), "no-such-skill");
}

// Remembers every card it is attached to, in order, across skills.
class LoggingSkill : public unitskillBase {
public:
    LoggingSkill(std::string name, std::vector<std::pair<std::string, ScrollControl*>>& log)
        : log_(log) {
        Name = std::move(name);
    }
    void onAddTo(ScrollControl& card) const override { log_.emplace_back(Name, &card); }

private:
    // A reference, so that several skills write into one sequence; the log must outlive them. It
    // also lets the const onAddTo append, since constness does not reach through a reference.
    std::vector<std::pair<std::string, ScrollControl*>>& log_;
};

// line is the expected text of GetSkillStr, and attached lists the skills that receive the card,
// in order.
struct SkillSetCase {
    bool first;
    bool second;
    std::string line;
    std::vector<std::string> attached;
};

void PrintTo(const SkillSetCase& c, std::ostream* out) {
    *out << (c.first ? "skill1" : "no skill1") << ", " << (c.second ? "skill2" : "no skill2");
}

class SpeciesSkillsTest : public testing::TestWithParam<SkillSetCase> {};

TEST_P(SpeciesSkillsTest, SecondSkillCountsOnlyWithAFirst) {
    std::vector<std::pair<std::string, ScrollControl*>> log;
    const LoggingSkill a("分裂", log);
    const LoggingSkill b("涅槃", log);
    UnitDataStatic species = makeSpecies("skills");
    // skill2 takes part only when skill1 is set: alone, it gives an empty line and is not
    // attached. With both, two spaces separate the names, and skill1 is attached first.
    species.skill1 = GetParam().first ? &a : nullptr;
    species.skill2 = GetParam().second ? &b : nullptr;

    EXPECT_EQ(species.GetSkillStr(), GetParam().line);
    species.OnAddTo(*looseCard());
    std::vector<std::string> attached;
    for (const auto& [name, card] : log) {
        attached.push_back(name);
        EXPECT_EQ(card, looseCard());
    }
    EXPECT_EQ(attached, GetParam().attached);
}

INSTANTIATE_TEST_SUITE_P(Skills, SpeciesSkillsTest,
                         testing::Values(SkillSetCase{false, false, "", {}},
                                         SkillSetCase{true, false, "[分裂]", {"分裂"}},
                                         SkillSetCase{
                                             true, true, "[分裂]  [涅槃]", {"分裂", "涅槃"}},
                                         SkillSetCase{false, true, "", {}}));

}  // namespace
}  // namespace slime
