#include <gtest/gtest.h>

#include <cmath>

#include "battle/ObjectPool.h"
#include "battle/Pool.h"
#include "platform/text/NumberNotation.h"
#include "support/BattleSceneFixture.h"

namespace slime {
namespace {

class FloatingNumbers : public BattleSceneFixture {
protected:
    void SetUp() override {
        bossList[0]->maxLife = "1000000";
        start();
        BattleManager::pause = true;
    }

    // Every number made so far, the template's own copy left out.
    std::vector<FlowText*> numbers() const {
        std::vector<Component*> all;
        manager().gameObject().componentsInTree(all);
        boss().gameObject().componentsInTree(all);
        std::vector<FlowText*> found;
        for (Component* component : all) {
            if (auto* number = dynamic_cast<FlowText*>(component)) found.push_back(number);
        }
        return found;
    }

    void waitForTheRise() {
        for (int frame = 0; frame < 40; ++frame) engine.runFrame(1.0 / 60);
    }
};

TEST_F(FloatingNumbers, AHitShowsItsDamageRisingInsideTheBossArea) {
    boss().OnHurtFinal(42, false);
    const auto shown = numbers();
    ASSERT_EQ(shown.size(), 1u);
    FlowText& number = *shown[0];
    EXPECT_EQ(number.text->text(), "-42");
    EXPECT_EQ(number.gameObject().parent(), &boss().gameObject());
    EXPECT_TRUE(number.gameObject().activeInHierarchy());
    const Vec2 start = number.gameObject().localPosition;
    const Vec2 area = boss().sizerect->size;
    EXPECT_LE(std::abs(start.x), 0.4f * area.x);
    EXPECT_LE(std::abs(start.y), 0.4f * area.y);

    for (int frame = 0; frame < 15; ++frame) engine.runFrame(1.0 / 60);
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
    for (const auto& c : cases) {
        setNotation(c.notation);
        boss().OnHurtFinal(160000, false);
        EXPECT_EQ(numbers().back()->text->text(), c.shown) << notationName(c.notation);
        waitForTheRise();
    }
}

TEST_F(FloatingNumbers, TheFirstNumberIsMadeLaterOnesReuseIt) {
    boss().OnHurtFinal(1, false);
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

TEST_F(FloatingNumbers, ReturnedObjectsAreHandedOutOldestFirst) {
    FlowText& a = ObjectPool::GetObject<FlowText>();
    FlowText& b = ObjectPool::GetObject<FlowText>();
    ASSERT_NE(&a, &b);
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
    start();
    EXPECT_TRUE(Pool<FlowText>::instance.Objs.empty());
    BattleManager::pause = true;
    boss().OnHurtFinal(1, false);
    EXPECT_EQ(numbers().size(), 1u);
}

}  // namespace
}  // namespace slime
