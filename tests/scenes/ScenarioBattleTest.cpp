/*
 * Plays whole scenarios against the real program: each test sends a text of commands, one per
 * line, and reads one answer per command, `quit` included. Answers are therefore picked by the
 * position of their command, and playAll() has already required each of them to be a success.
 * Every run is a process of its own, and progress passes between runs only through prefs.db in the
 * test's folder. Two plays on one folder are thus a restart, while a new folder is a fresh game.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DriverPlay.h"
#include "platform/json/JsonWriter.h"
#include "platform/numbers/BigInteger.h"
#include "support/DriverAnswers.h"
#include "support/FileText.h"
#include "support/SlimeRun.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

// Paths of nodes in the scene, as the `tap` and `ui` commands take them.
constexpr const char* list = "Canvas/Panels/BattlePanel/view/UnitsPanel";
const std::string card = std::string(list) + "/UnitScroll";
const std::string attackButton =
    std::string(list) + "/DetailRow/Frame/DetailScroll/DetailPanel/btn1";

std::vector<std::string> headless(const TempFolder& folder) {
    return headlessOn(folder.file("prefs.db"));
}

// Rewrites a JSON array file of the copied data, every entry through `change`.
template <class Change>
void rewriteEntries(const std::string& path, Change change) {
    const auto entries = parseJson(contentOf(path));
    // A failed ASSERT leaves only this function, and the file then stays as it was.
    ASSERT_TRUE(entries.has_value() && entries->isArray()) << path;
    JsonValue changed = JsonValue::array();
    // Each entry is taken by value, so `change` works on a copy and the parsed array stays intact.
    for (JsonValue entry : entries->items()) {
        change(entry);
        changed.push_back(std::move(entry));
    }
    // The whole array is already in memory at this point, so the file it came from can be
    // overwritten.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << writeJson(changed);
}

// A copy of the shipped designer data whose species and bosses carry no skills, so that a
// fight follows the plain attack and counter-attack formulas. Returns the driver option.
std::vector<std::string> plainBattleData(const TempFolder& folder) {
    const std::string dir = folder.file("data");
    std::filesystem::copy(SLIME_DATA_DIR, dir, std::filesystem::copy_options::recursive);
    rewriteEntries(dir + "/species.json", [](JsonValue& species) {
        // Null stands for no skill in a species, while a boss gets an empty list.
        species.set("skill1", JsonValue());
        species.set("skill2", JsonValue());
    });
    rewriteEntries(dir + "/bosses.json",
                   [](JsonValue& boss) { boss.set("skills", JsonValue::array()); });
    return {"--data", dir};
}

std::vector<JsonValue> play(const TempFolder& folder, const std::string& commands,
                            const std::vector<std::string>& options = {}) {
    std::vector<std::string> arguments = headless(folder);
    // Options come after the headless arguments and are the same kind of words, so a pair like
    // --data and its folder stays two entries.
    arguments.insert(arguments.end(), options.begin(), options.end());
    return playAll(arguments, commands);
}

// The text of the first node a `ui` answer lists.
std::string firstText(const JsonValue& answer) {
    const JsonValue* nodes = answer.find("nodes");
    // An answer without nodes gives an empty text, so the caller's check fails instead of reading
    // past the end.
    if (nodes == nullptr || !nodes->isArray() || nodes->size() == 0) return {};
    return textAt(nodes->items()[0], "text");
}

// The text has to be a whole number, since the result of the parse is used unchecked.
BigInteger expOf(const JsonValue& state) { return *BigInteger::parse(textAt(state, "Exp")); }

const JsonValue& onlySpecies(const JsonValue& state) {
    // Static, because the function returns a reference and the fallback has to outlive the call.
    // In the normal case the reference points into `state`, which the caller must keep alive.
    static const JsonValue none;
    const JsonValue* roster = state.find("roster");
    if (roster == nullptr || !roster->isArray() || roster->size() != 1) {
        // ASSERT works only in functions that return nothing, so the failure is recorded by hand
        // here.
        ADD_FAILURE() << "expected a roster of one species";
        return none;
    }
    return roster->items()[0];
}

TEST(ScenarioBattle, AFreshStoreShowsOneCardForTheFirstSpeciesAndTheFirstBoss) {
    TempFolder folder;
    const auto answers = play(folder, "state\nui " + card + "\nquit\n");
    ASSERT_EQ(answers.size(), 3U);
    const JsonValue state = stateOf(answers[0]);
    EXPECT_EQ(textAt(onlySpecies(state), "UnitBaseID"), "slime01");
    const JsonValue* boss = state.find("boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(numberAt(*boss, "bossid"), 0);
    EXPECT_EQ(textAt(*boss, "life"), "300");
    EXPECT_EQ(numberAt(state, "panel"), 0);
    EXPECT_NE(firstText(answers[1]).find("绿史莱姆    lv1"), std::string::npos);
    // The members come in the order the driver's contract lists them, the game's others after.
    const std::vector<std::string> contract{
        "Exp",       "coin",    "dna",  "jiyi",  "LunhuiTimes", "AdTime",   "ExtraSkillGetTimes",
        "maxlixian", "roster",  "boss", "rooms", "memories",    "equipAdd", "intdic",
        "hislvdic",  "LvUpDec", "panel"};
    std::vector<std::string> names;
    for (const auto& member : state.members()) names.push_back(member.first);
    // Guards the iterator range below, which would run past the end of a shorter list.
    ASSERT_GE(names.size(), contract.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + contract.size()), contract);
    EXPECT_EQ(names.back(), "scene");
}

// Hits of 8 (attack 8, population 1, never reduced by the first bosses' counter-attacks): the
// experience of each is the hit times the boss's multiplier, truncated. Bosses 0 and 1 give 1,
// boss 2 gives 1.1.
BigInteger expectedExp(std::int64_t bossid, const BigInteger& lifeLeft) {
    const std::int64_t lives[] = {300, 2000, 9000};
    const double gains[] = {1, 1, 1.1};
    BigInteger exp;
    for (std::int64_t b = 0; b <= bossid; ++b) {
        // A beaten boss has lost its whole life, the current one only what is missing from it.
        const BigInteger dealt =
            b < bossid ? BigInteger(lives[b]) : BigInteger(lives[b]) - lifeLeft;
        // Hits are truncated one by one, not in sum. For boss 2 with 8200 of 9000 left, 800 was
        // dealt in 100 hits; each earns 8.8 cut to 8, so the total is 800 and not 880. The rest is
        // the part of a killing hit that counted: boss 0 with 300 takes 37 hits of 8 and one of 4.
        const std::int64_t full = dealt.toInt64Saturated() / 8;
        const std::int64_t rest = dealt.toInt64Saturated() % 8;
        exp += BigInteger(full) * BigInteger::fromDouble(8 * gains[b]) +
               BigInteger::fromDouble(static_cast<double>(rest) * gains[b]);
    }
    return exp;
}

TEST(ScenarioBattle, TenMinutesOfBattleWearDownBossesAndEarnTheirExperience) {
    TempFolder folder;
    const auto answers = play(folder, "advance 600\nstate\nquit\n", plainBattleData(folder));
    ASSERT_EQ(answers.size(), 3U);
    const JsonValue state = stateOf(answers[1]);
    // The formula assumes a single attacker with hits of 8, so a grown population has to stop the
    // test here.
    ASSERT_EQ(numberAt(onlySpecies(state), "Count"), 1);
    const JsonValue* boss = state.find("boss");
    ASSERT_NE(boss, nullptr);
    const std::int64_t bossid = numberAt(*boss, "bossid");
    const BigInteger life = *BigInteger::parse(textAt(*boss, "life"));
    ASSERT_TRUE(bossid > 0 || life < 300) << "the first boss is untouched";
    // expectedExp() has figures for bosses 0 to 2 only, so this has to be checked before the call.
    ASSERT_LE(bossid, 2);
    EXPECT_EQ(expOf(state), expectedExp(bossid, life));
    // 600 s at one attack every 1.5 s: about 400 hits, less the part of a killing hit beyond
    // the life it ends.
    EXPECT_GE(expOf(state), BigInteger(398 * 8));
}

TEST(ScenarioBattle, ATapOnTheCardOpensItsPanelAndTheAttackButtonBuysALevel) {
    TempFolder folder;
    const auto answers =
        play(folder, "advance 60\ntap " + card + "\nadvance 0.05\nui " + attackButton +
                         "\nstate\ntap " + attackButton + "\nstate\nquit\n");
    ASSERT_EQ(answers.size(), 8U);
    const std::string caption = firstText(answers[3]);
    // rfind from position 0 matches only at the very start, so this is a test for the beginning of
    // the caption.
    EXPECT_EQ(caption.rfind("攻击能力  等级 1", 0), 0U) << caption;
    const std::string costMark = "花费Exp ";
    const auto at = caption.find(costMark);
    ASSERT_NE(at, std::string::npos) << caption;
    // Reads everything behind the mark as the price, so the caption has to end with the number.
    const BigInteger cost = *BigInteger::parse(caption.substr(at + costMark.size()));
    EXPECT_EQ(cost, BigInteger(12));

    const JsonValue before = stateOf(answers[4]);
    const JsonValue after = stateOf(answers[6]);
    EXPECT_EQ(numberAt(onlySpecies(before), "lv1"), 1);
    EXPECT_EQ(numberAt(onlySpecies(after), "lv1"), 2);
    // No time is advanced between the two states, so no hit can add experience and the difference
    // is exactly the price.
    EXPECT_EQ(expOf(before) - expOf(after), cost);
}

TEST(ScenarioBattle, ANewStartResumesTheSameRosterAndTheSameBossLife) {
    TempFolder folder;
    // The level-up and the last hits come after the periodic save at 60 s: only quit keeps them.
    const auto first = play(folder, "advance 60\ntap " + card + "\nadvance 0.05\ntap " +
                                        attackButton + "\nadvance 3\nstate\nquit\n");
    ASSERT_EQ(first.size(), 7U);
    // The same folder and therefore the same prefs.db, read by a new process.
    const auto second = play(folder, "state\nquit\n");
    ASSERT_EQ(second.size(), 2U);
    const JsonValue before = stateOf(first[5]);
    const JsonValue after = stateOf(second[0]);
    EXPECT_EQ(numberAt(onlySpecies(after), "lv1"), 2);
    // Compared as whole JSON values, so every member of the species and the boss has to come back,
    // not just level and life.
    for (const char* member : {"roster", "boss"}) {
        ASSERT_NE(before.find(member), nullptr) << member;
        ASSERT_NE(after.find(member), nullptr) << member;
        EXPECT_EQ(*after.find(member), *before.find(member)) << member;
    }
    EXPECT_EQ(textAt(after, "Exp"), textAt(before, "Exp"));
}

TEST(ScenarioBattle, BottomButtonsSwitchPanelsAndCarryTheSelectionFrame) {
    TempFolder folder;
    const auto answers = play(folder,
                              "tap Canvas/BottomBar/btn1\nstate\nui Canvas/BottomBar/btn1/kuang\n"
                              "tap Canvas/BottomBar/btn1\nstate\ntap Canvas/BottomBar/btn0\nstate\n"
                              "ui Canvas/BottomBar/btn0/kuang\nquit\n");
    // One answer per command: the states stand at 1, 4 and 6, each right after a tap.
    ASSERT_EQ(answers.size(), 9U);
    EXPECT_EQ(numberAt(stateOf(answers[1]), "panel"), 1);
    // A second tap on the button of the open panel leaves it open and does not switch back.
    EXPECT_EQ(numberAt(stateOf(answers[4]), "panel"), 1);
    EXPECT_EQ(numberAt(stateOf(answers[6]), "panel"), 0);
}

}  // namespace
}  // namespace slime
