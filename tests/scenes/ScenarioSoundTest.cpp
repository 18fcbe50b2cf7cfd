/*
 * Checks which music and sound effects the driver reports in its `state` answers. `states` runs
 * the commands, expects each to succeed and keeps just the answers that carry a state, so the
 * indexes in `seen` count `state` commands and not all commands. `soundsOf` and `count` then turn
 * such an answer into numbers of plays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/JsonWriter.h"
#include "support/DriverAnswers.h"
#include "support/SlimeRun.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

constexpr const char* card = "Canvas/Panels/BattlePanel/view/UnitsPanel/UnitScroll";
constexpr const char* attackLevelUp =
    "Canvas/Panels/BattlePanel/view/UnitsPanel/DetailRow/Frame/DetailScroll/DetailPanel/btn1";

// A name stands in the list once for each time it was heard, so repeats can be counted. A state
// without the list gives an empty one.
std::vector<std::string> soundsOf(const JsonValue& state) {
    std::vector<std::string> names;
    if (const JsonValue* sounds = state.find("sounds")) {
        for (const JsonValue& name : sounds->items()) names.push_back(*name.asString());
    }
    return names;
}

int count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// The `state` answers of a run of `commands`, which must all succeed.
std::vector<JsonValue> states(const std::vector<std::string>& arguments,
                              const std::string& commands) {
    // `quit` is appended directly, so `commands` must end with a newline.
    const DriverRun run = runSlime(arguments, commands + "quit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<JsonValue> found;
    for (const JsonValue& answer : answersOf(run.out)) {
        EXPECT_TRUE(answer.find("ok")->asBool().value_or(false)) << writeJson(answer);
        if (answer.find("state") != nullptr) found.push_back(stateOf(answer));
    }
    return found;
}

TEST(ScenarioSound, TheTitleAndTheBattleHaveTheirMusicAndTheStartButtonTaps) {
    TempFolder folder;
    // These arguments leave the driver on the title, where the start button can be tapped; the
    // other tests start in the battle.
    const auto seen = states({"--headless", "--store", folder.file("prefs.db")},
                             "state\ntap Canvas/StartButton\nstate\n");
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(textAt(seen[0], "music"), "title");
    EXPECT_EQ(soundsOf(seen[0]), std::vector<std::string>{});
    EXPECT_EQ(textAt(seen[1], "music"), "battle");
    EXPECT_EQ(soundsOf(seen[1]), std::vector<std::string>{"tap"});
}

TEST(ScenarioSound, TheSettingsSilenceTheEffectsAndTheMusic) {
    TempFolder folder;
    const auto seen = states(headlessOn(folder.file("prefs.db")),
                             "setting sound off\nsetting music off\nstate\ntap " +
                                 std::string(card) + "\nstate\nsetting music on\nstate\n");
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_TRUE(seen[0].find("music")->isNull());
    // The tap on the card lies between the first two states and would be heard if the sound were
    // on.
    EXPECT_EQ(soundsOf(seen[1]), std::vector<std::string>{});
    EXPECT_EQ(textAt(seen[2], "music"), "battle");
}

TEST(ScenarioSound, AKilledBossIsHeardOnceWithTheHitsThatKilledIt) {
    TempFolder folder;
    std::string commands;
    // Thirty steps of five seconds give 150 seconds of battle, with a state after each step to
    // show when the boss fell.
    for (int i = 0; i < 30; ++i) commands += "advance 5\nstate\n";
    const auto seen = states(headlessOn(folder.file("prefs.db")), commands);
    int kills = 0;
    int hits = 0;
    for (const JsonValue& state : seen) {
        const auto sounds = soundsOf(state);
        // True for the first state that shows the next boss, because `kills` is raised further
        // down. That state must hold the kill sound, and the later ones must not repeat it.
        const bool killed = numberAt(*state.find("boss"), "bossid") == 1 && kills == 0;
        EXPECT_EQ(count(sounds, "kill"), killed ? 1 : 0) << writeJson(state);
        kills += count(sounds, "kill");
        hits += count(sounds, "hit_melee");
        EXPECT_EQ(count(sounds, "hit_ranged"), 0) << "the first species fights in melee";
    }
    EXPECT_EQ(kills, 1);
    // Keeps the zero for ranged hits above from passing merely because nothing was hit.
    EXPECT_GT(hits, 0);
}

// Sixty seconds of battle earn the experience for the level-ups. Three taps without time between
// them must give one tap and one level-up sound, and after 0.3 seconds a further tap must be heard
// again.
TEST(ScenarioSound, QuickRepeatsAreHeardOnceAndARefusalSoundsAnError) {
    TempFolder folder;
    const std::string levelUp = std::string("tap ") + attackLevelUp + "\n";
    const auto seen =
        states(headlessOn(folder.file("prefs.db")),
               "advance 60\nstate\ntap " + std::string(card) + "\nstate\nadvance 0.3\n" + levelUp +
                   levelUp + levelUp + "state\nadvance 0.3\n" + levelUp + "state\n" +
                   "tap Canvas/BottomBar/btn1\nadvance 0.3\n"
                   "tap Canvas/Panels/DNAPanel/units/content/DNAUnit[2]\nstate\n");
    // The second state separates the tap on the card from the level-ups, so `seen[2]` counts those
    // alone.
    ASSERT_EQ(seen.size(), 5U);
    // Cards may hit in the advances between; the taps and level-ups are what is counted.
    for (const auto& [state, what] : {std::pair{&seen[2], "three level-ups in one instant"},
                                      std::pair{&seen[3], "a level-up a moment later"}}) {
        const auto sounds = soundsOf(*state);
        EXPECT_EQ(count(sounds, "tap"), 1) << what;
        EXPECT_EQ(count(sounds, "levelup"), 1) << what;
    }
    const auto refused = soundsOf(seen[4]);
    // The breed button of a price out of reach is greyed; the entry of a species not bred
    // yet refuses its research row.
    EXPECT_EQ(count(refused, "error"), 1) << "a species not bred yet";
    // The refused tap must not also sound like a successful breeding.
    EXPECT_EQ(count(refused, "breed"), 0);
}

}  // namespace
}  // namespace slime
