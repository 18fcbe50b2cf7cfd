/*
 * Checks what the player sees when the boss is hit: the width of its life bar, the damage number
 * and the gold text of a kill. Hits come straight from OnHurtFinal with the battle paused, and
 * engine.runFrame then moves the animations on by a chosen time. Since a kill brings the next
 * boss, the looped tests point the boss back at the first definition before a case.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "battle/FlowText.h"
#include "platform/text/NumberNotation.h"
#include "support/BattleSceneFixture.h"

namespace slime {
namespace {

// The damage number on the boss (the one a single hit shows).
GameObject& risingNumber(const BossObject& boss) {
    // Searches the whole tree below the boss and skips numbers that are hidden. With several
    // showing, the first one found is returned, so a test should have just one in the air.
    std::vector<Component*> all;
    boss.gameObject().componentsInTree(all);
    for (Component* component : all) {
        auto* number = dynamic_cast<FlowText*>(component);
        if (number != nullptr && number->gameObject().activeInHierarchy()) {
            return number->gameObject();
        }
    }
    // The function returns a reference and has no empty value to give back.
    throw std::logic_error("no damage number shows");
}

class BossFeedback : public BattleSceneFixture {
protected:
    void SetUp() override {
        // With 1000 life the hits below leave plain shares and do not kill by accident.
        bossList[0]->maxLife = "1000";
        start();
        BattleManager::pause = true;
    }

    // The bar's width divided by its parent's, the track: 1 is full.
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
        // Hits add up over the cases: after 250 and then 700, 50 of 1000 is left, which is 0.05.
        if (c.hit > 0) boss().OnHurtFinal(c.hit, false);
        EXPECT_FLOAT_EQ(barShare(), c.share);
        // Left-aligned: the bar's left edge stays at its track's.
        EXPECT_FLOAT_EQ(boss().lifeBar->gameObject().worldRect().x,
                        boss().lifeBar->gameObject().parent()->worldRect().x);
    }
}

TEST_F(BossFeedback, TheNextBossStartsWithAFullBar) {
    boss().OnHurtFinal(1000, false);
    // Proves that the boss changed; otherwise the full bar could not be told from one that never
    // moved.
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
    // 万 is ten thousand, so 169800 reads 16.98万. Life is set to 1 so that a hit of 1 kills, and
    // the text must be hidden before the hit, or its showing afterwards would prove nothing.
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
        // Screen y grows downwards, so rising means a smaller y.
        EXPECT_LT(killGold().gameObject().worldRect().y, startY) << "it does not rise";
        // Brings the time since the kill to 1.5 s, past the 1.2 s this text takes to rise.
        engine.runFrame(1);
        EXPECT_FALSE(killGold().gameObject().activeInHierarchy());
    }
    // The notation is a global setting; put back so that later tests read full numbers.
    setNotation(Notation::full);
}

TEST_F(BossFeedback, TheRisingTextsFadeAsTheyRiseAndAreGoneWhenTheyLand) {
    const struct {
        const char* name;
        double seconds;
        // Causes the text to appear and returns its node, so one loop can follow both kinds.
        GameObject& (*rising)(BossObject&);
    } cases[] = {
        {"DamageNumber", FlowText::riseSeconds,
         [](BossObject& hit) -> GameObject& {
             hit.OnHurtFinal(1, false);
             return risingNumber(hit);
         }},
        {"KillGold", 1.2,
         [](BossObject& hit) -> GameObject& {
             hit.bdr.life = 1;
             hit.OnHurtFinal(1, false);
             return hit.killGold->gameObject();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boss().bdr.dataStatic = bossList[0].get();
        GameObject& text = c.rising(boss());
        EXPECT_EQ(text.opacity, 1.0F);
        float before = 1;
        for (const double share : {0.25, 0.5, 0.75}) {
            // Each step is a quarter of the rise, and the opacity follows 1 - share²: 0.9375, then
            // 0.75, then 0.4375.
            engine.runFrame(c.seconds * 0.25);
            // Eased in: a quarter of the way it still shows most of itself.
            EXPECT_NEAR(text.opacity, 1 - share * share, 0.01) << share;
            EXPECT_LT(text.opacity, before);
            before = text.opacity;
        }
        // Slightly more than the last quarter, 1.05 of the rise in all, so that rounding cannot
        // leave the text just short of its end.
        engine.runFrame(c.seconds * 0.3);
        EXPECT_FALSE(text.activeInHierarchy());
        EXPECT_EQ(text.opacity, 0.0F);
    }
}

}  // namespace
}  // namespace slime
