/*
 * Lets a boss skill strike at a small battle and compares a written record of species, damage and
 * kind of hit. Some tests call the strike directly; others give it to a boss before the battle
 * starts and count the hits as simulated time passes. The cards only record, so the damage stays
 * the same from hit to hit and can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "skills/JQZH.h"
#include "skills/Leiji.h"
#include "support/BattleSceneFixture.h"

namespace slime {
namespace {

struct Hit {
    std::string species;
    std::int64_t damage;
    bool melee;
    // Comparing whole vectors of hits needs this operator; the stream operator below makes a
    // mismatch readable in the test output.
    bool operator==(const Hit&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Hit& hit) {
    return out << hit.species << " " << hit.damage << (hit.melee ? " melee" : " ranged");
}

// A battle of three melee species (s1, s3, s4) and one ranged one (s2) whose cards write down
// every hit they take. The cards never attack, so every hit comes from the boss's skills.
class JQZHTest : public BattleSceneFixture {
protected:
    JQZHTest() {
        addSpecies("s4", 0);
        strike.Name = "践踏";
        strike.BaseID = "jianta";
    }

    void startWith(const std::vector<std::string>& roster) {
        // The roster must be stored before start(), which builds the battle from it, and the cards
        // can be watched only once they exist.
        store.setString("BattleTeam", savedRoster(roster));
        start();
        BattleManager::pause = true;
        for (ScrollControl* card : manager().BattleUnits) watch(*card);
    }

    void watch(ScrollControl& card) {
        UnitDataRuntime& record = *card.runtimedata;
        // The id is copied into the callback, so recording a hit does not depend on reading it
        // from the record again.
        const std::string id = record.UnitBaseID;
        // Taking the loss computation over keeps the populations, and so the damage, unchanged.
        record.onBeforeAttacked.subscribe(
            this, "watch",
            [this, id](ScrollControl*, const UnitDataRuntime::CountRef& damage,
                       const UnitDataRuntime::CountRef&) {
                hits.push_back({id, damage.getvalue(), false});
            });
        // A hit is first written down as ranged, and this later event turns the newest entry into
        // a melee one. It relies on the before-attack event of the same hit having come first; on
        // an empty list back() would be undefined.
        record.onAfterNearAttackedevent.subscribe(
            this, "watch", [this](ScrollControl*, std::int64_t) { hits.back().melee = true; });
    }

    void run(double seconds) {
        // Time advances in frames of 0.1 seconds, so 9.9 seconds are 99 frames. The small addend
        // keeps a product that lands just under a whole number from losing a frame to truncation.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 1e-6); ++i) engine.runFrame(0.1);
    }

    JQZH strike;
    std::vector<Hit> hits;
};

TEST_F(JQZHTest, DamageIsTheAbilityTimesTheMultiplierInSinglePrecision) {
    startWith({"s1"});
    boss().bdr.attack = 1000;
    boss().bdr.magic = 40;
    // 1000 × 1.5 gives the hit of 1500 from attack; with ismagic set, 40 × 1.5 gives 60 from
    // magic.
    strike.beilv = 1.5F;
    strike.isnear = true;
    strike.skilldo(boss());
    strike.ismagic = true;
    strike.skilldo(boss());
    EXPECT_EQ(hits, (std::vector<Hit>{{"s1", 1500, true}, {"s1", 60, true}}));

    // Above 2^24 a float no longer holds every integer.
    strike.beilv = 1;
    // 16777217 is 2^24 + 1 and becomes 16777216 as a float. Below, 7 × 0.5 = 3.5 is cut to 3, not
    // rounded up.
    EXPECT_EQ(strike.damageOf(16777217), 16777216);
    strike.beilv = 0.5F;
    EXPECT_EQ(strike.damageOf(7), 3);
}

TEST_F(JQZHTest, WithoutGoalsEachMeleeSpeciesIsHitOnceInListOrderAsAMeleeHit) {
    startWith({"s1", "s2", "s3", "s4"});
    boss().bdr.attack = 10;
    strike.beilv = 2;
    strike.isnear = true;
    strike.skilldo(boss());
    EXPECT_EQ(hits, (std::vector<Hit>{{"s1", 20, true}, {"s3", 20, true}, {"s4", 20, true}}));
}

TEST_F(JQZHTest, GoalsOnASingleRangedSpeciesHitItThatManyTimesAsRangedHits) {
    startWith({"s1", "s2", "s3"});
    boss().bdr.attack = 10;
    strike.beilv = 1;
    // With s2 as the sole ranged species, all five goals fall on it, so the result does not depend
    // on how targets are picked.
    strike.goals = 5;
    strike.skilldo(boss());
    EXPECT_EQ(hits, std::vector<Hit>(5, Hit{"s2", 10, false}));
}

TEST_F(JQZHTest, AStrikeOnAnEmptyTargetListHitsNobody) {
    startWith({"s1", "s3"});
    // Both species are melee and the strike is aimed at ranged ones, so there is no target whether
    // goals are set or not.
    for (const std::int32_t goals : {0, 3}) {
        strike.goals = goals;
        strike.skilldo(boss());
    }
    EXPECT_TRUE(hits.empty());
}

TEST_F(JQZHTest, TheDescriptionFillsPeriodMultiplierAndGoalsWithoutTheName) {
    startWith({"s1"});
    strike.Des = "每{0}秒{1}倍{2}次";
    strike.needtime = 10;
    strike.beilv = 1.5F;
    strike.goals = 3;
    EXPECT_EQ(strike.getdes(boss()), "每10秒1.5倍3次");
}

TEST_F(JQZHTest, TheStrikeTimerTicksEveryPeriodFromTheBossSetUp) {
    strike.needtime = 10;
    strike.beilv = 1;
    strike.isnear = true;
    // The skill is put on the boss before the battle starts, because its period runs from the
    // boss's set-up.
    bossList[0]->skills = {&strike};
    startWith({"s1"});
    run(9.9);
    EXPECT_TRUE(hits.empty());
    run(0.1);
    EXPECT_EQ(hits.size(), 1U);
    // Counted from the start, the strikes fall at 10, 20 and 30 seconds.
    run(20);
    EXPECT_EQ(hits.size(), 3U);
}

TEST_F(JQZHTest, ANewBossOneSecondBeforeTheOldTimerWouldFireStartsItsOwnPeriod) {
    strike.needtime = 10;
    strike.beilv = 1;
    strike.isnear = true;
    bossList[0]->skills = {&strike};
    bossList[1]->skills = {&strike};
    startWith({"s1"});
    run(9);
    // A hit for the full life brings the next boss at 9 seconds. A surviving old timer would
    // strike one second into the following 9.9; the new one strikes after its own full 10.
    boss().OnHurtFinal(boss().bdr.life, false);
    ASSERT_EQ(boss().bdr.bossid, 1);
    run(9.9);
    EXPECT_TRUE(hits.empty());
    run(0.1);
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_EQ(hits[0].damage, boss().bdr.attack);
}

TEST_F(JQZHTest, TheTimerEndsWithTheBossObjectWhichTheBattleThenForgets) {
    strike.needtime = 1;
    strike.isnear = true;
    bossList[0]->skills = {&strike};
    startWith({"s1"});
    run(1);
    ASSERT_EQ(hits.size(), 1U);
    const std::string saved = store.getString("bossdata");
    boss().gameObject().destroy();
    // The battle drops its pointer at once, without a frame having to run.
    EXPECT_EQ(manager().boss, nullptr);
    // Past the five-second save, which must not reach the boss that went.
    run(5);
    EXPECT_EQ(hits.size(), 1U);
    EXPECT_EQ(store.getString("bossdata"), saved);
}

TEST_F(JQZHTest, ASpeciesTurnedRangedByLeijiIsReachedOnlyByStrikesOnTheRanged) {
    startWith({"s1", "s3"});
    Leiji leiji;
    leiji.BaseID = "leiji";
    // Taking on the skill turns s1 ranged, so the melee strike passes over it and the ranged one
    // finds it as its single target.
    leiji.onAddTo(card(0));
    boss().bdr.attack = 10;
    strike.beilv = 1;
    strike.isnear = true;
    strike.skilldo(boss());
    EXPECT_EQ(hits, (std::vector<Hit>{{"s3", 10, true}}));

    hits.clear();
    strike.isnear = false;
    strike.skilldo(boss());
    EXPECT_EQ(hits, (std::vector<Hit>{{"s1", 10, false}}));
}

}  // namespace
}  // namespace slime
