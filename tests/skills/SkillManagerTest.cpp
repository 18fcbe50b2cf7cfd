/*
 * Follows a skill from the manager's list to the offer a player gets. setUp() registers
 * usableskilllist by id in skilldic, setskillget() filters the same list for one card into
 * curskillget, and getskills() or getskill() draw from that pool. The registry, the offer and the
 * current manager are static, so create() has to come first and the fixture clears them at the
 * end. The last test loads the real game scene to check that the static pointers go with the
 * engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/MemoryPrefsStore.h"
#include "scenes/GameProcessState.h"
#include "scenes/GameScenes.h"
#include "state/DataManager.h"
#include "units/ScrollControl.h"
#include "units/SkillManager.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"
#include "units/skillget.h"
#include "units/unitskillBase.h"

namespace slime {
namespace {

using Skills = std::vector<const unitskillBase*>;

class NamedSkill : public unitskillBase {
public:
    explicit NamedSkill(std::string id) {
        // The id is copied here and moved only on the next line, because both fields need it.
        BaseID = id;
        Name = std::move(id);
    }
};

// Registry and offers on a manager that is not part of a running scene: the test calls its
// creation and set-up steps itself.
class SkillManagerTest : public testing::Test {
protected:
    SkillManagerTest() {
        for (const char* id : {"a", "b", "c", "d", "e", "f"}) {
            skills.push_back(std::make_unique<NamedSkill>(id));
        }
        // Makes this manager the current one and empties the registry and the offer, so it comes
        // before a test fills them.
        manager.create();
        card.runtimedata = &record;
        // The filter reads the species skills through the card's record, so the record is tied to
        // the species the tests change.
        record.unitbase = &species;
    }
    // Runs before the members are destroyed, while the card and the skills that the static offer
    // may point to still exist.
    ~SkillManagerTest() override { GameProcessState::reset(); }

    // Maps 'a' to index 0 and 'f' to 5; at() throws for other letters.
    NamedSkill& skill(char id) { return *skills.at(static_cast<std::size_t>(id - 'a')); }
    Skills all() {
        Skills list;
        for (const auto& s : skills) list.push_back(s.get());
        return list;
    }
    Skills offered() {
        SkillManager::setskillget(card);
        EXPECT_EQ(SkillManager::curskillget.unit, &card);
        return SkillManager::curskillget.usableskills;
    }

    std::vector<std::unique_ptr<NamedSkill>> skills;
    GameObject root{"root"};
    // The references are bound by the member initialisers, so root has to be declared above both
    // of them.
    SkillManager& manager = root.addComponent<SkillManager>();
    UnitDataStatic species;
    UnitDataRuntime record;
    ScrollControl& card = root.addChild("card").addComponent<ScrollControl>();
};

TEST_F(SkillManagerTest, TheRegistryFillKeepsTheFirstSkillOfAnId) {
    NamedSkill twin("b");
    // Four entries with three different ids: the twin comes after the real 'b' and must not
    // replace it.
    manager.usableskilllist = {&skill('a'), &skill('b'), &twin, &skill('c')};
    manager.setUp();
    ASSERT_EQ(SkillManager::skilldic.size(), 3U);
    EXPECT_EQ(SkillManager::skilldic.get("b"), &skill('b'));
    EXPECT_FALSE(SkillManager::registerSkill(twin));
}

TEST_F(SkillManagerTest, ANewManagerStartsFromAnEmptyRegistryAndOffer) {
    manager.usableskilllist = all();
    manager.setUp();
    SkillManager::setskillget(card);
    GameObject otherScene("other");
    SkillManager& next = otherScene.addComponent<SkillManager>();
    // Creating a second manager is enough to take over the static fields, even though the first
    // still exists.
    next.create();
    EXPECT_EQ(SkillManager::ins, &next);
    EXPECT_TRUE(SkillManager::skilldic.empty());
    EXPECT_EQ(SkillManager::curskillget.unit, nullptr);
    EXPECT_TRUE(SkillManager::curskillget.usableskills.empty());
}

TEST_F(SkillManagerTest, TheOfferPoolLeavesOutTheSpeciesSkillsAndWhatTheyExclude) {
    // setUp() is not called here, as the pool is filtered from this list and not from the
    // registry.
    manager.usableskilllist = all();
    struct Case {
        const char* what;
        const unitskillBase* skill1;
        const unitskillBase* skill2;
        Skills expected;
    };
    // With 'a' and 'b' as species skills the pool loses 'a' and 'b' themselves and then 'c' and
    // 'd', which leaves 'e' and 'f'. With 'a' and 'f' it loses 'e' too and only 'b' remains.
    skill('a').unusebaleskills = {&skill('c'), &skill('d')};
    skill('f').unusebaleskills = {&skill('e')};
    const std::vector<Case> cases = {
        {"no species skills", nullptr, nullptr, all()},
        {"skill1 with exclusions, skill2 without",
         &skill('a'),
         &skill('b'),
         {&skill('e'), &skill('f')}},
        {"only skill1", &skill('a'), nullptr, {&skill('b'), &skill('e'), &skill('f')}},
        {"both with exclusions", &skill('a'), &skill('f'), {&skill('b')}},
    };
    for (const Case& c : cases) {
        // Both fields are set in each round, null included, so no skill stays behind from the case
        // before.
        species.skill1 = c.skill1;
        species.skill2 = c.skill2;
        EXPECT_EQ(offered(), c.expected) << c.what;
    }
}

TEST_F(SkillManagerTest, TheCurrentExtraSkillAndItsOwnExclusionsStayOffered) {
    manager.usableskilllist = all();
    skill('c').unusebaleskills = {&skill('d')};
    record.ExtraSkillExist = true;
    record.ExtraSkill = &skill('c');
    // Only the species skills filter the pool. The held extra skill is up for replacement, so
    // neither 'c' nor the 'd' it excludes is left out.
    EXPECT_EQ(offered(), all());
}

TEST_F(SkillManagerTest, ThreeOffersFromAPoolOfThreeAreEachSkillOnceInChangingOrder) {
    skillget offer;
    offer.usableskills = {&skill('a'), &skill('b'), &skill('c')};
    std::set<Skills> orders;
    // Three skills have six orders. If these are equally likely, sixty draws that all come out
    // alike are practically impossible, so the check for more than one order does not fail by
    // chance.
    for (int draw = 0; draw < 60; ++draw) {
        const Skills drawn = offer.getskills(3);
        EXPECT_EQ(
            std::set<const unitskillBase*>(drawn.begin(), drawn.end()),
            std::set<const unitskillBase*>(offer.usableskills.begin(), offer.usableskills.end()));
        // The sets above would hide a repeated skill; together with the size they prove that each
        // one came once.
        EXPECT_EQ(drawn.size(), 3U);
        orders.insert(drawn);
    }
    EXPECT_GT(orders.size(), 1U);
    // Drawing works on a copy or on indices, since the pool keeps its contents and its order.
    EXPECT_EQ(offer.usableskills, (Skills{&skill('a'), &skill('b'), &skill('c')}));
}

TEST_F(SkillManagerTest, APoolSmallerThanTheOffersGivesAllItHasAndAnEmptyPoolNothing) {
    skillget offer;
    offer.usableskills = {&skill('a'), &skill('b')};
    const Skills drawn = offer.getskills(3);
    EXPECT_EQ(std::set<const unitskillBase*>(drawn.begin(), drawn.end()),
              (std::set<const unitskillBase*>{&skill('a'), &skill('b')}));
    EXPECT_EQ(drawn.size(), 2U);

    const skillget empty;
    EXPECT_TRUE(empty.getskills(3).empty());
    EXPECT_EQ(empty.getskill(), nullptr);
    // A count of zero or less gives an empty result even though the pool has skills.
    EXPECT_TRUE(offer.getskills(0).empty());
    EXPECT_TRUE(offer.getskills(-1).empty());
}

TEST_F(SkillManagerTest, OneOfferIsAnySkillOfThePoolWhichKeepsIt) {
    skillget offer;
    offer.usableskills = {&skill('a'), &skill('b')};
    std::set<const unitskillBase*> seen;
    // With two equally likely skills, the chance that sixty draws miss one of them is about 2 to
    // the power of -59.
    for (int draw = 0; draw < 60; ++draw) seen.insert(offer.getskill());
    EXPECT_EQ(seen, (std::set<const unitskillBase*>{&skill('a'), &skill('b')}));
    EXPECT_EQ(offer.usableskills.size(), 2U);
}

// Quitting ends the engine without unloading its scene: the managers must not stay reachable
// through their shared fields once their objects are freed.
TEST(SkillManagerLifetime, TheManagersOfAGameWhoseEngineEndedAreNoLongerReachable) {
    // The store stands outside the inner block so that it outlives the engine using it.
    MemoryPrefsStore store;
    PrefsStore::setCurrent(&store);
    {
        Engine engine;
        registerGameScenes(engine);
        engine.loadScene("Game");
        ASSERT_NE(SkillManager::ins, nullptr);
        ASSERT_NE(BattleManager::ins, nullptr);
    }
    // Checked before GameProcessState::reset(), which could otherwise clear the pointers itself
    // and hide that the engine's end had not.
    EXPECT_EQ(SkillManager::ins, nullptr);
    EXPECT_EQ(BattleManager::ins, nullptr);
    GameProcessState::reset();
    // The current store is a plain pointer to a local of this test and must not be left behind
    // when that goes.
    PrefsStore::setCurrent(nullptr);
}

}  // namespace
}  // namespace slime
