#include <gtest/gtest.h>

#include "SkillFixture.h"
#include "skills/ClickSkill.h"
#include "skills/Leiji.h"
#include "skills/Yantu.h"
#include "skills/Zirun.h"
#include "units/SkillManager.h"

namespace slime {
namespace {

// After a reborn nothing that a skill attached to a discarded card may act again: timers,
// boss-tap strikes, holder lists and the extra-skill offer all went with the card.
class RebornSkillTest : public SkillFixture {
protected:
    ClickSkill click;
    Leiji leiji;
    Yantu yantu;
    Zirun zirun;

    RebornSkillTest() {
        click.BaseID = "click";
        leiji.BaseID = "leiji";
        yantu.BaseID = "yantu";
        yantu.jg = 2;
        zirun.BaseID = "zirun";
    }
};

TEST_F(RebornSkillTest, NoSkillOfADiscardedCardActsAgain) {
    holder(click);
    holder(yantu, 0, &zirun);
    ScrollControl& ranged = holder(leiji);
    SkillManager::setskillget(ranged);
    ASSERT_FALSE(BattleManager::unitlists.empty());
    advance(0.5);
    hits.clear();

    DataManager::Reborn(0);
    advance(10);
    manager().onClickBoss();

    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(BattleManager::unitlists.empty());
    EXPECT_EQ(SkillManager::curskillget.unit, nullptr);
    // The first species' card gained nothing from the discarded Zirun holder.
    EXPECT_EQ(record(0).Count, 1);
}

TEST_F(RebornSkillTest, TheFirstSpeciesGetsItsSkillsBackOnceOnItsNewCard) {
    speciesList[0]->skill1 = &click;
    startBattle();
    manager().onClickBoss();
    ASSERT_EQ(hits.size(), 1u);
    hits.clear();

    DataManager::Reborn(0);
    boss().showhidedmg = [this](const BigInteger& dealt) { hits.push_back(dealt); };
    manager().onClickBoss();

    EXPECT_EQ(hits.size(), 1u);
}

}  // namespace
}  // namespace slime
