/*
 * Checks the helpers that unitskillBase lends to concrete skills: description texts, event
 * subscriptions, card timers and the lists of holders. Timers and holder lists are filed under the
 * skill's BaseID, in the card's observedic and in the static BattleManager::unitlists. The cards
 * hang in the tree of a real engine, so timers advance only when a test runs frames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "scenes/GameProcessState.h"
#include "state/DataManager.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/unitskillBase.h"

namespace slime {
namespace {

// A skill that uses the shared helpers the way the slime skills do, and shows them.
class HelperSkill : public unitskillBase {
public:
    HelperSkill(std::string id, std::string des) {
        // Name is built before the id is moved into BaseID; the other way round it would read a
        // moved-from string.
        Name = "技能" + id;
        BaseID = std::move(id);
        Des = std::move(des);
    }

    using unitskillBase::addHolder;
    using unitskillBase::endTimer;
    using unitskillBase::namedDes;
    using unitskillBase::removeHolder;
    using unitskillBase::startTimer;
    using unitskillBase::subscribe;
    using unitskillBase::unsubscribe;
};

class SkillBaseTest : public testing::Test {
protected:
    // The holder lists are static and would carry entries from one test into the next without
    // these resets.
    SkillBaseTest() { GameProcessState::reset(); }
    ~SkillBaseTest() override { GameProcessState::reset(); }

    // A card of the engine's live tree, bound to a record of its own.
    ScrollControl& newCard(const std::string& name) {
        ScrollControl& card = engine.persistentRoot().addChild(name).addComponent<ScrollControl>();
        // Each record is allocated on its own, so the pointer given to a card stays valid when the
        // vector grows.
        card.runtimedata = records.emplace_back(std::make_unique<UnitDataRuntime>()).get();
        return card;
    }

    void run(double seconds) {
        // Only whole frames are run: 0.95 s gives 9 frames. The small addition keeps a product
        // that lands just below a whole number from losing a frame.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 1e-6); ++i) engine.runFrame(0.1);
    }

    Engine engine;
    std::vector<std::unique_ptr<UnitDataRuntime>> records;
    // The values start at {1} because {0} is reserved for the skill's name.
    HelperSkill skill{"helper", "每{1}秒{2:0.##}%"};
};

TEST_F(SkillBaseTest, TheDefaultDescriptionIsTheNameAColonALineBreakAndTheRawText) {
    const unitskillBase& plain = skill;
    EXPECT_EQ(plain.getdes(newCard("a")), "技能helper:\n每{1}秒{2:0.##}%");
}

TEST_F(SkillBaseTest, ANamedDescriptionFillsTheNameFirstAndTheValuesAfter) {
    // The format 0.## drops empty decimals, so 30.0 reads as 30.
    EXPECT_EQ(skill.namedDes(5.0F, 0.3 * 100), "技能helper:\n每5秒30%");
    HelperSkill repeated("leiji", "{0}的种群{0}");
    EXPECT_EQ(repeated.namedDes(), "技能leiji:\n技能leiji的种群技能leiji");
}

TEST_F(SkillBaseTest, LeavingOneCardKeepsTheOtherCardsAndTheOtherSkillsSubscriptions) {
    ScrollControl& first = newCard("first");
    ScrollControl& second = newCard("second");
    HelperSkill other("other", "");
    std::vector<std::string> calls;
    for (ScrollControl* card : {&first, &second}) {
        // The handler keeps its own copy of the name, since this local is gone by the time the
        // event is raised.
        const std::string name = card->gameObject().name();
        skill.subscribe(card->runtimedata->AfterCountReduce, "onhit",
                        [&calls, name](ScrollControl*, std::int64_t) { calls.push_back(name); });
    }
    // Uses the same event and the same key as the first skill, so removal has to tell the two
    // apart by their owner.
    other.subscribe(first.runtimedata->AfterCountReduce, "onhit",
                    [&calls](ScrollControl*, std::int64_t) { calls.push_back("other"); });

    skill.unsubscribe(first.runtimedata->AfterCountReduce, "onhit");
    first.runtimedata->AfterCountReduce.raise(&first, 1);
    second.runtimedata->AfterCountReduce.raise(&second, 1);
    // The first card's event now reaches only the other skill, and the second card's event still
    // reaches the first skill.
    EXPECT_EQ(calls, (std::vector<std::string>{"other", "second"}));
}

TEST_F(SkillBaseTest, ACardTimerTicksEveryPeriodRefusesASecondAndEndsWhenTheSkillLeaves) {
    ScrollControl& card = newCard("card");
    int ticks = 0;
    int seconds = 0;
    ASSERT_TRUE(skill.startTimer(card, 1, [&](ScrollControl& by) {
        EXPECT_EQ(&by, &card);
        ++ticks;
    }));
    // A skill has one timer per card. The refused call leaves the running timer with its period
    // and its action, which is why seconds stays 0.
    EXPECT_FALSE(skill.startTimer(card, 0.5, [&](ScrollControl&) { ++seconds; }));
    run(0.95);
    EXPECT_EQ(ticks, 0);
    // The 21 frames follow the 9 before, which makes 3.0 s in all and ticks at 1, 2 and 3 s.
    run(2.1);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(seconds, 0);

    skill.endTimer(card);
    EXPECT_FALSE(card.observedic.contains("helper"));
    run(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(SkillBaseTest, ACardTimerEndsWithItsCardAndLeavesOtherCardsTimersRunning) {
    ScrollControl& doomed = newCard("doomed");
    ScrollControl& kept = newCard("kept");
    int doomedTicks = 0;
    int keptTicks = 0;
    skill.startTimer(doomed, 1, [&](ScrollControl&) { ++doomedTicks; });
    skill.startTimer(kept, 1, [&](ScrollControl&) { ++keptTicks; });
    run(1.5);
    doomed.gameObject().destroy();
    run(3);
    // Both timers ticked once in the first 1.5 s. The kept one goes on to 4.5 s and ticks at 2, 3
    // and 4 s as well.
    EXPECT_EQ(doomedTicks, 1);
    EXPECT_EQ(keptTicks, 4);
}

TEST_F(SkillBaseTest, HoldersAreListedInOrderOfAttachmentAndTheListGoesWithTheLast) {
    ScrollControl& first = newCard("first");
    ScrollControl& second = newCard("second");
    skill.addHolder(first);
    skill.addHolder(second);
    EXPECT_EQ(BattleManager::unitlists.get("helper"),
              (std::vector<ScrollControl*>{&first, &second}));
    skill.removeHolder(first);
    EXPECT_EQ(BattleManager::unitlists.get("helper"), (std::vector<ScrollControl*>{&second}));
    skill.removeHolder(second);
    // The entry itself is removed, not left as an empty list, so contains() tells whether a card
    // holds the skill.
    EXPECT_FALSE(BattleManager::unitlists.contains("helper"));
}

}  // namespace
}  // namespace slime
