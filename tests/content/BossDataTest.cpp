/*
 * Checks how bosses.json becomes a list of bosses and which message a faulty file gives. The first
 * three tests build on two sound entries, changed in memory where needed, which are written to a
 * temporary folder and loaded from there. A fault arrives as a DataError, and loadChanged turns it
 * into its text so that a table of cases can search it. The last test loads the shipped data
 * instead and checks how life and gold grow along the fight order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "battle/BossSkillBase.h"
#include "content/BossLoader.h"
#include "content/DataError.h"
#include "content/GameContent.h"
#include "platform/json/JsonWriter.h"
#include "platform/numbers/BigInteger.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

// Life is a text because it may exceed 64 bits: the second sound boss has 30 digits, while a
// signed 64-bit integer holds at most 19. The skills list is empty, so the entry loads without
// boss skills being passed in.
JsonValue boss(std::int64_t id, const std::string& name, const std::string& life) {
    return JsonValue::object({
        {"Name", JsonValue::string(name)},
        {"defaultAttackAbility", JsonValue::number(std::int64_t{5})},
        {"defaultMagicAbility", JsonValue::number(std::int64_t{3})},
        {"maxLife", JsonValue::string(life)},
        {"sprite", JsonValue::string("boss_" + std::to_string(id) + ".png")},
        {"ExpGain", JsonValue::number(1.5)},
        {"bossid", JsonValue::number(id)},
        {"coindrop", JsonValue::number(std::int64_t{100})},
        {"skills", JsonValue::array()},
        {"CitiaoNum", JsonValue::number(std::int64_t{2})},
        {"minquality", JsonValue::number(std::int64_t{0})},
        {"maxquality", JsonValue::number(std::int64_t{3})},
    });
}

// The ids 0 and 1 equal the positions in the list, which the loader demands.
std::vector<JsonValue> soundEntries() {
    return {boss(0, "哥布林", "300"), boss(1, "巨龙", "123456789012345678901234567890")};
}

void writeBosses(const TempFolder& folder, const std::vector<JsonValue>& entries) {
    JsonValue file = JsonValue::array();
    for (const auto& entry : entries) file.push_back(entry);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the loader opens it.
    std::ofstream(folder.file("bosses.json")) << writeJson(file);
}

// Loads bosses.json made of the sound bosses changed by `change`; the fault message or "".
std::string loadChanged(const std::function<void(std::vector<JsonValue>&)>& change) {
    std::vector<JsonValue> entries = soundEntries();
    change(entries);
    TempFolder folder;
    writeBosses(folder, entries);
    try {
        BossLoader::load(folder.path().string());
    } catch (const DataError& fault) {
        return fault.what();
    }
    // An empty result means the load succeeded. The expected parts are not empty, so a case whose
    // fault goes unnoticed fails its search.
    return "";
}

TEST(BossData, ASoundFileLoadsInFightOrder) {
    TempFolder folder;
    writeBosses(folder, soundEntries());
    const auto bosses = BossLoader::load(folder.path().string());
    ASSERT_EQ(bosses.size(), 2u);
    EXPECT_EQ(bosses[1]->Name, "巨龙");
    EXPECT_EQ(bosses[1]->maxLife, "123456789012345678901234567890");
    EXPECT_EQ(bosses[1]->bossid, 1);
    EXPECT_EQ(bosses[0]->ExpGain, 1.5);
    EXPECT_EQ(bosses[0]->coindrop, 100);
    EXPECT_EQ(bosses[0]->defaultMagicAbility, 3);
    EXPECT_EQ(bosses[0]->maxquality, 3);
    EXPECT_TRUE(bosses[0]->skills.empty());
}

// The order comes from the entry, not from the list passed to load: the entry names JQZH2 then
// JQZH1, the list holds strike then roar, and the boss gets roar then strike. Addresses are
// compared, so the boss must point at the skills passed in.
TEST(BossData, SkillsAreTheBossSkillsOfTheirIds) {
    BossSkillBase strike;
    strike.BaseID = "JQZH1";
    BossSkillBase roar;
    roar.BaseID = "JQZH2";
    std::vector<JsonValue> entries = soundEntries();
    JsonValue ids = JsonValue::array();
    ids.push_back(JsonValue::string("JQZH2"));
    ids.push_back(JsonValue::string("JQZH1"));
    entries[1].set("skills", ids);
    TempFolder folder;
    writeBosses(folder, entries);
    const auto bosses = BossLoader::load(folder.path().string(), {&strike, &roar});
    EXPECT_EQ(bosses[1]->skills, (std::vector<const BossSkillBase*>{&roar, &strike}));
}

TEST(BossData, EveryFaultNamesTheFileTheEntryAndTheField) {
    struct Case {
        const char* what;
        std::function<void(std::vector<JsonValue>&)> change;
        const char* message;
    };
    // The fault need not name the changed field: the quality case raises minquality to 4 over a
    // maxquality of 3, and maxquality is reported.
    const Case cases[] = {
        {"id off its index",
         [](auto& e) { e[1].set("bossid", JsonValue::number(std::int64_t{2})); },
         "bosses.json: entry 1 (\"巨龙\"): field \"bossid\": must equal the entry's index 1"},
        {"life with a sign", [](auto& e) { e[0].set("maxLife", JsonValue::string("-300")); },
         "entry 0 (\"哥布林\"): field \"maxLife\""},
        {"life of zero", [](auto& e) { e[0].set("maxLife", JsonValue::string("0")); },
         "field \"maxLife\""},
        {"life as a number",
         [](auto& e) { e[0].set("maxLife", JsonValue::number(std::int64_t{300})); },
         "field \"maxLife\": expected a text"},
        {"negative attack",
         [](auto& e) { e[0].set("defaultAttackAbility", JsonValue::number(std::int64_t{-1})); },
         "field \"defaultAttackAbility\": must not be negative"},
        {"negative gold",
         [](auto& e) { e[1].set("coindrop", JsonValue::number(std::int64_t{-1})); },
         "entry 1 (\"巨龙\"): field \"coindrop\""},
        {"negative gain", [](auto& e) { e[1].set("ExpGain", JsonValue::number(-0.5)); },
         "field \"ExpGain\""},
        {"quality range upside down",
         [](auto& e) { e[0].set("minquality", JsonValue::number(std::int64_t{4})); },
         "field \"maxquality\": must not be below minquality"},
        {"unknown skill",
         [](auto& e) {
             // loadChanged passes no boss skills, so any id is unknown here.
             JsonValue skills = JsonValue::array();
             skills.push_back(JsonValue::string("JQZH1"));
             e[0].set("skills", skills);
         },
         "field \"skills\": no boss skill has the id \"JQZH1\""},
        {"misspelt field",
         [](auto& e) { e[0].set("coinDrop", JsonValue::number(std::int64_t{1})); },
         "field \"coinDrop\": unknown field"},
        {"bad picture", [](auto& e) { e[0].set("sprite", JsonValue::string("Boss.PNG")); },
         "field \"sprite\""},
        {"no boss", [](auto& e) { e.clear(); }, "bosses.json: expected at least one boss"},
    };
    for (const Case& c : cases) {
        const std::string message = loadChanged(c.change);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
}

TEST(BossData, TheShippedBossesRiseFromMinutesToBeyond10To16) {
    const auto content = GameContent::load(SLIME_DATA_DIR);
    const auto& bosses = content->bosses;
    ASSERT_GE(bosses.size(), 30u);
    // The lengths count digits: fewer than 4 puts the first boss below 1000, and more than 16 puts
    // the last at 10^16 or above.
    EXPECT_LT(bosses.front()->maxLife.size(), 4u);
    EXPECT_GT(bosses.back()->maxLife.size(), 16u);
    for (std::size_t i = 1; i < bosses.size(); ++i) {
        // Life is compared as a number because text order differs: "1000" sorts before "300".
        const BigInteger before = *BigInteger::parse(bosses[i - 1]->maxLife);
        EXPECT_GT(*BigInteger::parse(bosses[i]->maxLife), before) << i;
        // Gold may stay level from one boss to the next, while life must strictly rise.
        EXPECT_GE(bosses[i]->coindrop, bosses[i - 1]->coindrop) << i;
    }
}

}  // namespace
}  // namespace slime
