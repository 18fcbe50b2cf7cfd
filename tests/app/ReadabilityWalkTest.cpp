#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScreenWalk.h"
#include "platform/json/JsonWriter.h"
#include "platform/store/SqlitePrefsStore.h"
#include "support/DriverAnswers.h"
#include "support/SlimeRun.h"
#include "support/StoredMemories.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

// What a player at phone size cannot read or hit on one screen: a label below `smallest`, a
// button or a working slider smaller than a fingertip (120 × 120 canvas px, about 46 dp), a
// text outside the canvas. Nodes under an open popup are not seen and not judged.
std::vector<std::string> faultsOf(const JsonValue& nodes, double smallest) {
    constexpr double finger = 120;
    std::vector<std::string> faults;
    for (const JsonValue& node : nodes.items()) {
        if (node.find("covered") != nullptr) continue;
        const std::string kind = textAt(node, "kind");
        const std::string text = textAt(node, "text");
        const auto [x, y, w, h] = rectAt(node);
        const std::string where = textAt(node, "path") + " \"" + text + "\"";
        const bool touchable = kind == "button" ||
                               (kind == "slider" && node.find("enabled")->asBool().value_or(false));
        if (touchable && (w < finger || h < finger)) {
            faults.push_back(where + ": a target of " + std::to_string(w) + " × " +
                             std::to_string(h));
        }
        if (kind != "label" || text.find_first_not_of(" \n") == std::string::npos) continue;
        const double font = node.find("font")->asDouble().value_or(0);
        if (font < smallest) faults.push_back(where + ": drawn at " + std::to_string(font));
        if (node.find("clipped") == nullptr && (x < 0 || y < 0 || x + w > 1080 || y + h > 1920)) {
            faults.push_back(where + ": outside the canvas");
        }
    }
    return faults;
}

// The whole walk at both text sizes, in scientific notation (a late game's full digits do not
// fit a phone's width by design: that is what the notations are for).
TEST(ReadabilityWalk, EveryScreenIsReadableAndEveryTargetFingerSizedAtBothTextSizes) {
    const std::vector<Screen> screens = walk();
    for (const auto& [size, smallest] : {std::pair{"normal", 32.0}, std::pair{"large", 40.0}}) {
        TempFolder folder;
        const std::string store = lateStore(folder);
        std::string script = std::string("setting notation scientific\nsetting textsize ") + size +
                             "\nadvance 0.5\n";
        for (const Screen& screen : screens) script += screen.commands + "advance 0.5\nui\n";
        const DriverRun run =
            runSlime({"--headless", "--skip-title", "--store", store, "--seed", "1"},
                     script + "quit\n", 120);
        ASSERT_EQ(run.status, 0) << run.err;
        // Every command must work; each screen's `ui` answer is the next one that lists nodes.
        std::vector<const JsonValue*> shown;
        const std::vector<JsonValue> answers = answersOf(run.out);
        for (const JsonValue& answer : answers) {
            EXPECT_TRUE(answer.find("ok")->asBool().value_or(false))
                << size << ": " << writeJson(answer);
            if (const JsonValue* nodes = answer.find("nodes")) shown.push_back(nodes);
        }
        ASSERT_EQ(shown.size(), screens.size()) << run.out;
        for (std::size_t i = 0; i < screens.size(); ++i) {
            if (screens[i].name.empty()) continue;
            for (const std::string& fault : faultsOf(*shown[i], smallest))
                ADD_FAILURE() << size << ", " << screens[i].name << ": " << fault;
        }
    }
}

// A first game: the title, then the tutorial's first steps, at both text sizes.
TEST(ReadabilityWalk, TheTitleAndTheTutorialAreReadableAtBothTextSizes) {
    for (const auto& [size, smallest] : {std::pair{"normal", 32.0}, std::pair{"large", 40.0}}) {
        TempFolder folder;
        const DriverRun run = runSlime(
            {"--headless", "--store", folder.file("prefs.db"), "--seed", "1"},
            std::string("setting textsize ") + size +
                "\nadvance 0.5\nui\ntap text:开始游戏\nadvance 1\nui\nadvance 5\nui\nquit\n");
        ASSERT_EQ(run.status, 0) << run.err;
        int looks = 0;
        for (const JsonValue& answer : answersOf(run.out)) {
            EXPECT_TRUE(answer.find("ok")->asBool().value_or(false)) << writeJson(answer);
            const JsonValue* nodes = answer.find("nodes");
            if (nodes == nullptr) continue;
            ++looks;
            for (const std::string& fault : faultsOf(*nodes, smallest))
                ADD_FAILURE() << size << ", look " << looks << ": " << fault;
        }
        EXPECT_EQ(looks, 3) << run.out;
    }
}

// A tip over an open dialog (the offline dialog's double reward asked before the video loaded)
// stands clear of the dialog's buttons, on top, readable, and is still there a second later.
TEST(ReadabilityWalk, ATipOverADialogLeavesItsButtonsFreeAndStaysToBeRead) {
    TempFolder folder;
    const std::string store = lateStore(folder);
    const DriverRun run = runSlime({"--headless", "--skip-title", "--store", store, "--seed", "1"},
                                   "advance 0.5\ntap Canvas/OfflinePanel/DoubleGain\nadvance 1.5\n"
                                   "ui\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<JsonValue> answers = answersOf(run.out);
    ASSERT_EQ(answers.size(), 5U) << run.out;
    const JsonValue* toast = nullptr;
    std::vector<const JsonValue*> buttons;
    for (const JsonValue& node : answers[3].find("nodes")->items()) {
        const std::string path = textAt(node, "path");
        if (path.starts_with("Canvas/TipRoot/") && textAt(node, "kind") == "label") toast = &node;
        if (path.starts_with("Canvas/OfflinePanel/") && textAt(node, "kind") == "button")
            buttons.push_back(&node);
    }
    ASSERT_NE(toast, nullptr) << "no tip shown";
    EXPECT_EQ(textAt(*toast, "text"), "广告还未加载完成，请稍候");
    EXPECT_EQ(toast->find("covered"), nullptr);
    EXPECT_GE(toast->find("font")->asDouble().value_or(0), 32);
    ASSERT_EQ(buttons.size(), 2U);
    for (const JsonValue* button : buttons)
        EXPECT_FALSE(rectAt(*toast).overlaps(rectAt(*button))) << textAt(*button, "path");
}

}  // namespace
}  // namespace slime
