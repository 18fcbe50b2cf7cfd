/*
 * Follows the damage numbers through their life: a hit takes a FlowText from the pool or makes
 * one, the number rises over the boss, and then it goes back under the manager to wait for reuse.
 * The fixture starts a battle against a boss with a million life and pauses it, so the damage on
 * screen comes from the tests' own calls to OnHurtFinal(). Time passes only when a test runs
 * engine frames. The pool is static and outlives a scene, which the last test depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/ObjectPool.h"
#include "battle/Pool.h"
#include "platform/text/NumberNotation.h"
#include "support/BattleSceneFixture.h"

namespace slime {
namespace {

class FloatingNumbers : public BattleSceneFixture {
protected:
    void SetUp() override {
        // Has to be set before start(), which brings the first boss in with this life. The hits of
        // most tests here must add up to less than a million, or the boss would change midway.
        bossList[0]->maxLife = "1000000";
        start();
        BattleManager::pause = true;
    }

    // Every number made so far, the template's own copy left out.
    std::vector<FlowText*> numbers() const {
        // A number hangs under the boss while it rises and under the manager while idle, so both
        // trees are searched. Tests take the last entry as the newest number, which makes the
        // order of the result matter.
        std::vector<Component*> all;
        manager().gameObject().componentsInTree(all);
        boss().gameObject().componentsInTree(all);
        std::vector<FlowText*> found;
        for (Component* component : all) {
            if (auto* number = dynamic_cast<FlowText*>(component)) found.push_back(number);
        }
        return found;
    }

    // The numbers on screen.
    std::vector<FlowText*> showing() const {
        std::vector<FlowText*> found;
        for (FlowText* number : numbers()) {
            if (number->gameObject().activeInHierarchy()) found.push_back(number);
        }
        return found;
    }

    // What a number's text says, its sign and digit grouping left out.
    static BigInteger amountOf(const FlowText& number) {
        // Fits the full notation only: "-160,000" gives 160000, but "-1.600e5" would give 16005.
        std::string digits = number.text->text();
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        return BigInteger::parse(digits).value();
    }

    static bool within(const Rect& inner, const Rect& outer) {
        // Touching edges count as inside.
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    }

    void waitForTheRise() {
        // 40 frames of 1/60 s are about 0.67 s, long enough for a number to finish its rise and
        // return to the pool.
        for (int frame = 0; frame < 40; ++frame) engine.runFrame(1.0 / 60);
    }
};

TEST_F(FloatingNumbers, AHitShowsItsDamageRisingInsideTheBossArea) {
    boss().OnHurtFinal(42, false);
    const auto shown = numbers();
    ASSERT_EQ(shown.size(), 1u);
    FlowText& number = *shown[0];
    EXPECT_EQ(number.text->text(), "-42");
    EXPECT_EQ(number.gameObject().parent(), boss().numberLayer);
    EXPECT_TRUE(number.gameObject().activeInHierarchy());
    // Copied by value, because the number's position changes with each frame of the rise.
    const Vec2 start = number.gameObject().localPosition;
    const Vec2 area = boss().sizerect->size;
    EXPECT_LE(std::abs(start.x), 0.4f * area.x);
    EXPECT_LE(std::abs(start.y), 0.4f * area.y);

    for (int frame = 0; frame < 15; ++frame) engine.runFrame(1.0 / 60);
    // The y axis points down, so rising makes y smaller; the full rise is 50.
    EXPECT_LT(number.gameObject().localPosition.y(), start.y);
    waitForTheRise();
    EXPECT_FLOAT_EQ(number.gameObject().localPosition.y(), start.y - 50);
    EXPECT_FALSE(number.gameObject().active);
    EXPECT_EQ(number.gameObject().parent(), &manager().gameObject());
}

TEST_F(FloatingNumbers, AHitReadsInThePlayersNotation) {
    const struct {
        Notation notation;
        const char* shown;
    } cases[] = {
        {Notation::full, "-160,000"},
        {Notation::scientific, "-1.600e5"},
        {Notation::chinese, "-16.00万"},
        {Notation::letters, "-160.0K"},
    };
    // Waiting after each hit returns the number to the pool, so the next notation reuses it and
    // back() is the one just shown. The four hits take 640,000 in all, which leaves the first boss
    // alive.
    for (const auto& c : cases) {
        setNotation(c.notation);
        boss().OnHurtFinal(160000, false);
        EXPECT_EQ(numbers().back()->text->text(), c.shown) << notationName(c.notation);
        waitForTheRise();
    }
}

TEST_F(FloatingNumbers, TheFirstNumberIsMadeLaterOnesReuseIt) {
    boss().OnHurtFinal(1, false);
    // The pointer stays good across the rise because the number is moved back to the manager, not
    // destroyed.
    FlowText* first = numbers().at(0);
    waitForTheRise();
    boss().OnHurtFinal(2, false);
    ASSERT_EQ(numbers().size(), 1u);
    EXPECT_EQ(numbers()[0], first);
    EXPECT_EQ(first->text->text(), "-2");
    EXPECT_TRUE(first->gameObject().active);

    // Two at once need two.
    boss().OnHurtFinal(3, false);
    EXPECT_EQ(numbers().size(), 2u);
}

TEST_F(FloatingNumbers, QuickHitsShowAFewNumbersThatAddUpToTheDamage) {
    BigInteger dealt;
    // The hits are 1,000, 2,000 and so on up to 20,000, in all 210,000, one frame apart. That is a
    // third of a second, too short for a number to vanish and take its share out of the sum. At
    // most five numbers show, so the later hits have to join one already there.
    for (int i = 1; i <= 20; ++i) {
        dealt += boss().OnHurtFinal(i * 1000, false);
        engine.runFrame(1.0 / 60);
    }
    const auto shown = showing();
    EXPECT_EQ(shown.size(), 5u);
    BigInteger sum;
    for (const FlowText* number : shown) sum += amountOf(*number);
    EXPECT_EQ(sum, dealt);

    // A hit on the newest, which has been rising, adds to it and starts its rise again.
    FlowText& newest = *shown.back();
    const BigInteger before = amountOf(newest);
    const float start = newest.start().y;
    for (int frame = 0; frame < 10; ++frame) engine.runFrame(1.0 / 60);
    // The number must have left its start first; otherwise finding it there after the next hit
    // would prove nothing.
    ASSERT_LT(newest.gameObject().localPosition.y(), start);
    boss().OnHurtFinal(7, false);
    EXPECT_EQ(amountOf(newest), before + 7);
    EXPECT_FLOAT_EQ(newest.gameObject().localPosition.y(), start);
    EXPECT_EQ(showing().size(), 5u);
}

TEST_F(FloatingNumbers, EveryNumberStaysInsideTheBossAreaAsItRises) {
    const Rect area = boss().sizerect->worldRect();
    // The remainder i % 12 adds zero to eleven more nines, so the hits run from 9 to
    // 999,999,999,999.
    for (int i = 0; i < 40; ++i) {
        // Wide texts too: a box the text fills.
        boss().OnHurtFinal(BigInteger::parse("9" + std::string(i % 12, '9')).value(), false);
        for (FlowText* number : showing()) {
            // A copy of the rectangle is moved up by the full rise, which tests the end position
            // without running frames or moving the number itself.
            Rect box = number->text->gameObject().worldRect();
            EXPECT_TRUE(within(box, area)) << number->text->text();
            box.y -= FlowText::rise;
            EXPECT_TRUE(within(box, area)) << number->text->text() << " at the top of its rise";
        }
        // After each fifth hit the numbers are let go, so the following hits get numbers of their
        // own instead of adding to the ones on screen.
        if (i % 5 == 4) waitForTheRise();
    }
}

// The killing blow shows on the killed boss's picture, which gives way to the next boss; hits
// on the next boss never add to it.
TEST_F(FloatingNumbers, TheKillingBlowStaysOnTheKilledBoss) {
    // Four hits leave 600,000 of the million, so the blow of 900,000 shows only the 600,000 that
    // was left.
    for (int i = 0; i < 4; ++i) boss().OnHurtFinal(100000, false);
    boss().OnHurtFinal(900000, false);
    ASSERT_EQ(boss().bdr.dataStatic, bossList[1].get());
    FlowText& killing = *showing().back();
    EXPECT_EQ(killing.text->text(), "-600,000");

    const Image* fallen = nullptr;
    // The boss's own picture already shows the next boss, so the fallen one is looked for among
    // the active children by its sprite.
    for (const auto& child : boss().gameObject().children()) {
        const Image* picture = child->getComponent<Image>();
        if (picture != nullptr && child->activeInHierarchy() &&
            picture->sprite == bossList[0]->sprite)
            fallen = picture;
    }
    ASSERT_NE(fallen, nullptr) << "no picture of the killed boss under its killing blow";
    EXPECT_TRUE(within(killing.text->gameObject().worldRect(), fallen->gameObject().worldRect()));
    EXPECT_EQ(boss().mysprite->sprite, bossList[1]->sprite);

    boss().OnHurtFinal(1, false);
    EXPECT_EQ(killing.text->text(), "-600,000");
    EXPECT_TRUE(killing.gameObject().activeInHierarchy());
    EXPECT_EQ(showing().back()->text->text(), "-1");
    EXPECT_EQ(showing().size(), 5u);

    // The killed boss's picture is gone once the number has risen; the next boss stays.
    waitForTheRise();
    // Reads the picture through the pointer found earlier, so it must be hidden after the rise and
    // not destroyed.
    EXPECT_FALSE(fallen->gameObject().activeInHierarchy());
    EXPECT_EQ(boss().mysprite->sprite, bossList[1]->sprite);
}

TEST_F(FloatingNumbers, ReturnedObjectsAreHandedOutOldestFirst) {
    FlowText& a = ObjectPool::GetObject<FlowText>();
    FlowText& b = ObjectPool::GetObject<FlowText>();
    ASSERT_NE(&a, &b);
    // Number a goes back first and must come out first: the pool works as a queue, where a stack
    // would hand out b.
    a.setDisable();
    b.setDisable();
    EXPECT_EQ(&ObjectPool::GetObject<FlowText>(), &a);
    EXPECT_EQ(&ObjectPool::GetObject<FlowText>(), &b);
    EXPECT_TRUE(Pool<FlowText>::instance.Objs.empty());
}

TEST_F(FloatingNumbers, HiddenNumbersTakeNothingFromThePool) {
    boss().OnHurtFinal(1, false);
    waitForTheRise();
    boss().sethide(true);
    boss().OnHurtFinal(2, false);
    boss().OnHurtFinal(3, false);
    // The one idle number is still in the pool after two hidden hits. The next visible hit takes
    // it out, which leaves the pool empty.
    EXPECT_EQ(Pool<FlowText>::instance.Objs.size(), 1u);
    EXPECT_EQ(numbers().size(), 1u);

    boss().sethide(false);
    boss().OnHurtFinal(4, false);
    EXPECT_TRUE(Pool<FlowText>::instance.Objs.empty());
}

TEST_F(FloatingNumbers, ANewSceneForgetsTheIdleNumbersOfTheOldOne) {
    boss().OnHurtFinal(1, false);
    waitForTheRise();
    ASSERT_EQ(Pool<FlowText>::instance.Objs.size(), 1u);
    // The idle number belongs to the scene that this start replaces. If the static pool kept it,
    // the next hit would be handed an object of the old scene.
    start();
    EXPECT_TRUE(Pool<FlowText>::instance.Objs.empty());
    BattleManager::pause = true;
    boss().OnHurtFinal(1, false);
    EXPECT_EQ(numbers().size(), 1u);
}

}  // namespace
}  // namespace slime
