#include <gtest/gtest.h>

#include <string>

#include "platform/text/NumberNotation.h"
#include "support/BattleSceneFixture.h"

namespace slime {
namespace {

class BossFeedback : public BattleSceneFixture {
protected:
    void SetUp() override {
        bossList[0]->maxLife = "1000";
        start();
        BattleManager::pause = true;
    }

    float barShare() const {
        const GameObject& bar = boss().lifeBar->gameObject();
        return static_cast<Vec2>(bar.size).x / static_cast<Vec2>(bar.parent()->size).x;
    }
    const Label& killGold() const { return *boss().killGold; }
};

TEST_F(BossFeedback, TheLifeBarIsAsWideAsTheShareOfLifeLeft) {
    const struct {
        const char* name;
        int hit;
        float share;
    } cases[] = {
        {"Fresh", 0, 1.0F},
        {"AQuarterOff", 250, 0.75F},
        {"MostlyGone", 700, 0.05F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.hit > 0) boss().OnHurtFinal(c.hit, false);
        EXPECT_FLOAT_EQ(barShare(), c.share);
        // Left-aligned: the bar's left edge stays at its track's.
        EXPECT_FLOAT_EQ(boss().lifeBar->gameObject().worldRect().x,
                        boss().lifeBar->gameObject().parent()->worldRect().x);
    }
}

TEST_F(BossFeedback, TheNextBossStartsWithAFullBar) {
    boss().OnHurtFinal(1000, false);
    ASSERT_EQ(boss().bdr.dataStatic, bossList[1].get());
    EXPECT_FLOAT_EQ(barShare(), 1.0F);
}

TEST_F(BossFeedback, AKillShowsTheGoldPaidRisingFromTheBossInThePlayersNotation) {
    const struct {
        Notation notation;
        std::int64_t gold;
        const char* shown;
    } cases[] = {
        {Notation::full, 16980, "+16,980金币"},
        {Notation::chinese, 169800, "+16.98万金币"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(notationName(c.notation));
        setNotation(c.notation);
        boss().bdr.dataStatic = bossList[0].get();
        bossList[0]->coindrop = c.gold;
        boss().bdr.life = 1;
        EXPECT_FALSE(killGold().gameObject().activeInHierarchy());
        boss().OnHurtFinal(1, false);
        ASSERT_TRUE(killGold().gameObject().activeInHierarchy());
        EXPECT_EQ(killGold().text(), c.shown);
        const float startY = killGold().gameObject().worldRect().y;
        engine.runFrame(0.5);
        EXPECT_LT(killGold().gameObject().worldRect().y, startY) << "it does not rise";
        engine.runFrame(1);
        EXPECT_FALSE(killGold().gameObject().activeInHierarchy());
    }
    setNotation(Notation::full);
}

}  // namespace
}  // namespace slime
