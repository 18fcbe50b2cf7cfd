/*
 * Follows the boss from one kill to the next: how its numbers grow with reincarnations, how its
 * record survives JSON, how its skill entries and timers change hands, and what comes after the
 * last definition. The scaling and JSON tests need no scene and work on BossDataRuntime alone. The
 * others fill bossList first, then call start(), pause the battle and kill with hits as large as
 * the life left.
 */
#include <gtest/gtest.h>

#include "battle/BossDataRuntime.h"
#include "battle/BossSkillBase.h"
#include "battle/NeverDyingBoss.h"
#include "support/BattleSceneFixture.h"

namespace slime {
namespace {

// A boss skill that starts one timer per boss and describes itself by the boss it is on.
class TickingSkill : public BossSkillBase {
public:
    explicit TickingSkill(std::string name) { Name = std::move(name); }

    // The skill object belongs to the definition, so the timer is handed to the boss's disposlist,
    // which lets it end with that boss. A timer kept running would show in ticks.
    void onAddTo(BossObject& boss) const override {
        boss.disposlist.push_back(boss.gameObject().every(1, [this] { ++ticks; }));
    }
    std::string getdes(BossObject& boss) const override {
        return Name + " of " + boss.bdr.dataStatic->Name;
    }

    // Mutable because onAddTo is const and its timer counts through a const pointer.
    mutable int ticks = 0;
};

class BossProgression : public BattleSceneFixture {
protected:
    // A hit of exactly the life left, whatever the boss has.
    void kill() { boss().OnHurtFinal(boss().bdr.life, false); }

    // Lists all children, hidden ones too, so an entry that was only switched off instead of
    // removed would still turn up.
    std::vector<std::string> entryTexts() const {
        std::vector<std::string> texts;
        for (const auto& entry : boss().skillshow->children()) {
            const BossSkillShow& show = *entry->getComponent<BossSkillShow>();
            texts.push_back(show.Name->text() + " | " + show.detail->text());
        }
        return texts;
    }
};

TEST(BossScaling, EveryCompleteReincarnationAddsABaseLifeAndATenthOfTheAbilitiesPlus50) {
    struct Case {
        std::int32_t lunhui;
        std::string life;
        std::int64_t attack;
        std::int64_t magic;
    };
    BossDataStatic definition;
    definition.maxLife = "1000";
    definition.defaultAttackAbility = 95;
    definition.defaultMagicAbility = 0;
    // Life is base × (1 + n), and an ability gains n × (base / 10 + 50) in whole numbers: for n =
    // 2 the attack is 95 + 2 × (9 + 50) = 213 and the magic 2 × 50 = 100. A negative count works
    // as 0.
    for (const Case& c : {Case{0, "1000", 95, 0}, Case{2, "3000", 213, 100},
                          Case{1, "2000", 154, 50}, Case{-4, "1000", 95, 0}}) {
        DataManager::LunhuiTimes = c.lunhui;
        const BossDataRuntime boss(definition);
        EXPECT_EQ(boss.life.toString(), c.life);
        EXPECT_EQ(boss.attack, c.attack);
        EXPECT_EQ(boss.magic, c.magic);
    }
    // The count is static and would scale the bosses of later tests.
    DataManager::LunhuiTimes = 0;
}

TEST(BossRecordJson, RoundTripsLivesBeyond64BitsAndRefusesDamagedRecords) {
    BossDataRuntime boss;
    boss.bossid = 4;
    // Thirty digits, far past the largest 64-bit value of about 9.2 × 10^18.
    boss.life = *BigInteger::parse("123456789012345678901234567890");
    boss.attack = 77;
    boss.magic = 8;
    std::string error;
    const auto back = BossDataRuntime::fromJson(boss.toJson(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->bossid, 4);
    EXPECT_EQ(back->life, boss.life);
    EXPECT_EQ(back->attack, 77);
    EXPECT_EQ(back->magic, 8);

    // One fault each: not an object, a negative bossid, a negative life, a life given as text, and
    // no magic.
    const JsonValue damaged[] = {
        JsonValue::array(),
        JsonValue::object({{"bossid", JsonValue::number(std::int64_t{-1})},
                           {"life", JsonValue::number(std::int64_t{5})},
                           {"attack", JsonValue::number(std::int64_t{1})},
                           {"magic", JsonValue::number(std::int64_t{1})}}),
        JsonValue::object({{"bossid", JsonValue::number(std::int64_t{1})},
                           {"life", JsonValue::number(std::int64_t{-5})},
                           {"attack", JsonValue::number(std::int64_t{1})},
                           {"magic", JsonValue::number(std::int64_t{1})}}),
        JsonValue::object({{"bossid", JsonValue::number(std::int64_t{1})},
                           {"life", JsonValue::string("5")},
                           {"attack", JsonValue::number(std::int64_t{1})},
                           {"magic", JsonValue::number(std::int64_t{1})}}),
        JsonValue::object({{"bossid", JsonValue::number(std::int64_t{1})},
                           {"life", JsonValue::number(std::int64_t{5})},
                           {"attack", JsonValue::number(std::int64_t{1})}}),
    };
    for (const JsonValue& json : damaged) {
        // Cleared so that a message from the record before cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(BossDataRuntime::fromJson(json, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(BossProgression, SkillEntriesAreReusedCreatedAndRemovedWithTheBoss) {
    // Held by pointer because the definitions keep raw addresses, which must stay valid while the
    // vector grows.
    std::vector<std::unique_ptr<TickingSkill>> skills;
    auto give = [&](BossDataStatic& definition, int count) {
        for (int i = 0; i < count; ++i) {
            // The number is taken before the skill is added, so names count from 0: the four
            // bosses get 0 to 4, 5 to 7, 8, and 9 to 10.
            definition.skills.push_back(skills
                                            .emplace_back(std::make_unique<TickingSkill>(
                                                "技能" + std::to_string(skills.size())))
                                            .get());
        }
    };
    give(*bossList[0], 5);
    give(*bossList[1], 3);
    give(*bossList[2], 1);
    give(addBoss("巨人", "10", 1, 1), 2);
    start();
    BattleManager::pause = true;
    ASSERT_EQ(boss().skillshow->children().size(), 5u);
    // Kept to compare addresses: the first entry must be the same object after the kills, with new
    // texts. The counts go 5, 3, 1, 2, so entries are removed twice and then one is created.
    const GameObject* first = boss().skillshow->children()[0].get();

    kill();
    EXPECT_EQ(entryTexts(),
              (std::vector<std::string>{"技能5 | 技能5 of 野狼", "技能6 | 技能6 of 野狼",
                                        "技能7 | 技能7 of 野狼"}));
    EXPECT_EQ(boss().skillshow->children()[0].get(), first);

    kill();
    EXPECT_EQ(entryTexts(), std::vector<std::string>{"技能8 | 技能8 of 巨龙"});

    kill();
    ASSERT_EQ(entryTexts(),
              (std::vector<std::string>{"技能9 | 技能9 of 巨人", "技能10 | 技能10 of 巨人"}));
    EXPECT_EQ(boss().skillshow->children()[0].get(), first);
    EXPECT_TRUE(boss().skillshow->children()[1]->activeInHierarchy());

    // Only the current boss's timers run: the earlier bosses' skills never tick again.
    for (int frame = 0; frame < 25; ++frame) engine.runFrame(0.1);
    // 25 frames of 0.1 s are 2.5 s, so a one-second timer fires twice. Only skills 9 and 10 belong
    // to the fourth boss; the others must stay at 0.
    for (std::size_t i = 0; i < skills.size(); ++i)
        EXPECT_EQ(skills[i]->ticks, i >= 9 ? 2 : 0) << i;
}

TEST_F(BossProgression, PastTheLastBossComesABossThatCannotPracticallyBeKilled) {
    TickingSkill skill("震击");
    bossList[2]->skills.push_back(&skill);
    // Stored before start(), so that the game loads the count with its saved state.
    store.setInt("LunhuiTimes", 2);
    start();
    BattleManager::pause = true;
    kill();
    kill();
    kill();

    // Three kills use up the three definitions, so this one was made on the spot. It takes its
    // picture and skills from the last boss but pays nothing.
    const BossDataStatic& made = *boss().bdr.dataStatic;
    EXPECT_EQ(made.Name, "无效boss");
    EXPECT_EQ(made.bossid, 3);
    EXPECT_EQ(boss().CurBossId, 3);
    // The reincarnation scaling applies here too: two of them make the base life of 36 nines three
    // times as large.
    EXPECT_EQ(boss().bdr.life, *BigInteger::parse(std::string(36, '9')) * 3);
    EXPECT_EQ(made.ExpGain, 0);
    EXPECT_EQ(made.coindrop, 0);
    EXPECT_EQ(made.CitiaoNum, 0);
    EXPECT_EQ(made.sprite, bossList[2]->sprite);
    EXPECT_EQ(boss().mysprite->sprite, bossList[2]->sprite);
    EXPECT_EQ(made.skills, bossList[2]->skills);
    // Whole-number division again: (9 + 50) × 2 + 95 = 213.
    EXPECT_EQ(boss().bdr.attack, (95 / 10 + 50) * 2 + 95);

    // Copies from before the kill, to show that it adds neither experience nor gold.
    const BigInteger exp = DataManager::Exp;
    const std::int64_t coin = DataManager::coin;
    kill();
    EXPECT_EQ(DataManager::Exp, exp);
    EXPECT_EQ(DataManager::coin, coin);
    EXPECT_EQ(boss().bdr.dataStatic->Name, "无效boss");
    // Killing it brings another of its kind with the next number, so the fight never runs out of
    // bosses.
    EXPECT_EQ(boss().bdr.bossid, 4);
}

}  // namespace
}  // namespace slime
