/*
 * Drives the settings through the `setting` command, the settings page and the damage button of
 * the Other panel, and reads them back as JSON text. The tests follow them across restarts, an
 * export and import, a backup, refused input and the two places that show the damage switch. Calls
 * of `play` on one folder share a store, so a later call acts as a restart of the earlier one.
 * Answers are picked by position, which ties the indexes to the order of the commands in each
 * string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverPlay.h"
#include "platform/json/JsonWriter.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

constexpr const char* page = "Canvas/SettingsMask/Box";
constexpr const char* damageButton = "Canvas/Panels/OtherPanel/ShowHideDmgBtn";

std::vector<JsonValue> play(const TempFolder& folder, const std::string& commands) {
    return playAll(headlessOn(folder.file("prefs.db")), commands);
}

std::string settingsOf(const JsonValue& answer) {
    const JsonValue state = stateOf(answer);
    const JsonValue* settings = state.find("settings");
    // Comparing the written text makes the checks exact: a missing, extra or reordered key fails
    // them too. A state without settings gives an empty string.
    return settings != nullptr ? writeJson(*settings) : std::string();
}

// The text of the first node a `ui SEL` answer lists; empty when it lists none.
std::string textOf(const JsonValue& answer) {
    const JsonValue* nodes = answer.find("nodes");
    if (nodes == nullptr || nodes->size() == 0) return "";
    return textAt(nodes->items()[0], "text");
}

bool listsNodes(const JsonValue& answer) {
    const JsonValue* nodes = answer.find("nodes");
    return nodes != nullptr && nodes->size() > 0;
}

constexpr const char* defaults =
    R"({"notation":"full","sound":true,"soundVolume":80,"music":true,"musicVolume":80,)"
    R"("textsize":"normal","confirm":true,"damage":true})";

// Every setting away from its default, and what `state` then shows.
constexpr const char* changes =
    "setting notation chinese\nsetting sound off\nsetting sound 15\nsetting music off\n"
    "setting music 0\nsetting textsize large\nsetting confirm off\nsetting damage off\n";
// The switch and the volume are separate values: `setting sound 15` after `setting sound off`
// stores the 15 but leaves the sound off.
constexpr const char* changed =
    R"({"notation":"chinese","sound":false,"soundVolume":15,"music":false,"musicVolume":0,)"
    R"("textsize":"large","confirm":false,"damage":false})";

TEST(ScenarioSettings, EverySettingSurvivesARestartAnExportAndImportAndABackup) {
    TempFolder folder;
    const auto first = play(folder, std::string(changes) + "state\nquit\n");
    // Eight settings come first, so `state` is answer 8, and `quit` makes ten.
    ASSERT_EQ(first.size(), 10U);
    EXPECT_EQ(settingsOf(first[8]), changed);

    const auto again = play(
        folder, "state\ntap Canvas/BottomBar/btn4\nui " + std::string(damageButton) + "\nquit\n");
    ASSERT_EQ(again.size(), 4U);
    // This run sets nothing, so the values can come from the store alone.
    EXPECT_EQ(settingsOf(again[0]), changed);
    EXPECT_EQ(textOf(again[2]), "伤害显示：关");

    const std::string text = folder.file("save.txt");
    const std::string other = folder.file("other.db");
    DriverRun run = runSlime({"--export", text, "--store", folder.file("prefs.db")}, "");
    ASSERT_EQ(run.status, 0) << run.err;
    // Importing into a different store means the settings found there must have travelled through
    // the text file.
    run = runSlime({"--import", text, "--yes", "--store", other}, "");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto imported = playAll(headlessOn(other), "state\nquit\n");
    ASSERT_EQ(imported.size(), 2U);
    EXPECT_EQ(settingsOf(imported[0]), changed);

    // The first start's backup, the oldest, brings them back after they were changed again.
    play(folder, "setting notation full\nsetting damage on\nquit\n");
    run = runSlime({"--list-backups", "--store", folder.file("prefs.db")}, "");
    ASSERT_EQ(run.status, 0) << run.err;
    // The output ends in a newline, so the search starts one character before it and finds the end
    // of the line above. For "b 2\na 1\n" that is position 3, and the text from 4 on is the last
    // line, "a 1". With a single line nothing is found, and npos + 1 wraps to 0, which takes it
    // whole. The oldest backup has to be listed last for this to pick it.
    const std::string oldest = run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1);
    // The backup's name is the part of the line before the first space.
    run = runSlime({"--restore-backup", oldest.substr(0, oldest.find(' ')), "--store",
                    folder.file("prefs.db")},
                   "");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto restored = play(folder, "state\nquit\n");
    EXPECT_EQ(settingsOf(restored[0]), changed);
}

TEST(ScenarioSettings, ABadNameOrValueIsRefusedInOneLineAndChangesNothing) {
    // `error` is the start of the expected message, so the wording after it may change freely.
    struct Case {
        const char* command;
        const char* error;
    };
    // The values sit just outside what is taken: 101 and -1 around the range 0-100, a fraction, a
    // word from another kind of switch, and the right word in capitals.
    const Case cases[] = {
        {"setting", "usage: setting NAME VALUE, one of notation full|scientific|chinese|letters"},
        {"setting notation", "usage: setting NAME VALUE"},
        {"setting notation full extra", "usage: setting NAME VALUE"},
        {"setting volume 10", "setting: no setting is called \"volume\"; usage:"},
        {"setting notation roman",
         "setting notation takes full|scientific|chinese|letters, got "
         "\"roman\""},
        {"setting sound 101", "setting sound takes on|off|0-100, got \"101\""},
        {"setting sound -1", "setting sound takes on|off|0-100, got \"-1\""},
        {"setting music 5.5", "setting music takes on|off|0-100, got \"5.5\""},
        {"setting textsize small", "setting textsize takes normal|large, got \"small\""},
        {"setting damage true", "setting damage takes on|off, got \"true\""},
        {"setting confirm ON", "setting confirm takes on|off, got \"ON\""},
    };
    TempFolder folder;
    std::string commands;
    for (const Case& c : cases) commands += std::string(c.command) + "\n";
    const DriverRun run =
        runSlime(headlessOn(folder.file("prefs.db")), commands + "state\nsave\nflush\nquit\n");
    // A refused command must not end the run or spoil its exit status; the commands after it are
    // still answered.
    ASSERT_EQ(run.status, 0) << run.err;
    const auto answers = answersOf(run.out);
    // The four extra answers belong to `state`, `save`, `flush` and `quit`.
    ASSERT_EQ(answers.size(), std::size(cases) + 4);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].command);
        // A missing or non-boolean `ok` counts as true here and so fails the check.
        EXPECT_FALSE(answers[i].find("ok")->asBool().value_or(true));
        const std::string error = textAt(answers[i], "error");
        EXPECT_TRUE(error.starts_with(cases[i].error)) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    EXPECT_EQ(settingsOf(answers[std::size(cases)]), defaults);
    const auto keys = playAll(headlessOn(folder.file("prefs.db")),
                              "get settings.notation\nget settings.soundVolume\nquit\n");
    // The run before ended with a save and a flush, so a null kind shows that the refused values
    // left no entry behind in the store.
    EXPECT_TRUE(keys[0].find("kind")->isNull());
    EXPECT_TRUE(keys[1].find("kind")->isNull());
}

TEST(ScenarioSettings, ThePageOpensFromTheTitleAndItsButtonsChangeTheSettings) {
    TempFolder folder;
    // Spelled out instead of taken from `headlessOn`, because this run has to begin on the title.
    const std::vector<std::string> onTitle{"--store", folder.file("prefs.db"), "--clock",
                                           "2026-12-23T10:00:00", "--headless"};
    const std::string box(page);
    const auto answers = playAll(
        onTitle, "ui " + box + "\ntap Canvas/SettingsButton\nui " + box + "/Version\ntap " + box +
                     "/Notation3\ntap " + box + "/TextSize1\ntap " + box + "/SoundSwitch\ntap " +
                     box + "/MusicVolume\ntap " + box + "/DamageSwitch\ntap " + box +
                     "/ConfirmSwitch\nstate\nui " + box + "/DamageSwitch\ntap " + box +
                     "/close\nui " + box + "\nui Canvas/Version\nquit\n");
    // The first `ui` is answer 0, the `state` after the six changes is answer 9, and `quit` is the
    // fifteenth. In that state Notation3 means letters and TextSize1 large, as both count from
    // zero, and the sound's volume keeps its 80 although the switch is off.
    ASSERT_EQ(answers.size(), 15U);
    EXPECT_FALSE(listsNodes(answers[0])) << "closed until asked for";
    EXPECT_EQ(textOf(answers[2]), std::string("版本 ") + SLIME_VERSION);
    // The volume's slider, tapped at its centre, is half way.
    EXPECT_EQ(settingsOf(answers[9]),
              R"({"notation":"letters","sound":false,"soundVolume":80,"music":true,)"
              R"("musicVolume":50,"textsize":"large","confirm":false,"damage":false})");
    EXPECT_EQ(textOf(answers[10]), "关");
    // The same query as the first one, now after the close button.
    EXPECT_FALSE(listsNodes(answers[12]));
    EXPECT_EQ(textOf(answers[13]), std::string("版本 ") + SLIME_VERSION);

    // The switch set on the title is the battle's.
    const auto battle =
        play(folder, "tap Canvas/BottomBar/btn4\nui " + std::string(damageButton) + "\nquit\n");
    EXPECT_EQ(textOf(battle[1]), "伤害显示：关");
}

// Flips the one value three times from alternating sides: off on the panel, on again on the page,
// off on the panel. After each flip the other side or the state must already agree.
TEST(ScenarioSettings, TheOtherPanelsDamageSwitchAndThePagesAreOneValue) {
    TempFolder folder;
    const std::string box(page);
    const std::string other(damageButton);
    const auto answers =
        play(folder, "tap Canvas/BottomBar/btn4\ntap " + other +
                         "\ntap Canvas/Panels/OtherPanel/"
                         "SettingsBtn\nui " +
                         box + "/DamageSwitch\ntap " + box + "/DamageSwitch\nui " + other +
                         "\nstate\ntap " + box + "/close\ntap " + other + "\nstate\nquit\n");
    ASSERT_EQ(answers.size(), 11U);
    EXPECT_EQ(textOf(answers[3]), "关");
    EXPECT_EQ(textOf(answers[5]), "伤害显示：开");
    // Two flips bring the damage switch back on, so the whole set equals the defaults again.
    EXPECT_EQ(settingsOf(answers[6]), defaults);
    EXPECT_EQ(textAt(*stateOf(answers[9]).find("other"), "showhidetext"), "伤害显示：关");
    EXPECT_FALSE(stateOf(answers[9]).find("settings")->find("damage")->asBool().value_or(true));
}

TEST(ScenarioSettings, WithoutConfirmationsRebornAndTheAdPageActAtOnce) {
    TempFolder folder;
    const auto answers = play(folder,
                              "setting confirm off\nad load-ok\nadvance 0.1\ntap "
                              "Canvas/BottomBar/btn4\ntap Canvas/Panels/OtherPanel/WatchAdBtn\n"
                              "ad complete\nadvance 0.1\nstate\ntap "
                              "Canvas/Panels/OtherPanel/RebornBtn\nstate\nquit\n");
    ASSERT_EQ(answers.size(), 11U);
    const JsonValue watched = stateOf(answers[7]);
    // With confirmations off the tap must start the video itself, so no page may be left open.
    EXPECT_TRUE(watched.find("other")->find("page")->isNull());
    EXPECT_EQ(numberAt(watched, "AdTime"), 1) << "the video played without its page";
    const JsonValue reborn = stateOf(answers[9]);
    EXPECT_TRUE(reborn.find("other")->find("page")->isNull());
    EXPECT_EQ(numberAt(reborn, "panel"), 0) << "reborn went back to the battle";
    // The ticket earned by the video at answer 7 is spent by the rebirth at answer 9.
    EXPECT_EQ(numberAt(reborn, "AdTime"), 0) << "and used the ticket";
}

}  // namespace
}  // namespace slime
