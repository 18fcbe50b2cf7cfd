#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DriverAnswers.h"
#include "support/SlimeRun.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

// The texts of the first nodes the `ui SEL` answers list.
std::vector<std::string> textsOf(const std::vector<JsonValue>& answers) {
    std::vector<std::string> texts;
    for (const JsonValue& answer : answers) {
        const JsonValue* nodes = answer.find("nodes");
        if (nodes != nullptr && nodes->size() > 0)
            texts.push_back(textAt(nodes->items()[0], "text"));
    }
    return texts;
}

// A late battle changes notation while it plays: the currency bar, the boss's life and a card
// show the new one by the next frame, though none of their inputs moved (the boss's life is
// rewritten only by hits).
TEST(NotationChange, TheBattleShowsANewNotationAtOnce) {
    TempFolder folder;
    const std::string store = folder.file("prefs.db");
    ASSERT_EQ(runProgram({SLIME_LATE_STORE, store}, "").status, 0);
    const DriverRun run = runSlime({"--headless", "--skip-title", "--store", store, "--seed", "1"},
                                   "advance 12\nui Canvas/Panels/BattlePanel/Boss/Hp\n"
                                   "setting notation letters\nadvance 0.02\n"
                                   "ui Canvas/TopPanel/dna/Value\n"
                                   "ui Canvas/Panels/BattlePanel/Boss/Hp\n"
                                   "setting notation full\nadvance 0.02\n"
                                   "ui Canvas/TopPanel/dna/Value\n"
                                   "ui Canvas/Panels/BattlePanel/Boss/Hp\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> texts = textsOf(answersOf(run.out));
    ASSERT_EQ(texts.size(), 5U) << run.out;
    EXPECT_EQ(texts[1], "1.000M");
    EXPECT_NE(texts[2].find_first_of("KMBT"), std::string::npos) << texts[2];
    EXPECT_EQ(texts[3], "1,000,000");
    EXPECT_EQ(texts[4].find_first_of("KMBT"), std::string::npos) << texts[4];
}

}  // namespace
}  // namespace slime
