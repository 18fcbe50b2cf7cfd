/*
 * Checks how a population of units fights: what it is worth in an attack, what a hit costs it, and
 * which hooks and events each step passes. Tables fix the default formulas, and the later tests
 * reuse their results. A hit goes from the loss formula, or a general hook in its place, through
 * the hook and event of its side to the count change, which has its own hook and event. Slots on
 * the record can replace single formulas or the whole attack.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "UnitTestSupport.h"
#include "platform/numbers/BigInteger.h"
#include "state/DNAData.h"
#include "units/UnitDataRuntime.h"

namespace slime {
namespace {

using CountRef = UnitDataRuntime::CountRef;

// effective is what the raw count is worth in a fight. Level and research both raise it: 100 units
// count as 45, as 65 at level 50, or as 48 with research 10.
struct EffectiveCase {
    std::int64_t count;
    std::int32_t level;
    std::int32_t research;
    std::int64_t effective;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// EffectiveCase to replace the raw bytes in failure messages.
void PrintTo(const EffectiveCase& c, std::ostream* out) {
    *out << "population " << c.count << " at level " << c.level << ", research " << c.research;
}

class EffectivePopulationTest : public FreshGameTest,
                                public testing::WithParamInterface<EffectiveCase> {};

TEST_P(EffectivePopulationTest, GrowthOfThePopulationPaysLessAndLess) {
    const EffectiveCase& c = GetParam();
    UnitDataRuntime record;
    DNAData dna;
    dna.intparams[0] = c.research;
    EXPECT_EQ(record.CalcCnt(c.count, dna, c.level), c.effective);
}

// Growth flattens fast: going from 1000 to 1000000 units lifts the result only from 109 to 322.
// Two units still count in full, and an empty population is worth 0, not some minimum.
INSTANTIATE_TEST_SUITE_P(
    Table, EffectivePopulationTest,
    testing::Values(EffectiveCase{1, 1, 0, 1}, EffectiveCase{2, 1, 0, 2},
                    EffectiveCase{10, 1, 0, 9}, EffectiveCase{100, 1, 0, 45},
                    EffectiveCase{1000, 1, 0, 109}, EffectiveCase{1000000, 1, 0, 322},
                    EffectiveCase{100, 50, 0, 65}, EffectiveCase{1000, 50, 0, 209},
                    EffectiveCase{1000000, 50, 0, 755}, EffectiveCase{100, 1, 10, 48},
                    EffectiveCase{1000, 1, 10, 119}, EffectiveCase{0, 1, 0, 0}));

struct LossCase {
    std::int64_t count;
    std::int64_t dmg;
    std::int64_t life;
    std::int32_t research;
    std::int64_t loss;
};

void PrintTo(const LossCase& c, std::ostream* out) {
    *out << "population " << c.count << ", damage " << c.dmg << ", life " << c.life << ", research "
         << c.research;
}

class HitLossTest : public FreshGameTest, public testing::WithParamInterface<LossCase> {};

TEST_P(HitLossTest, LossFollowsPopulationDamageAndLife) {
    const LossCase& c = GetParam();
    UnitDataRuntime record;
    record.Count = c.count;
    // The life value goes in twice, on the record and as an argument, so the expected loss holds
    // whichever of the two the formula reads.
    record.liveAbility = c.life;
    DNAData dna;
    dna.intparams[1] = c.research;
    EXPECT_EQ(record.onBeHit(c.dmg, c.life, dna), c.loss);
}

// The last rows hold the edges. A single unit survives a hit as large as its life, 0 damage still
// costs ten units one of theirs, and with life 0 as well nothing is lost.
INSTANTIATE_TEST_SUITE_P(
    Table, HitLossTest,
    testing::Values(LossCase{100, 10, 10, 0, 54}, LossCase{100, 10, 10, 20, 52},
                    LossCase{100, 100, 10, 0, 85}, LossCase{100, 100, 10, 20, 84},
                    LossCase{1000, 50, 200, 0, 376}, LossCase{1000, 50, 200, 20, 353},
                    LossCase{1, 5, 5, 0, 0}, LossCase{10, 0, 10, 0, 1}, LossCase{0, 10, 10, 0, 0},
                    LossCase{10, 0, 0, 0, 0}));

class UnitCombatTest : public FreshGameTest {
protected:
    UnitCombatTest() {
        // These values give the default damage several tests expect: 100 units without research
        // count as 45, and 7 * 45 = 315.
        record.Count = 100;
        record.attackAbility = 7;
        record.liveAbility = 10;
    }

    UnitDataRuntime record;
    std::vector<std::string> log;
};

TEST_F(UnitCombatTest, FormulaSlotsReplaceTheDefaults) {
    DNAData dna;
    // The replacements do simple arithmetic on their arguments: 100 + 3, 7 - 2 and 4 * 5. The
    // first two also show that the arguments arrive in the expected places.
    record.CalcCntAct = [](std::int64_t cnt, const DNAData&, std::int64_t flv) {
        return cnt + flv;
    };
    record.CalcDmgAct = [](ScrollControl*, std::int64_t atk, std::int64_t cnt) {
        return BigInteger(atk - cnt);
    };
    record.CalcReduce = [](std::int64_t dmg, std::int64_t life, const DNAData&) {
        return dmg * life;
    };
    EXPECT_EQ(record.CalcCnt(100, dna, 3), 103);
    EXPECT_EQ(record.CalcDmg(nullptr, 7, 2), 5);
    EXPECT_EQ(record.onBeHit(4, 5, dna), 20);
}

TEST_F(UnitCombatTest, DefaultDamageIsExactBeyondSixtyFourBits) {
    // 10^18 * 1000 is 10^21, past the 64-bit limit of about 9.2 * 10^18, so the product has to be
    // formed in BigInteger. The population is multiplied as given; reducing it to its effective
    // value is a separate step.
    EXPECT_EQ(record.CalcDmg(nullptr, 1000000000000000000, 1000),
              *BigInteger::parse("1000000000000000000000"));
}

TEST_F(UnitCombatTest, OfflineDamageIgnoresTheFormulaSlots) {
    // Both slots return 1, yet the result stays 7 * 45 * 10 = 3150, the default damage of one
    // attack times the argument.
    record.CalcCntAct = [](std::int64_t, const DNAData&, std::int64_t) { return std::int64_t{1}; };
    record.CalcDmgAct = [](ScrollControl*, std::int64_t, std::int64_t) { return BigInteger(1); };
    EXPECT_EQ(record.calcOfflineDmg(10), 3150);
}

TEST_F(UnitCombatTest, DefaultAttackReportsItsDamageAfterTheHit) {
    record.BeforAttack.subscribe(nullptr, "log", [&](ScrollControl* card) {
        log.push_back("before");
        EXPECT_EQ(card, looseCard());
    });
    record.AfterAttack.subscribe(nullptr, "log", [&](ScrollControl* card, const BigInteger& d) {
        log.push_back("after " + d.toString());
        EXPECT_EQ(card, looseCard());
    });
    record.NormalAttack(looseCard());
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after 315"}));
}

TEST_F(UnitCombatTest, ReplacementAttackSkipsDefaultDamageAndAfterAttack) {
    record.BeforAttack.subscribe(nullptr, "log", [&](ScrollControl*) { log.push_back("before"); });
    record.AfterAttack.subscribe(
        nullptr, "log", [&](ScrollControl*, const BigInteger&) { log.push_back("after"); });
    // Logging from the damage slot would expose a needless calculation: the entry must be missing
    // when a replacement attack is set.
    record.CalcDmgAct = [&](ScrollControl*, std::int64_t, std::int64_t) {
        log.push_back("damage");
        return BigInteger(0);
    };
    record.NormalAttack2 = [&](ScrollControl* card) {
        log.push_back("replacement");
        EXPECT_EQ(card, looseCard());
    };
    record.NormalAttack(looseCard());
    EXPECT_EQ(log, (std::vector<std::string>{"before", "replacement"}));
}

TEST_F(UnitCombatTest, SlotHoldsOnlyTheLastAssignmentAndEmptyMeansDefault) {
    record.NormalAttack2 = [&](ScrollControl*) { log.push_back("first"); };
    record.NormalAttack2 = [&](ScrollControl*) { log.push_back("second"); };
    record.AfterAttack.subscribe(nullptr, "log", [&](ScrollControl*, const BigInteger& d) {
        log.push_back("default " + d.toString());
    });
    record.NormalAttack(nullptr);
    // Emptying the slot brings back the default path, AfterAttack included. The replaced attack
    // before it left no default entry in the log.
    record.NormalAttack2 = nullptr;
    record.NormalAttack(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "default 315"}));
}

// Subscribes a logger to every point a hit passes, noting the population each one sees.
void logEveryHitPoint(UnitDataRuntime& record, std::vector<std::string>& log) {
    // Reads Count when a hook fires, not when it is subscribed, which is how the log tells points
    // before the drop from points after it. Record and log must outlive the subscriptions.
    const auto seen = [&record](const std::string& what, std::int64_t value) {
        return what + " " + std::to_string(value) + " at " + std::to_string(record.Count);
    };
    const auto hook = [&log, seen](std::string name) {
        // The returned lambda needs its own copies of seen and name, since both locals are gone by
        // the time a hit fires.
        return [&log, seen, name = std::move(name)](ScrollControl* card, const CountRef&,
                                                    const CountRef& loss) {
            EXPECT_EQ(card, looseCard());
            log.push_back(seen(name, loss.getvalue()));
        };
    };
    const auto event = [&log, seen](std::string name) {
        return [&log, seen, name = std::move(name)](ScrollControl* card, std::int64_t amount) {
            EXPECT_EQ(card, looseCard());
            log.push_back(seen(name, amount));
        };
    };
    record.onBeforeNearAttacked.subscribe(nullptr, "log", hook("near hook"));
    record.onBeforeFarAttacked.subscribe(nullptr, "log", hook("far hook"));
    record.onAfterNearAttackedevent.subscribe(nullptr, "log", event("near event"));
    record.onAfterFarAttackedevent.subscribe(nullptr, "log", event("far event"));
    record.onAfterAttackedevent.subscribe(nullptr, "log", event("hit event"));
    record.BeforeCountReduce.subscribe(nullptr, "log",
                                       [&log, seen](ScrollControl*, const CountRef& n) {
                                           log.push_back(seen("reduce hook", n.getvalue()));
                                       });
    record.AfterCountReduce.subscribe(nullptr, "log", event("reduced"));
}

TEST_F(UnitCombatTest, AHitRunsTheHooksOfItsSideBeforeThePopulationDrops) {
    const struct {
        bool isnear;
        const char* side;
    } cases[] = {{true, "near"}, {false, "far"}};
    for (const auto& c : cases) {
        // A new record for each side, because a reused one would start the second hit with 46
        // units.
        UnitDataRuntime hit;
        hit.Count = 100;
        hit.attackAbility = 7;
        hit.liveAbility = 10;
        std::vector<std::string> seen;
        logEveryHitPoint(hit, seen);
        hit.onAttacked(looseCard(), 10, c.isnear);
        const std::string side = c.side;
        // The loss of 54 is known before the first hook runs, and only the last event, fired after
        // the subtraction, sees 100 - 54 = 46.
        EXPECT_EQ(seen, (std::vector<std::string>{side + " hook 54 at 100",
                                                  side + " event 54 at 100", "hit event 54 at 100",
                                                  "reduce hook 54 at 100", "reduced 54 at 46"}))
            << side;
        EXPECT_EQ(hit.Count, 46) << side;
    }
}

TEST_F(UnitCombatTest, IdleGeneralHookMeansNoLossYetEveryEventFires) {
    // A subscriber on the general hook switches the default loss formula off, even if it does
    // nothing. The loss then starts at 0 and stays there unless a hook writes to its handle.
    record.onBeforeAttacked.subscribe(nullptr, "idle",
                                      [](ScrollControl*, const CountRef&, const CountRef&) {});
    logEveryHitPoint(record, log);
    record.onAttacked(looseCard(), 10, true);
    EXPECT_EQ(log, (std::vector<std::string>{"near hook 0 at 100", "near event 0 at 100",
                                             "hit event 0 at 100", "reduce hook 0 at 100",
                                             "reduced 0 at 100"}));
    EXPECT_EQ(record.Count, 100);
}

TEST_F(UnitCombatTest, HandlesOfOneHitShareTheirVariables) {
    // The handles refer to two variables of the hit. The first hook sets the loss to 10 + 1 = 11
    // and the damage to 3, the second doubles the loss to 22, and the far hook, which runs after
    // the general ones, makes it 23.
    record.onBeforeAttacked.subscribe(
        nullptr, "first", [](ScrollControl*, const CountRef& dmg, const CountRef& loss) {
            loss.setvalue(dmg.getvalue() + 1);
            dmg.setvalue(3);
        });
    record.onBeforeAttacked.subscribe(
        nullptr, "second", [](ScrollControl*, const CountRef& dmg, const CountRef& loss) {
            EXPECT_EQ(dmg.getvalue(), 3);
            loss.setvalue(loss.getvalue() * 2);
        });
    record.onBeforeFarAttacked.subscribe(
        nullptr, "far", [](ScrollControl*, const CountRef& dmg, const CountRef& loss) {
            EXPECT_EQ(dmg.getvalue(), 3);
            loss.setvalue(loss.getvalue() + 1);
        });
    // Starting at -1 tells an event that did not fire from one that reported 0.
    std::int64_t reported = -1;
    record.AfterCountReduce.subscribe(nullptr, "log",
                                      [&](ScrollControl*, std::int64_t n) { reported = n; });
    record.onAttacked(nullptr, 10, false);
    EXPECT_EQ(reported, 23);
    EXPECT_EQ(record.Count, 77);
}

TEST_F(UnitCombatTest, HalvingReduceHookHalvesTheReportedLoss) {
    record.BeforeCountReduce.subscribe(
        nullptr, "halve", [](ScrollControl*, const CountRef& n) { n.setvalue(n.getvalue() / 2); });
    std::int64_t reported = -1;
    record.AfterCountReduce.subscribe(nullptr, "log",
                                      [&](ScrollControl*, std::int64_t n) { reported = n; });
    record.ChangeCount(nullptr, 40, false);
    EXPECT_EQ(reported, 20);
    EXPECT_EQ(record.Count, 80);
}

TEST_F(UnitCombatTest, GainPassesItsOwnHookAndEvent) {
    record.BeforeCountAdd.subscribe(
        nullptr, "double", [](ScrollControl*, const CountRef& n) { n.setvalue(n.getvalue() * 2); });
    record.BeforeCountReduce.subscribe(
        nullptr, "never", [&](ScrollControl*, const CountRef&) { log.push_back("reduce hook"); });
    std::int64_t reported = -1;
    record.AfterCountAdd.subscribe(nullptr, "log",
                                   [&](ScrollControl*, std::int64_t n) { reported = n; });
    record.ChangeCount(nullptr, 5, true);
    EXPECT_EQ(reported, 10);
    EXPECT_EQ(record.Count, 110);
    EXPECT_TRUE(log.empty());
}

TEST_F(UnitCombatTest, PopulationStopsAtZero) {
    std::int64_t reported = -1;
    record.AfterCountReduce.subscribe(nullptr, "log",
                                      [&](ScrollControl*, std::int64_t n) { reported = n; });
    // 100 - 150 would be negative, so the count is held at 0. The event still reports the 150
    // asked for, not the 100 units lost.
    record.ChangeCount(nullptr, 150, false);
    EXPECT_EQ(record.Count, 0);
    EXPECT_EQ(reported, 150);

    // A hook can turn a gain into a loss of 30, so the lower bound of 0 has to hold on the path of
    // a gain too.
    record.BeforeCountAdd.subscribe(nullptr, "negative",
                                    [](ScrollControl*, const CountRef& n) { n.setvalue(-30); });
    record.ChangeCount(nullptr, 5, true);
    EXPECT_EQ(record.Count, 0);
}

}  // namespace
}  // namespace slime
