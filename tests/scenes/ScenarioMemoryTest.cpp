/*
 * Follows memories and extra skills through whole driver sessions: bosses killed until one leaves
 * a memory, that memory equipped to lower the price of a skill draw, a long memory read by
 * dragging its list, and a draw bought and shown on the unit's card. State passes between sessions
 * through the store file, so a later `playAll` with the same arguments continues the earlier game.
 * `quickMemoryData` and `storeMemoryOfEveryKind` set up the data or the store first, since the
 * driver gets only their paths. Answers are picked by index, one per command line, so adding a
 * command to a script shifts the indices after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DriverPlay.h"
#include "platform/json/JsonWriter.h"
#include "platform/store/SqlitePrefsStore.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

constexpr const char* card = "Canvas/Panels/BattlePanel/view/UnitsPanel/UnitScroll";
constexpr const char* listPrice = "Canvas/ExSkillDialog/box/ListShow/Cost";

// A copy of the shipped data whose bosses fall fast and carry no skill, and whose memories hold
// one entry of the only kind, "获取技能消耗减少" at 25 % a level, of quality 0.
std::string quickMemoryData(const TempFolder& folder) {
    // The copy lives inside `folder`, so the caller has to keep that folder for as long as a
    // driver run uses the returned path.
    std::string dir = folder.file("data");
    std::filesystem::copy(SLIME_DATA_DIR, dir, std::filesystem::copy_options::recursive);
    auto bosses = parseJson(contentOf(dir + "/bosses.json"));
    JsonValue changed = JsonValue::array();
    // Each boss is taken by value because it is changed here; the parsed list itself stays as
    // read. The fields not set below keep their shipped values.
    for (JsonValue boss : bosses->items()) {
        boss.set("maxLife", JsonValue::string("100"));
        boss.set("defaultAttackAbility", JsonValue::number(std::int64_t{0}));
        boss.set("skills", JsonValue::array());
        boss.set("CitiaoNum", JsonValue::number(std::int64_t{1}));
        boss.set("minquality", JsonValue::number(std::int64_t{0}));
        boss.set("maxquality", JsonValue::number(std::int64_t{0}));
        changed.push_back(std::move(boss));
    }
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before a driver run opens it.
    std::ofstream(dir + "/bosses.json", std::ios::trunc) << writeJson(changed);
    std::ofstream(dir + "/citiao.json", std::ios::trunc)
        << R"([{"id":"获取技能消耗减少","expgain":1,"jiacheng":0.25}])";
    return dir;
}

// Gives an empty text when no node was listed, so a comparison with an expected text fails instead
// of reading past the list.
std::string firstText(const JsonValue& answer) {
    const JsonValue* nodes = answer.find("nodes");
    if (nodes == nullptr || nodes->size() == 0) return {};
    return textAt(nodes->items()[0], "text");
}

TEST(ScenarioMemory, KilledBossesLeaveMemoriesAndTheEquippedOneLowersTheDrawPrice) {
    TempFolder folder;
    // Both runs share these arguments. The changed data is made once, while this list is built,
    // and the second run finds in the store the memory the first one collected.
    const std::vector<std::string> args = {
        "--headless", "--skip-title",         "--seed",  "11",
        "--clock",    "2026-12-23T10:00:00",  "--store", folder.file("prefs.db"),
        "--data",     quickMemoryData(folder)};
    // A complete reincarnation from the Other panel, then half an hour of fights.
    const auto collected =
        playAll(args,
                "tap Canvas/BottomBar/btn4\ntap Canvas/Panels/OtherPanel/LunhuiBtn\n"
                "tap Canvas/LunhuiDialog/box/whole\ntap Canvas/BottomBar/btn0\nadvance 1800 "
                "0.1\nstate\nquit\n");
    // Five commands come before `state`: three taps for the reincarnation, one back to the battle,
    // and the `advance` of 1800 seconds.
    const JsonValue state = stateOf(collected.at(5));
    ASSERT_EQ(numberAt(state, "LunhuiTimes"), 1);
    const JsonValue* memories = state.find("memories");
    ASSERT_TRUE(memories != nullptr && memories->size() > 0) << writeJson(state);
    const JsonValue& memory = memories->items()[0];
    const std::int64_t id = numberAt(memory, "id");
    // `EquipId` is 0 below while nothing is equipped, so a memory with the id 0 could not be told
    // from none.
    EXPECT_NE(id, 0);
    // The fallback is `true`, so an `equipped` that is not a boolean fails the check as well.
    EXPECT_FALSE(memory.find("equipped")->asBool().value_or(true));
    EXPECT_NE(textAt(memory, "name").find("的记忆"), std::string::npos);
    const JsonValue& entry = memory.find("entries")->items().at(0);
    EXPECT_EQ(textAt(entry, "kind"), "获取技能消耗减少");
    EXPECT_EQ(numberAt(state, "EquipId"), 0);

    // The price is looked at twice in one run, before and after equipping: answer 3 is the first
    // price, 8 the state once the memory is equipped, and 11 the second price. The dialog is
    // closed in between to reach the memory panel.
    const std::string equipAndLook =
        std::string("tap ") + card + "\nadvance 0.1\n" + "tap text:获取额外技能\nui " + listPrice +
        "\n" + "tap text:关闭\ntap Canvas/BottomBar/btn3\n" +
        "tap Canvas/Panels/StorePanel/RemView/RemGrid/Rem" + std::to_string(id) +
        "\ntap text:装备\nstate\n" + "tap Canvas/BottomBar/btn0\ntap text:获取额外技能\nui " +
        listPrice + "\nquit\n";
    const auto equipped = playAll(args, equipAndLook);
    EXPECT_EQ(firstText(equipped.at(3)), "100");
    const JsonValue after = stateOf(equipped.at(8));
    EXPECT_EQ(numberAt(after, "EquipId"), id);
    EXPECT_EQ(after.find("equipAdd")->find("获取技能消耗减少")->asDouble(), 0.25);
    EXPECT_EQ(firstText(equipped.at(11)), "80") << "100 ÷ 1.25";
}

// One equipped memory with an entry of every shipped kind, in the order of citiao.json: the
// most a boss of the shipped data could ever ask for.
std::vector<std::string> storeMemoryOfEveryKind(const std::string& path) {
    // The kinds are read from the shipped file rather than listed here, so a kind added there gets
    // its entry and is looked for on the displays too. The returned ids are what the test expects
    // to read.
    const auto kinds = parseJson(contentOf(std::string(SLIME_DATA_DIR) + "/citiao.json"));
    std::vector<std::string> ids;
    JsonValue entries = JsonValue::array();
    for (const JsonValue& kind : kinds->items()) {
        ids.push_back(textAt(kind, "id"));
        JsonValue entry = JsonValue::object();
        entry.set("data", kind);
        entry.set("color", JsonValue::number(std::int64_t{2}));
        entry.set("lv", JsonValue::number(std::int64_t{1}));
        entry.set("exp", JsonValue::number(std::int64_t{0}));
        entry.set("totalexp", JsonValue::number(std::int64_t{0}));
        entry.set("expgain", *kind.find("expgain"));
        entries.push_back(std::move(entry));
    }
    JsonValue memory = JsonValue::object();
    memory.set("maxnum", JsonValue::number(static_cast<std::int64_t>(ids.size())));
    memory.set("name", JsonValue::string("不死鸟的记忆"));
    memory.set("datas", std::move(entries));
    memory.set("bossid", JsonValue::number(std::int64_t{29}));
    JsonValue memories = JsonValue::object();
    // This key is the memory's id: `EquipId` below and the `Rem5` the test taps both have to match
    // it.
    memories.set("5", std::move(memory));
    auto store = SqlitePrefsStore::open(path, nullptr);
    EXPECT_TRUE(store);
    if (!store) return ids;
    store->setString("RemDatas", writeJson(memories));
    store->setInt("EquipId", 5);
    EXPECT_TRUE(store->flush());
    return ids;
}

bool isClipped(const JsonValue& node) { return node.find("clipped") != nullptr; }

TEST(ScenarioMemory, EveryEntryOfALongMemoryCanBeReadInsideItsDisplay) {
    TempFolder folder;
    const std::vector<std::string> kinds = storeMemoryOfEveryKind(folder.file("prefs.db"));
    ASSERT_GT(kinds.size(), 5u) << "more entries than a display shows at once";
    const std::vector<std::string> args = {"--headless", "--skip-title", "--store",
                                           folder.file("prefs.db")};
    const std::string panel = "Canvas/Panels/StorePanel/";
    // Each display gets a run of its own, so its list is looked at before any drag has moved it.
    for (const char* display : {"UpShow", "UnderShow"}) {
        const std::string top = panel + display;
        // A look at the display, then at it again as the entry list is dragged up: part way,
        // then to its end.
        const auto drag = [&](const char* distance) {
            return std::string("drag ") + distance + " " + top + "/CitiaoView\nui " + top + "\n";
        };
        const auto answers =
            playAll(args, "tap Canvas/BottomBar/btn3\ntap " + panel + "RemView/RemGrid/Rem5\nui " +
                              top + "\n" + drag("-200") + drag("-400") + "quit\n");
        // Two taps, then three looks with a drag before the second and the third, then `quit`: the
        // looks are answers 2, 4 and 6.
        ASSERT_EQ(answers.size(), 8u);
        std::vector<std::string> read;
        bool first = true;
        for (const JsonValue& look : {answers[2], answers[4], answers[6]}) {
            const auto& nodes = look.find("nodes")->items();
            // The first node listed is the display itself, the root of the look. Index 1 of a
            // `rect` is the top and 3 the height, so a top of 100 and a height of 300 give a
            // bottom of 400.
            const auto& frame = nodes.at(0).find("rect")->items();
            const double frameTop = *frame[1].asDouble();
            const double frameBottom = frameTop + *frame[3].asDouble();
            std::vector<bool> rowsClipped;
            for (const JsonValue& node : nodes) {
                const std::string path = textAt(node, "path");
                const std::size_t row = path.find("/CitiaoRow");
                if (row == std::string::npos) continue;
                // A path with no further slash after `/CitiaoRow` is the row itself; one with a
                // slash is a node inside it. The search starts at `row + 1` to step over the slash
                // in front of the name.
                if (path.find('/', row + 1) == std::string::npos) {
                    rowsClipped.push_back(isClipped(node));
                } else if (path.ends_with("/Des") && !isClipped(node)) {
                    const auto& rect = node.find("rect")->items();
                    EXPECT_GE(*rect[1].asDouble(), frameTop) << path;
                    EXPECT_LE(*rect[1].asDouble() + *rect[3].asDouble(), frameBottom) << path;
                    // Texts add up over the three looks, so an entry has to be whole in just one
                    // of them. One read twice does no harm, as the search below only asks whether
                    // it is there.
                    read.push_back(textAt(node, "text"));
                }
            }
            // At first four whole rows, and the edge of one more that tells the list goes on.
            if (first) {
                EXPECT_EQ(rowsClipped.size(), 5u) << display;
                EXPECT_EQ(std::count(rowsClipped.begin(), rowsClipped.end(), true), 1) << display;
            }
            first = false;
        }
        std::size_t found = 0;
        for (const std::string& kind : kinds) {
            const bool shown = std::any_of(read.begin(), read.end(), [&](const std::string& t) {
                // The `" +"` ends the name, so a kind whose name begins another's is not taken as
                // read through the longer one.
                return t.starts_with(kind + " +");
            });
            EXPECT_TRUE(shown) << display << ": " << kind;
            found += shown ? 1 : 0;
        }
        EXPECT_EQ(found, kinds.size());
    }
}

TEST(ScenarioMemory, TheDialogSellsADrawAndTheChosenSkillShowsOnTheCard) {
    TempFolder folder;
    const std::vector<std::string> args = {
        "--headless", "--skip-title",        "--seed",  "3",
        "--clock",    "2026-12-23T10:00:00", "--store", folder.file("prefs.db")};
    const auto answers =
        playAll(args, std::string("tap ") + card +
                          "\nadvance 0.1\ntap text:获取额外技能\ntap text:抽取技能\n" +
                          "ui Canvas/ExSkillDialog/box/skillShow/skill1/Text\n" +
                          "tap Canvas/ExSkillDialog/box/skillShow/skill1\nadvance 0.1\nstate\nui " +
                          card + "\nquit\n");
    // The offer's first line names the skill; its description follows.
    const std::string offer = firstText(answers.at(4));
    // An offer of `A\nB` gives `A`. Without a line break `find` returns `npos` and the whole offer
    // is taken, which the size check below then rejects, as it wants at least one character after
    // the break.
    const std::string chosen = offer.substr(0, offer.find('\n'));
    EXPECT_GT(offer.size(), chosen.size() + 1) << "the offer describes its skill";
    ASSERT_FALSE(chosen.empty());
    const JsonValue state = stateOf(answers.at(7));
    // The store is new, so the game starts with its 100000 and the one draw is the only cost.
    EXPECT_EQ(numberAt(state, "jiyi"), 100000 - 100) << "the first draw costs 100";
    EXPECT_EQ(numberAt(state, "ExtraSkillGetTimes"), 1);
    EXPECT_NE(state.find("roster")->items().at(0).find("ExtraSkill")->asString(), nullptr);
    EXPECT_NE(firstText(answers.at(8)).find("[" + chosen + "]"), std::string::npos)
        << firstText(answers.at(8));
}

}  // namespace
}  // namespace slime
