/*
 * Plays one save through breeding, building a room, a research level, a room upgrade, a rebirth
 * and a full reincarnation, and checks the JSON answers of the driver. `play` turns a command list
 * into input for the store of one folder, so the second call carries on from what the first one
 * left there. Answers are picked by their index in the command list, and small helpers read
 * species, counts and node texts out of them. Later checks subtract figures of earlier states, so
 * the order of the commands is part of the test.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "DriverPlay.h"
#include "platform/json/JsonWriter.h"
#include "platform/text/TextFormat.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

constexpr const char* genes = "Canvas/Panels/DNAPanel";
constexpr const char* secondEntry = "Canvas/Panels/DNAPanel/units/content/DNAUnit[1]";
constexpr const char* firstRoom = "Canvas/Panels/RoomPanel/rooms/content/FuhuaRoom";
// The figure follows straight after this text, so its length is also the offset at which the
// number is parsed.
constexpr const char* rewardLine = "当前简单轮回可获取记忆碎片";

// One command from its parts, appended in turn (GCC 12 takes a chain of `std::string + ` on
// temporaries here for a read past a buffer and stops the -Werror build).
std::string command(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (const std::string_view part : parts) joined += part;
    return joined;
}

std::vector<JsonValue> play(const TempFolder& folder, const char* clock,
                            const std::vector<std::string>& commands) {
    std::string input;
    // One line per command keeps answer N matched to command N, which all the indexed checks below
    // depend on.
    for (const std::string& command : commands) input += command + "\n";
    std::vector<std::string> arguments = headlessOn(folder.file("prefs.db"));
    // Overwrites the last argument, so this needs the list from `headlessOn` to end with the
    // clock's value.
    arguments.back() = clock;
    return playAll(arguments, input);
}

// The pointer leads into `state`, so the caller must keep that value alive. Null means the species
// is not in the roster.
const JsonValue* speciesIn(const JsonValue& state, const std::string& id) {
    for (const JsonValue& species : state.find("roster")->items()) {
        if (textAt(species, "UnitBaseID") == id) return &species;
    }
    return nullptr;
}

std::int64_t countOf(const JsonValue& answer, const std::string& id) {
    const JsonValue state = stateOf(answer);
    const JsonValue* species = speciesIn(state, id);
    // -1 keeps a species missing from the roster apart from one whose count is zero.
    return species != nullptr ? numberAt(*species, "Count") : -1;
}

std::string textOfNode(const JsonValue& answer) {
    const JsonValue* nodes = answer.find("nodes");
    return nodes != nullptr && nodes->size() > 0 ? textAt(nodes->items()[0], "text") : "";
}

// The summary after a reset (the answer of `ui` on its text) opens with `paid` and says `also`.
void expectSummary(const JsonValue& answer, const std::string& paid, const char* also = "") {
    const std::string summary = textOfNode(answer);
    EXPECT_TRUE(summary.starts_with(paid)) << summary;
    // With the default empty `also` the search succeeds at position 0, so just the opening is
    // tested.
    EXPECT_NE(summary.find(also), std::string::npos) << summary;
}

TEST(ScenarioProgression, BreedBuildHatchUpgradeThenRebornAndReincarnate) {
    TempFolder folder;
    // A quarter of an hour of play earns the experience of the second species and the gold of
    // a room.
    play(folder, "2026-12-23T10:00:00", {"advance 900 0.1", "quit"});

    // The numbers in the trailing comments are the indexes used on `answers`; a command added or
    // removed here shifts every later one. The first run covers 900 seconds from 10:00:00 and so
    // ends at 10:15:00, which puts this run's start at 10:15:30 thirty seconds later.
    const std::vector<std::string> commands{
        "tap Canvas/BottomBar/btn1",
        command({"tap ", secondEntry, "/guyong"}),
        command({"tap ", secondEntry}),
        command({"tap ", genes, "/units/content/DNAView/btn1"}),
        command({"tap ", genes, "/DNAInfo/leveupbtn"}),
        "tap Canvas/BottomBar/btn2",
        command({"tap ", firstRoom}),
        "tap Canvas/RoomConfirm/box/confirmbtn",
        "tap Canvas/RoomPicker/box/view/content/SelectFuhuaObect[1]",
        "advance 1.5",
        "state",  // 10
        "advance 1",
        "state",  // 12
        "advance 1",
        "state",  // 14
        command({"ui ", firstRoom, "/speed"}),
        command({"tap ", firstRoom}),
        "tap Canvas/RoomConfirm/box/confirmbtn",
        "state",  // 18
        "tap Canvas/BottomBar/btn4",
        "tap Canvas/Panels/OtherPanel/RebornBtn",
        "tap Canvas/OtherMask/Box/confirm",
        "state",                           // 22
        "ui Canvas/ResetSummary/box/Des",  // 23
        "tap Canvas/ResetSummary/box/cancel",
        "tap Canvas/BottomBar/btn4",
        "tap Canvas/Panels/OtherPanel/LunhuiBtn",
        "ui Canvas/LunhuiDialog/box/Body/content/Des",  // 27
        "tap Canvas/LunhuiDialog/box/whole",
        "state",                           // 29
        "ui Canvas/ResetSummary/box/Des",  // 30
        "tap Canvas/ResetSummary/box/cancel",
        "tap Canvas/BottomBar/btn4",
        "tap Canvas/Panels/OtherPanel/LixianBtn",
        "state",  // 34
        "quit"};
    // Half a minute after the last save: no offline gains in the way.
    const auto answers = play(folder, "2026-12-23T10:15:30", commands);
    ASSERT_EQ(answers.size(), commands.size());

    const JsonValue built = stateOf(answers[10]);
    ASSERT_NE(speciesIn(built, "slime02"), nullptr) << "bred from the gene panel";
    const JsonValue& room = built.find("rooms")->items().at(0);
    EXPECT_EQ(textAt(room, "unitname"), "slime02");
    EXPECT_EQ(numberAt(room, "lv"), 1);
    const std::int64_t speed = numberAt(room, "speed");
    // 400 / 1.5 is 266.67: the state carries it cut down to 266, while the room's label in the
    // next check shows it rounded to 267.
    EXPECT_EQ(speed, 266);  // 400 / 1.5
    EXPECT_EQ(textOfNode(answers[15]).rfind("267 /s    升级 ", 0), 0U) << textOfNode(answers[15]);
    // One second passes between the two states, and again before the third. Both gains must be
    // exactly 266, 532 together; carrying the fraction over would give at least 533.
    EXPECT_EQ(countOf(answers[12], "slime02") - countOf(answers[10], "slime02"), speed);
    EXPECT_EQ(countOf(answers[14], "slime02") - countOf(answers[12], "slime02"), speed);
    const JsonValue* research = built.find("DNAUnits")->find("slime02");
    ASSERT_NE(research, nullptr);
    // The single research level bought through btn1 shows up as a 1 in the second slot.
    EXPECT_EQ(writeJson(*research), R"({"intparams":[0,1,0,0]})");

    const JsonValue upgraded = stateOf(answers[18]);
    EXPECT_EQ(numberAt(upgraded.find("rooms")->items().at(0), "lv"), 2);
    // No `advance` lies between answers 14 and 18, so no income blurs the price of 50.
    EXPECT_EQ(numberAt(upgraded, "coin"), numberAt(stateOf(answers[14]), "coin") - 50);

    const JsonValue reborn = stateOf(answers[22]);
    EXPECT_EQ(reborn.find("rooms")->size(), 0U);
    EXPECT_EQ(reborn.find("roster")->size(), 1U);
    // `research` still points into `built`, taken before the rebirth, so this compares the old
    // research with the new by content.
    EXPECT_EQ(*reborn.find("DNAUnits")->find("slime02"), *research) << "research survives";
    // The payment is measured from the states on both sides of the rebirth, then used to predict
    // the summary's text, so the page and the balance must agree.
    const std::int64_t genePoints = numberAt(reborn, "dna") - numberAt(upgraded, "dna");
    ASSERT_GT(genePoints, 0);
    expectSummary(answers[23], formatText("获得基因点：{0:N0}\n", {genePoints}));

    const std::string des = textOfNode(answers[27]);
    const auto at = des.rfind(rewardLine);
    ASSERT_NE(at, std::string::npos) << des;
    // `stoll` stops at the first character that is not part of the number, so text after the
    // figure does no harm.
    const std::int64_t figure = std::stoll(des.substr(at + std::string(rewardLine).size()));
    const JsonValue reincarnated = stateOf(answers[29]);
    // Tapping `whole` pays ten times the figure on the dialog: a figure of 3 would add 30.
    EXPECT_EQ(numberAt(reincarnated, "jiyi"), numberAt(reborn, "jiyi") + 10 * figure);
    expectSummary(answers[30], formatText("获得记忆碎片：{0:N0}\n", {10 * figure}),
                  "完整轮回次数：1");
    EXPECT_EQ(numberAt(reincarnated, "LunhuiTimes"), 1);
    EXPECT_EQ(numberAt(reincarnated, "dna"), 0);
    // Unlike the rebirth, this reset drops the research on slime02 and leaves the first species
    // with zeros.
    EXPECT_EQ(writeJson(*reincarnated.find("DNAUnits")), R"({"slime01":{"intparams":[0,0,0,0]}})");

    const JsonValue offline = stateOf(answers[34]);
    const JsonValue* page = offline.find("other")->find("page");
    // A page that is not open is a JSON null, so the pointer and the value are both tested before
    // `Des` is read.
    ASSERT_TRUE(page != nullptr && !page->isNull());
    EXPECT_NE(textAt(*page, "Des").find("当前最大离线时长9小时"), std::string::npos)
        << writeJson(*page);
}

}  // namespace
}  // namespace slime
