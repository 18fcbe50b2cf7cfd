/*
 * Puts two skills on cards of the battle scene and checks how they act on list membership, attack
 * type and the boss. Leiji files its card as ranged while attached and makes its attacks deal 0.3
 * of the usual damage; a hit on a Fanzhen holder makes the Leiji holders attack. Skills get onto a
 * card either by a direct onAddTo or through a species built by holder(). Results are read from
 * the manager's near and far lists, the card's runtimedata and the fixture's hits, which the boss
 * fills in the order the strikes arrive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "skills/Fanzhen.h"
#include "skills/Leiji.h"

namespace slime {
namespace {

class LightningTest : public SkillFixture {
protected:
    Leiji leiji;
    Fanzhen fanzhen;

    LightningTest() {
        leiji.BaseID = "leiji";
        fanzhen.BaseID = "fanzhen";
    }

    bool listed(const std::vector<ScrollControl*>& list, const ScrollControl& card) const {
        return std::find(list.begin(), list.end(), &card) != list.end();
    }

    // Works on bytes: it skips the label and two more bytes, then takes the length of "近战". "远程"
    // has the same length in UTF-8, so one cut serves both values. The label must occur in the
    // text.
    std::string shownType(ScrollControl& card) const {
        card.refreshUI();
        const std::string text = card.InfoText->plainText();
        const std::size_t label = text.find("攻击类型");
        return text.substr(label + std::string("攻击类型").size() + 2, std::string("近战").size());
    }
};

TEST_F(LightningTest, MeleeCardGainingLeijiMovesToTheFarListAndBackWhenItLeaves) {
    ScrollControl& card = plainCard(0);
    ASSERT_TRUE(listed(manager().NearUnits, card));
    ASSERT_EQ(shownType(card), "近战");

    leiji.onAddTo(card);
    EXPECT_FALSE(listed(manager().NearUnits, card));
    EXPECT_TRUE(listed(manager().FarUnits, card));
    EXPECT_EQ(card.runtimedata->attackType, 1);
    EXPECT_EQ(shownType(card), "远程");

    leiji.onleave(card);
    EXPECT_TRUE(listed(manager().NearUnits, card));
    EXPECT_FALSE(listed(manager().FarUnits, card));
    EXPECT_EQ(card.runtimedata->attackType, 0);
    EXPECT_EQ(shownType(card), "近战");
}

// The card is ranged before the skill comes, so leaving has to end at 1 and not at a fixed melee
// value.
TEST_F(LightningTest, RangedSpeciesStaysInTheFarListEitherWay) {
    ScrollControl& card = plainCard(1);
    leiji.onAddTo(card);
    leiji.onleave(card);
    EXPECT_TRUE(listed(manager().FarUnits, card));
    EXPECT_FALSE(listed(manager().NearUnits, card));
    EXPECT_EQ(card.runtimedata->attackType, 1);
}

TEST_F(LightningTest, SpeciesSkillLeijiFilesTheLoadedCardAsRangedAndListsItAsHolder) {
    ScrollControl& card = holder(leiji, 0);
    EXPECT_TRUE(listed(manager().FarUnits, card));
    EXPECT_FALSE(listed(manager().NearUnits, card));
    EXPECT_EQ(BattleManager::unitlists.get("leiji"), (std::vector<ScrollControl*>{&card}));
}

TEST_F(LightningTest, HolderStrikesForThirtyPercentAndIsNeverCounterAttacked) {
    ScrollControl& card = holder(leiji, 0);
    // The species is melee (0), so its own type does not account for the missing counter-attack.
    card.runtimedata->attackAbility = 1001;
    const int& counters = counterAttacksOn(card);

    card.NormalAttack();

    // 1001 × 1 × 0.3 = 300.3, truncated.
    EXPECT_EQ(hits, (std::vector<BigInteger>{300}));
    EXPECT_EQ(counters, 0);
}

TEST_F(LightningTest, HitOnFanzhenHolderMakesEveryLightningHolderAttackBeforeItsLossLands) {
    ScrollControl& target = holder(fanzhen, 0);
    target.runtimedata->Count = 1000;
    ScrollControl& first = holder(leiji, 1);
    ScrollControl& second = holder(leiji, 0);
    first.runtimedata->attackAbility = 10;
    second.runtimedata->attackAbility = 20;
    std::vector<std::int64_t> targetCountSeen;
    for (ScrollControl* striker : {&first, &second}) {
        // The probe runs at the start of each strike and notes how many slimes the target still
        // has.
        striker->runtimedata->BeforAttack.subscribe(this, "probe", [&](ScrollControl*) {
            targetCountSeen.push_back(target.runtimedata->Count);
        });
    }

    target.onAttacked(50, true);

    // 10 × 0.3 = 3 and 20 × 0.3 = 6, in the order the strikers were attached; one is ranged by
    // species, the other melee.
    EXPECT_EQ(hits, (std::vector<BigInteger>{3, 6}));
    EXPECT_EQ(targetCountSeen, (std::vector<std::int64_t>{1000, 1000}));
    EXPECT_LT(target.runtimedata->Count, 1000);
}

TEST_F(LightningTest, WithoutLightningHoldersAHitOnFanzhenHolderDoesNothingMore) {
    ScrollControl& target = holder(fanzhen, 0);
    ScrollControl& former = holder(leiji, 1);
    // The card did hold the skill, so an empty hits list shows that leaving takes it out of the
    // strikes.
    leiji.onleave(former);

    target.onAttacked(50, true);

    EXPECT_TRUE(hits.empty());
}

TEST_F(LightningTest, FanzhenLeavingEndsTheStrikesOfItsCardOnly) {
    ScrollControl& leaving = holder(fanzhen, 0);
    ScrollControl& staying = holder(fanzhen, 0);
    // A single striker, so one triggering hit gives exactly one entry in hits.
    holder(leiji, 1);

    fanzhen.onleave(leaving);
    leaving.onAttacked(50, true);
    EXPECT_TRUE(hits.empty());
    staying.onAttacked(50, true);
    EXPECT_EQ(hits.size(), 1u);
}

}  // namespace
}  // namespace slime
