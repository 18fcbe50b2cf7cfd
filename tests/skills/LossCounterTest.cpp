/*
 * Checks three skills that gather the population their card loses and turn the sum into something:
 * NiePan into a timed restore, NuHuo into lasting attack growth, Yuandu into a bonus on the attack
 * figure. Losses enter through ChangeCount or through onAttacked on a card whose loss formula is
 * replaced, so the sums can be followed by hand. Frames run by advance() drive the restore, and
 * reload() separates what is saved from what starts again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "skills/NiePan.h"
#include "skills/NuHuo.h"
#include "skills/Yuandu.h"

namespace slime {
namespace {

class LossCounterTest : public SkillFixture {
protected:
    NiePan niepan;
    NuHuo nuhuo;
    Yuandu yuandu;

    LossCounterTest() {
        niepan.Name = "涅槃";
        niepan.BaseID = "niepan";
        niepan.Des = "已损失{1}";
        niepan.time = 30;
        niepan.per = 0.5;
        nuhuo.BaseID = "nuhuo";
        yuandu.BaseID = "yuandu";
    }

    // A holder whose hits cost exactly their damage.
    ScrollControl& exactLossHolder(const unitskillBase& skill, std::int32_t atkType = 0) {
        ScrollControl& card = holder(skill, atkType);
        // Enough population to outlast the largest hit used here, 50000.
        card.runtimedata->Count = 100000;
        // Survival ability and DNA are ignored. The replacement sits on this card's record, so it
        // has to be set after the card is made.
        card.runtimedata->CalcReduce = [](std::int64_t dmg, std::int64_t, const DNAData&) {
            return dmg;
        };
        return card;
    }
};

TEST_F(LossCounterTest, NiePanRestoresItsShareOfTheLossesSinceTheLastTick) {
    ScrollControl& card = holder(niepan, 1);
    UnitDataRuntime& record = *card.runtimedata;
    record.Count = 100;
    record.ChangeCount(&card, 7, false);
    record.ChangeCount(&card, 4, false);
    EXPECT_EQ(niepan.getdes(card), "涅槃:\n已损失11");

    // Stops just short of the 30 s period; the further 0.2 s passes it with room for the rounding
    // of 0.1 s frames. The count goes 100 − 11 = 89, then 89 + 5 = 94.
    advance(29.9);
    EXPECT_EQ(record.Count, 89);
    advance(0.2);

    // 11 × 0.5 = 5.5, truncated.
    EXPECT_EQ(record.Count, 94);
    EXPECT_EQ(niepan.getdes(card), "涅槃:\n已损失0");
    // A second period with no new losses restores nothing: the tick emptied the counter, and the
    // restore is not itself counted.
    advance(30);
    EXPECT_EQ(record.Count, 94);
}

TEST_F(LossCounterTest, NiePanRestoresPastTheGainHooks) {
    ScrollControl& card = holder(niepan, 1);
    UnitDataRuntime& record = *card.runtimedata;
    record.Count = 100;
    int gains = 0;
    record.AfterCountAdd.subscribe(this, "probe", [&](ScrollControl*, std::int64_t) { ++gains; });
    record.ChangeCount(&card, 10, false);
    advance(30.1);
    // 100 − 10 + 5 = 95: the population did rise, yet AfterCountAdd was not raised.
    EXPECT_EQ(record.Count, 95);
    EXPECT_EQ(gains, 0);
}

TEST_F(LossCounterTest, NiePanLeavingStopsGatheringAndRestoring) {
    ScrollControl& card = holder(niepan, 1);
    UnitDataRuntime& record = *card.runtimedata;
    record.Count = 100;
    record.ChangeCount(&card, 10, false);
    niepan.onleave(card);
    record.ChangeCount(&card, 10, false);
    advance(30.1);
    // 100 − 10 − 10 = 80: the loss gathered before leaving is dropped too, not paid out at the
    // next tick.
    EXPECT_EQ(record.Count, 80);
    EXPECT_FALSE(record.longdic.contains("niepan"));
    EXPECT_FALSE(card.observedic.contains("niepan"));
}

TEST_F(LossCounterTest, NuHuoGrowsOnlyWhenTheLossesExceedAttackPerLevel) {
    ScrollControl& card = exactLossHolder(nuhuo);
    UnitDataRuntime& record = *card.runtimedata;
    record.attackAbility = 1000;
    // The threshold is 1000 ÷ 10 = 100. Losses of 60 + 40 only equal it, so nothing grows; one
    // more makes 101 and triggers the step, after which the counter restarts at 0.
    record.lv1 = 10;

    card.onAttacked(60, true);
    card.onAttacked(40, true);
    EXPECT_EQ(record.attackAbility, 1000);
    EXPECT_EQ(record.longdic.get("nuhuo"), 100);

    card.onAttacked(1, true);
    EXPECT_EQ(record.attackAbility, 1010);
    EXPECT_EQ(record.longdic.get("nuhuo"), 0);
}

TEST_F(LossCounterTest, NuHuoGrowsOneStepPerHitHoweverLargeTheLoss) {
    ScrollControl& card = exactLossHolder(nuhuo);
    card.runtimedata->attackAbility = 1000;
    card.onAttacked(50000, true);
    EXPECT_EQ(card.runtimedata->attackAbility, 1010);
}

TEST_F(LossCounterTest, NuHuoGrowthIsKeptAcrossAReloadButTheCounterStartsAgain) {
    ScrollControl& card = exactLossHolder(nuhuo);
    card.runtimedata->attackAbility = 1000;
    card.onAttacked(60, true);
    card.onAttacked(2000, true);
    // The id is the key for finding the card again, since the reload builds new cards.
    const std::string id = card.runtimedata->UnitBaseID;

    reload();

    const UnitDataRuntime& loaded = *BattleManager::battleunitsdic.get(id)->runtimedata;
    EXPECT_EQ(loaded.attackAbility, 1010);
    // The fallback −1 tells a counter that is present at 0 from a missing one.
    EXPECT_EQ(loaded.longdic.get("nuhuo", -1), 0);
}

TEST_F(LossCounterTest, YuanduAddsATenthOfTheLossesToTheAttackUntilTheNextLoad) {
    ScrollControl& card = exactLossHolder(yuandu, 1);
    card.runtimedata->attackAbility = 50;
    // Losses are summed before the division: 41 ÷ 10 gives 4, hence 54. Dividing each hit first
    // would give 2 + 1 and 53.
    card.onAttacked(25, false);
    card.onAttacked(16, false);

    // A lone slime: the hit shows the attack figure.
    card.runtimedata->Count = 1;
    card.NormalAttack();
    EXPECT_EQ(hits, (std::vector<BigInteger>{54}));

    const std::string id = card.runtimedata->UnitBaseID;
    reload();
    ScrollControl& loaded = *BattleManager::battleunitsdic.get(id);
    loaded.runtimedata->Count = 1;
    loaded.NormalAttack();
    EXPECT_EQ(hits, (std::vector<BigInteger>{50}));
}

TEST_F(LossCounterTest, YuanduLeavingGivesTheDefaultFormulaBack) {
    ScrollControl& card = exactLossHolder(yuandu, 1);
    card.runtimedata->attackAbility = 50;
    // Were the formula still in place, this loss alone would lift the attack from 50 to 150.
    card.onAttacked(1000, false);
    yuandu.onleave(card);
    card.onAttacked(1000, false);
    card.runtimedata->Count = 1;
    card.NormalAttack();
    EXPECT_EQ(hits, (std::vector<BigInteger>{50}));
    EXPECT_FALSE(card.runtimedata->longdic.contains("yuandu"));
}

}  // namespace
}  // namespace slime
