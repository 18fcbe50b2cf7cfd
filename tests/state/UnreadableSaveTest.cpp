/*
 * Checks what happens when a stored value cannot be read: the load goes on with a fallback, copies
 * the raw text to a key starting with "unreadable.", and reports it in one line on the error
 * stream. The copy matters because the next save writes the fallback over the original key. A
 * table of broken values runs through load and save, and further tests cover repeated damage,
 * control characters in the report, and a whole game start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/engine/Engine.h"
#include "platform/store/MemoryPrefsStore.h"
#include "scenes/GameProcessState.h"
#include "state/DataManager.h"
#include "state/SavedValues.h"
#include "state/UnreadableValues.h"
#include "support/StartedGame.h"

namespace slime {
namespace {

// The manager stands outside any scene, so a load or save happens only when a test calls it.
// Static state is reset around each test.
class UnreadableSave : public ::testing::Test {
protected:
    UnreadableSave() {
        PrefsStore::setCurrent(&store);
        GameProcessState::reset();
    }
    ~UnreadableSave() override {
        GameProcessState::reset();
        PrefsStore::setCurrent(nullptr);
    }

    MemoryPrefsStore store;
    Engine engine;
    DataManager data;
};

// One broken value with everything expected of it; a key may occur in several entries.
struct BrokenValue {
    const char* key;
    std::function<void(PrefsStore&)> store;  // puts the broken value in
    const char* raw;                         // the stored text that must be kept
    std::function<bool()> fellBack;          // the value in memory is the fallback
};

// Far beyond anything play reaches: refused, or every frame would spend milliseconds on it.
const std::string kHugeExp(30000, '8');

// The entries hold bare pointers to their texts. These stay valid because the texts are literals
// or the namespace constant kHugeExp.
std::vector<BrokenValue> brokenValues() {
    auto text = [](const char* key, const char* value) {
        return [=](PrefsStore& s) { s.setString(key, value); };
    };
    // Parsing is strict: an exponent as in "1e5" or the leading space in " 12" is refused. So is a
    // value of the wrong kind, such as an integer under jiyi or the text "3" under LunhuiTimes.
    return {
        {"Exp", text("Exp", "abc"), "abc", [] { return DataManager::Exp == 0; }},
        {"Exp", text("Exp", "1e5"), "1e5", [] { return DataManager::Exp == 0; }},
        {"Exp", text("Exp", kHugeExp.c_str()), kHugeExp.c_str(),
         [] { return DataManager::Exp == 0; }},
        {"coin", text("coin", "99999999999999999999"), "99999999999999999999",
         [] { return DataManager::coin == 0; }},
        {"dna", text("dna", " 12"), " 12", [] { return DataManager::dna == 0; }},
        {"jiyi", [](PrefsStore& s) { s.setInt("jiyi", 5); }, "5",
         [] { return DataManager::jiyi == 0; }},
        {"LunhuiTimes", text("LunhuiTimes", "3"), "3",
         [] { return DataManager::LunhuiTimes == 0; }},
        {"AdTime", [](PrefsStore& s) { s.setInt("AdTime", -2); }, "-2",
         [] { return DataManager::AdTime == 0; }},
        {"intdic", text("intdic", "{not json"), "{not json",
         [] { return DataManager::intdic.empty(); }},
        {"switch", text("switch", "[true]"), "[true]",
         [] { return DataManager::switchparamdic.empty(); }},
        {"ExtraSkills", text("ExtraSkills", R"({"slime01":5})"), R"({"slime01":5})",
         [] { return DataManager::ExtraSkillDic.empty(); }},
        {"hislvdic", text("hislvdic", R"({"slime01":4,"slime02":"x","slime03":3000000000})"),
         R"({"slime01":4,"slime02":"x","slime03":3000000000})",
         [] {
             // Only the bad entries are lost: "x" is no number and 3000000000 does not fit a
             // signed 32-bit integer, while slime01 keeps its 4. The text kept aside is still the
             // whole dictionary.
             return DataManager::hislvdic.size() == 1 && DataManager::hislvdic.get("slime01") == 4;
         }},
        // A price is divided by (1 + reduction): -1 would make it free (or infinite), below -1
        // it would pay the player, and an infinite one makes it free.
        {"LvUpDec", text("LvUpDec", R"({"slime01":-1,"slime02":0.5})"),
         R"({"slime01":-1,"slime02":0.5})",
         [] {
             // The fallback of -9 tells an entry that was set to 0 from one that is missing. The
             // reduction of -1 stays in the dictionary as 0, and the valid 0.5 beside it is
             // untouched.
             return DataManager::LvUpDec.get("slime01", -9) == 0 &&
                    DataManager::LvUpDec.get("slime02", -9) == 0.5;
         }},
        {"LvUpDec", text("LvUpDec", R"({"slime01":-3.5})"), R"({"slime01":-3.5})",
         [] { return DataManager::LvUpDec.get("slime01", -9) == 0; }},
        // Beyond a double: left out, so the species starts again from no reduction.
        {"LvUpDec", text("LvUpDec", R"({"slime01":1e999,"slime02":0.5})"),
         R"({"slime01":1e999,"slime02":0.5})",
         [] {
             return !DataManager::LvUpDec.contains("slime01") &&
                    DataManager::LvUpDec.get("slime02", -9) == 0.5;
         }},
    };
}

TEST_F(UnreadableSave, FallsBackKeepsTheRawTextAndNamesTheKey) {
    for (const auto& c : brokenValues()) {
        // Names the text along with the key, since Exp and LvUpDec each appear more than once.
        SCOPED_TRACE(std::string(c.key) + " = " + c.raw);
        MemoryPrefsStore fresh;
        PrefsStore::setCurrent(&fresh);
        GameProcessState::reset();
        c.store(fresh);

        ::testing::internal::CaptureStderr();
        data.loadthisdata();
        const std::string errors = ::testing::internal::GetCapturedStderr();

        EXPECT_TRUE(c.fellBack());
        // The place where the load keeps the raw text of this key.
        const std::string side = std::string("unreadable.") + c.key;
        EXPECT_EQ(fresh.getString(side), c.raw);
        EXPECT_NE(errors.find(std::string("\"") + c.key + "\""), std::string::npos) << errors;
        // Exactly one line, even for a dictionary with several bad entries.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;

        // The next save writes the fallback under the key and leaves the kept text alone.
        data.SaveData();
        EXPECT_EQ(fresh.getString(side), c.raw);
        // The key itself no longer holds the broken text, so the next load has nothing to report.
        EXPECT_NE(UnreadableValues::rawText(c.key), c.raw);
        // The fixture's store has to be current again before the local one is destroyed at the end
        // of the pass.
        PrefsStore::setCurrent(&store);
    }
}

// The first text keeps the plain side key and a different one gets a number, so "def" lands under
// ".2" and "abc" is not overwritten.
TEST_F(UnreadableSave, ALaterDifferentTextIsKeptBesideTheFirst) {
    store.setString("Exp", "abc");
    data.loadthisdata();
    data.SaveData();
    store.setString("Exp", "def");
    data.loadthisdata();
    EXPECT_EQ(store.getString("unreadable.Exp"), "abc");
    EXPECT_EQ(store.getString("unreadable.Exp.2"), "def");
}

// No save has replaced the text yet, so the second load meets it again. It equals the copy already
// kept and gets no second key.
TEST_F(UnreadableSave, TheSameTextReadAgainBeforeASaveIsKeptOnce) {
    store.setString("Exp", "abc");
    data.loadthisdata();
    data.loadthisdata();
    EXPECT_EQ(store.getString("unreadable.Exp"), "abc");
    EXPECT_FALSE(store.hasKey("unreadable.Exp.2"));
}

TEST_F(UnreadableSave, TheReportKeepsToOneLineWhateverTheSaveBrings) {
    // The key carries a newline and an escape character, either of which could upset the terminal
    // or split the report.
    const std::string key = "Exp\n\x1b[2Jforged";
    store.setString(key, "abc");
    ::testing::internal::CaptureStderr();
    UnreadableValues::keep(key, "not JSON: \"\x1b[31m\ninside\"", "0");
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors.find('\x1b'), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("\"Exp??[2Jforged\""), std::string::npos) << errors;
    // The side key is shown in the report as well and must be treated the same way.
    EXPECT_NE(errors.find("\"unreadable.Exp??[2Jforged\""), std::string::npos) << errors;
}

// A time that cannot be read gives the same empty result as a missing key, but its text is kept.
TEST_F(UnreadableSave, UnreadableSystemtimeMeansNoTimeAway) {
    store.setString("systemtime", "yesterday");
    EXPECT_FALSE(SavedValues::dateTime("systemtime").has_value());
    EXPECT_EQ(store.getString("unreadable.systemtime"), "yesterday");
}

TEST(UnreadableSaveStart, TheGameStartsAndGoesOnWithABrokenValue) {
    MemoryPrefsStore store;
    // Marks the first-game gift as already given, so this is the start of an existing game.
    store.setInt("firstgameAAA", 1);
    store.setString("Exp", "abc");
    store.setString("coin", "120");
    StartedGame game(store);
    EXPECT_EQ(DataManager::Exp, 0);
    // One broken value does not stop the others from loading.
    EXPECT_EQ(DataManager::coin, 120);
    // Six seconds pass the five-second interval once. That save puts "0" under Exp, and from then
    // on only the side key holds the old text.
    game.engine.runFrame(6);  // one periodic save
    EXPECT_EQ(store.getString("Exp"), "0");
    EXPECT_EQ(store.getString("unreadable.Exp"), "abc");
}

}  // namespace
}  // namespace slime
