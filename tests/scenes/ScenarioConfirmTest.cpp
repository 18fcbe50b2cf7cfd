/*
 * Plays scripted driver sessions on stores seeded beforehand and checks what the game asks or
 * tells before something is lost: a memory, paid skill offers, a picked room, or the data of a
 * reset. `prepare` writes keys straight into the store file and `play` then runs the driver on the
 * same path, so a second `play` carries on from what the first left there. Each command line gives
 * one answer and `play` adds `quit`, so tests find an answer by its position, often counted back
 * from the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DriverPlay.h"
#include "platform/json/JsonWriter.h"
#include "platform/store/SqlitePrefsStore.h"
#include "support/StoredMemories.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

constexpr const char* memoryPanel = "tap Canvas/BottomBar/btn3\n";
constexpr const char* discard = "tap Canvas/Panels/StorePanel/UpShow/DiscardButton\n";
constexpr const char* dialog = "Canvas/ConfirmDialog";

std::string selectMemory(int id) {
    return "tap Canvas/Panels/StorePanel/RemView/RemGrid/Rem" + std::to_string(id) + "\n";
}

// A new store that `prepare` has written into, and the driver's usual start on it.
class ScenarioConfirm : public testing::Test {
protected:
    // Has to come before `play`, which reads what is flushed here. A failed ASSERT leaves only
    // this method, so the test goes on to its next step.
    void prepare(const std::function<void(PrefsStore&)>& write) {
        auto store = SqlitePrefsStore::open(path, nullptr);
        ASSERT_TRUE(store);
        write(*store);
        ASSERT_TRUE(store->flush());
    }
    std::vector<JsonValue> play(const std::string& commands) {
        return playAll(headlessOn(path), commands + "quit\n");
    }

    TempFolder folder;
    // Built from `folder`, so it has to stay declared after it: members are initialised in
    // declaration order.
    std::string path = folder.file("prefs.db");
};

// Whether a `ui` answer lists a node whose `member` (path or text) holds `part` where `at`
// `start` says (at its start, or anywhere).
bool hasNode(const JsonValue& answer, const char* member, const std::string& part, bool start) {
    const JsonValue* nodes = answer.find("nodes");
    EXPECT_NE(nodes, nullptr) << writeJson(answer);
    // EXPECT does not stop the function, so a null list has to be left before it is read.
    if (nodes == nullptr) return false;
    for (const JsonValue& node : nodes->items()) {
        const std::size_t found = textAt(node, member).find(part);
        if (start ? found == 0 : found != std::string::npos) return true;
    }
    return false;
}

// Matches a prefix, so `Canvas/ConfirmDialog` is also found through a node below it such as
// `Canvas/ConfirmDialog/box`.
bool lists(const JsonValue& answer, const std::string& path) {
    return hasNode(answer, "path", path, true);
}

bool shows(const JsonValue& answer, const std::string& text) {
    return hasNode(answer, "text", text, false);
}

std::size_t memoryCount(const JsonValue& answer) {
    return stateOf(answer).find("memories")->size();
}

TEST_F(ScenarioConfirm, ADiscardAsksFirstWhileTheSwitchIsOnAndActsAtOnceWhenOff) {
    struct Case {
        const char* name;
        const char* switchLine;
        bool asks;
    };
    for (const Case& c : {Case{"on", "", true}, Case{"off", "setting confirm off\n", false}}) {
        SCOPED_TRACE(c.name);
        // Each case plays on a store of its own in place of the fixture's, so a memory discarded
        // in one cannot lower the count in the other.
        TempFolder own;
        path = own.file("prefs.db");
        prepare(storeTwoMemories);
        const auto answers = play(std::string(c.switchLine) + memoryPanel + selectMemory(5) +
                                  discard + "ui\nstate\n");
        // The script ends in `ui`, `state` and the added `quit`. Counting from the end finds the
        // `ui` answer whether or not the switch line put one more answer in front.
        const std::size_t at = answers.size() - 3;
        EXPECT_EQ(lists(answers[at], dialog), c.asks);
        EXPECT_EQ(memoryCount(answers[at + 1]), c.asks ? 2u : 1u);
        if (!c.asks) continue;
        EXPECT_TRUE(shows(answers[at], "草丛哥布林的记忆")) << "the dialog names what is lost";
        // The first run left its dialog unanswered, so this second run on the same store must
        // still find both memories for the confirmed discard to leave one.
        const auto confirmed = play(std::string(memoryPanel) + selectMemory(5) + discard +
                                    "tap Canvas/ConfirmDialog/box/confirm\nstate\n");
        EXPECT_EQ(memoryCount(confirmed[confirmed.size() - 2]), 1u);
    }
}

TEST_F(ScenarioConfirm, TheEquippedMemoryIsNotDiscardedAndATipSaysWhy) {
    prepare(storeTwoMemories);
    const auto answers = play(std::string(memoryPanel) + selectMemory(6) + discard + "ui\nstate\n");
    const JsonValue& shown = answers[answers.size() - 3];
    EXPECT_FALSE(lists(shown, dialog));
    EXPECT_TRUE(shows(shown, "已装备的记忆不能丢弃")) << writeJson(shown);
    EXPECT_EQ(memoryCount(answers[answers.size() - 2]), 2u);
}

TEST_F(ScenarioConfirm, ClosingPaidOffersAsksAndEscapeKeepsThem) {
    const std::string skillDialog = "Canvas/ExSkillDialog/box/";
    const auto answers =
        play("tap text:绿史莱姆\nadvance 0.5\ntap text:获取额外技能\ntap " + skillDialog +
             "ListShow/confirm\nstate\ntap " + skillDialog + "cancel\nui\nkey Escape\nui\nstate\n");
    // Eleven answers make `at` 6, the `ui` after the cancel tap; 8 is the `ui` after Escape and 9
    // the last `state`. `at - 2` is the `state` between the paid draw and the cancel.
    const std::size_t at = answers.size() - 5;
    ASSERT_TRUE(lists(answers[at], dialog)) << writeJson(answers[at]);
    EXPECT_TRUE(shows(answers[at], "支付的100记忆碎片不会退还"));
    EXPECT_TRUE(shows(answers[at], "下次抽取需要花费200记忆碎片"));
    EXPECT_FALSE(lists(answers[at + 2], dialog));
    EXPECT_TRUE(lists(answers[at + 2], skillDialog + "skillShow")) << "the offers stay";
    EXPECT_EQ(textAt(stateOf(answers[at + 3]), "jiyi"), textAt(stateOf(answers[at - 2]), "jiyi"));
}

TEST_F(ScenarioConfirm, LeavingTheRoomPickerKeepsTheGoldAndBuildsNoRoom) {
    prepare([](PrefsStore& store) { store.setString("coin", "1000000"); });
    const std::string open =
        "tap Canvas/BottomBar/btn2\ntap text:扩建孵化室\ntap Canvas/RoomConfirm/box/confirmbtn\n";
    // `open` is three commands, so 3 is the look at the picker, 5 the look after the cancel and 6
    // the state. The second round ends in `state` and `quit`, hence `size() - 2` below.
    const auto answers =
        play(open + "ui Canvas/RoomPicker\ntap Canvas/RoomPicker/box/cancel\nui\nstate\n" + open +
             "tap text:绿史莱姆\nstate\n");
    ASSERT_TRUE(lists(answers[3], "Canvas/RoomPicker")) << "the room was paid for";
    EXPECT_FALSE(lists(answers[5], "Canvas/RoomPicker"));
    const JsonValue left = stateOf(answers[6]);
    EXPECT_EQ(numberAt(left, "coin"), 1'000'000);
    EXPECT_EQ(left.find("rooms")->size(), 0u);
    // A pick after the leave pays once and builds the one room.
    const JsonValue picked = stateOf(answers[answers.size() - 2]);
    EXPECT_EQ(picked.find("rooms")->size(), 1u);
    EXPECT_LT(numberAt(picked, "coin"), 1'000'000);
}

TEST_F(ScenarioConfirm, TheResetPagesSayWhatTheyKeepBelowWhatTheyReset) {
    for (const char* button : {"RebornBtn", "LunhuiBtn"}) {
        SCOPED_TRACE(button);
        const auto answers =
            play(std::string("tap Canvas/BottomBar/btn4\ntap Canvas/Panels/OtherPanel/") + button +
                 "\nui\n");
        const JsonValue& shown = answers[answers.size() - 2];
        EXPECT_TRUE(shows(shown, "重置的数据"));
        EXPECT_TRUE(shows(shown, "保留的数据")) << writeJson(shown);
    }
}

}  // namespace
}  // namespace slime
