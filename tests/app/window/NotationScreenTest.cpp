#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "CaseName.h"
#include "GameShot.h"
#include "app/DriverCommands.h"
#include "app/UiTree.h"
#include "battle/BattleManager.h"
#include "platform/text/NumberNotation.h"
#include "platform/ui/Label.h"
#include "state/DataManager.h"
#include "state/DontDestory.h"
#include "units/UnitDataStatic.h"

namespace slime::test {
namespace {

constexpr float pixelsPerUnit = 0.5f;

struct Case {
    std::string name;
    Notation notation;
    // The least drawn size of a number against its label's designed size.
    float leastShare;
};

// A late game's battle (Exp 10^30, every species owned, hits landing) drawn as the window
// draws it, in each short notation: every number stays inside its box, none shrunk below
// three quarters of its designed size. (In full digits, today's look, the 31-digit Exp
// shrinks to a line and the 19-digit counts fill their boxes; SLIME_SHOTS keeps the pictures.)
class NotationScreenTest : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    void SetUp() override {
        ASSERT_TRUE(shot_.fonts.usable()) << "no CJK font: install fonts-wqy-microhei";
        store_.setInt("firstgameAAA", 1);
        store_.setString("Exp", "1" + std::string(30, '0'));
        store_.setString("coin", "9223372036854775807");
        store_.setString("dna", "1234567890123456789");
        store_.setString("jiyi", "987654321987654321");
        store_.setString("bossdata", "{\"bossid\":999,\"life\":" + std::string(48, '9') +
                                         ",\"attack\":1,\"magic\":1}");
    }

    GameShot shot_;
    MemoryPrefsStore& store_ = shot_.store;
    Engine& engine_ = shot_.engine;
};

bool hasDigit(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

SDL_Rect inShot(const JsonValue& rect) {
    const auto at = [&](std::size_t i) {
        return static_cast<int>(std::lround(*rect.items()[i].asDouble() * pixelsPerUnit));
    };
    return {at(0), at(1), at(2), at(3)};
}

TEST_P(NotationScreenTest, EveryNumberOfALateBattleStaysInsideItsBox) {
    setNotation(GetParam().notation);
    DontDestory::isFirstGame = false;
    engine_.loadScene("Game");
    DriverCommands commands(engine_, store_, shot_.ads);
    for (const UnitDataStatic* species : DataManager::mgr->udss) {
        if (!BattleManager::battleunitsdic.contains(species->BaseID)) {
            BattleManager::ins->testmake(*species);
        }
    }
    for (int frame = 0; frame < 90; ++frame) engine_.runFrame(1.0 / 60);
    const PngImage shot = shot_.draw();
    shot_.keep("late-" + GetParam().name);

    const JsonValue answer = commands.execute("ui").answer;
    const UiTree tree(engine_);
    int numbers = 0;
    for (const JsonValue& node : answer.find("nodes")->items()) {
        const std::string path = *node.find("path")->asString();
        const std::string text = *node.find("text")->asString();
        if (*node.find("kind")->asString() != "label" || !hasDigit(text) ||
            node.find("clipped") != nullptr || node.find("covered") != nullptr ||
            path.find("FlowText") != std::string::npos) {
            continue;
        }
        ++numbers;
        const SDL_Rect box = inShot(*node.find("rect"));
        // Nothing drawn just past the box's right edge along its rows: the text ends inside.
        // (A card's box reaches into the gap between two cards, where the ground changes.)
        const int right = box.x + box.w;
        const SDL_Rect past{right + 1, box.y, std::min(4, GameShot::width - right - 1), box.h};
        if (past.w > 0 && path.find("/UnitScroll") == std::string::npos) {
            EXPECT_EQ(shot.ink(past), 0) << path << ": " << text;
        }
        const Label& label = *tree.find(path)->getComponent<Label>();
        EXPECT_GE(*node.find("font")->asDouble(), label.fontSize() * GetParam().leastShare)
            << path << ": " << text;
    }
    EXPECT_GT(numbers, 8) << "the battle shows too few numbers";
}

INSTANTIATE_TEST_SUITE_P(Notations, NotationScreenTest,
                         ::testing::Values(Case{"scientific", Notation::scientific, 0.75f},
                                           Case{"chinese", Notation::chinese, 0.75f},
                                           Case{"letters", Notation::letters, 0.75f}),
                         CaseName{});

}  // namespace
}  // namespace slime::test
