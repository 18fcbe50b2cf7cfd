/*
 * Plays a game from a stored late state through the screens of `walk`, using the driver's text
 * commands, and checks the painted picture against what the driver reports. For each named screen
 * the "ui" answer supplies labels and boxes, and the picture must show ink in them. The store has
 * to be filled before the battle starts, and the whole walk runs once per text size.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameShot.h"
#include "ShotArea.h"
#include "app/DriverCommands.h"
#include "app/ScreenWalk.h"
#include "platform/json/JsonValue.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/ui/TextSize.h"
#include "support/DriverAnswers.h"
#include "support/TempFolder.h"

namespace slime::test {
namespace {

// Every key of a store file, copied into the in-memory store the shot plays on.
void copyStore(const std::string& path, MemoryPrefsStore& into) {
    auto from = SqlitePrefsStore::open(path, nullptr);
    ASSERT_TRUE(from);
    for (const std::string& key : from->keys()) {
        // Each value is copied by its own type, so typed reads of the copy answer as the file
        // would. A key whose kind is not known is copied as text.
        switch (from->kindOf(key).value_or(PrefsKind::Text)) {
            case PrefsKind::Int:
                into.setInt(key, from->getInt(key));
                break;
            case PrefsKind::Float:
                into.setFloat(key, from->getFloat(key));
                break;
            case PrefsKind::Text:
                into.setString(key, from->getString(key));
                break;
        }
    }
}

bool chinese(const std::string& text) {
    // In UTF-8 every byte of a non-ASCII character has its high bit set, so one such byte is
    // enough: "HP 100" is not Chinese, "HP 史" is.
    return std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
}

// The readability walk drawn by the window's painter, at both text sizes: on every screen,
// each Chinese text the driver reports in view (not under a popup, not scrolled away) leaves
// glyphs inside its box. SLIME_SHOTS keeps the last picture.
class WalkScreensTest : public ::testing::TestWithParam<TextSize> {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }
    // The text size is shared by the whole process and the walk changes it, so it is put back for
    // the tests that follow.
    void TearDown() override { setTextSize(TextSize::normal); }
};

TEST_P(WalkScreensTest, EveryShownTextOfEveryScreenIsDrawn) {
    GameShot shot;
    ASSERT_TRUE(shot.fonts.usable()) << "no CJK font: install fonts-wqy-microhei";
    TempFolder folder;
    copyStore(lateStore(folder), shot.store);
    shot.startBattle();
    DriverCommands commands(shot.engine, shot.store, shot.ads);
    const auto run = [&](const std::string& line) {
        JsonValue answer = commands.execute(line).answer;
        // Every command has to succeed: a failed step would leave the walk on the wrong screen,
        // and later checks would judge that one.
        EXPECT_TRUE(answer.find("ok")->asBool().value_or(false)) << line;
        return answer;
    };
    run("setting notation scientific");
    run(std::string("setting textsize ") + (GetParam() == TextSize::large ? "large" : "normal"));
    run("advance 0.5");
    for (const Screen& screen : walk()) {
        std::size_t from = 0;
        // Each command must end with a newline, as text after the last one is not run. "a\nb\n"
        // runs a and b, while "a\nb" runs only a.
        for (std::size_t end; (end = screen.commands.find('\n', from)) != std::string::npos;
             from = end + 1) {
            run(screen.commands.substr(from, end - from));
        }
        run("advance 0.5");
        // An entry without a name only leads on to later screens: its commands run, but nothing is
        // judged.
        if (screen.name.empty()) continue;
        // No time is advanced between the report and the drawing, so the reported boxes fit the
        // picture.
        const JsonValue look = run("ui");
        const PngImage picture = shot.draw();
        int judged = 0;
        for (const JsonValue& node : look.find("nodes")->items()) {
            const std::string text = textAt(node, "text");
            if (textAt(node, "kind") != "label" || !chinese(text) ||
                node.find("covered") != nullptr || node.find("clipped") != nullptr) {
                continue;
            }
            const Rect rect = rectAt(node);
            ++judged;
            EXPECT_GT(picture.ink(inShot(rect)), 10) << screen.name << ": " << textAt(node, "path")
                                                     << " '" << text << "' shows no glyphs";
        }
        // Without this count a screen whose labels were all skipped would pass with nothing
        // checked.
        EXPECT_GT(judged, 0) << screen.name << " shows no text";
    }
    shot.keep("walk");
}

INSTANTIATE_TEST_SUITE_P(TextSizes, WalkScreensTest,
                         ::testing::Values(TextSize::normal, TextSize::large),
                         [](const auto& param) {
                             return std::string(param.param == TextSize::large ? "large"
                                                                               : "normal");
                         });

}  // namespace
}  // namespace slime::test
