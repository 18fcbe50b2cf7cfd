#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverPlay.h"
#include "platform/json/JsonWriter.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

std::vector<std::string> shippedTargets() {
    const auto game = parseJson(contentOf(std::string(SLIME_DATA_DIR) + "/game.json"));
    std::vector<std::string> targets;
    for (const JsonValue& path : game->find("guideList")->items())
        targets.push_back(*path.asString());
    return targets;
}

const JsonValue* overlayOf(const JsonValue& uiAnswer) {
    const JsonValue* nodes = uiAnswer.find("nodes");
    return nodes != nullptr && nodes->size() > 0 ? &nodes->items()[0] : nullptr;
}

// Everything a tap could change that the state shows, without what the clock moves and the
// sounds of the taps before.
JsonValue withoutClock(JsonValue state) {
    JsonValue kept = JsonValue::object();
    for (const auto& [name, value] : state.members()) {
        if (name != "Exp" && name != "boss" && name != "roster" && name != "sounds") {
            kept.set(name, value);
        }
    }
    return kept;
}

TEST(ScenarioTutorial, AFreshStoreRunsTheTutorialToItsEndByTapsInsideTheHoles) {
    TempFolder folder;
    const auto targets = shippedTargets();
    ASSERT_GE(targets.size(), 3u);
    // For each target: the overlay, a tap outside its hole (on the boss picture or, while the
    // boss is the target, on the currency bar), the state, the tap inside.
    std::string commands = "tap text:开始游戏\nadvance 0.1\n";
    for (const std::string& target : targets) {
        commands += "ui Canvas/HoleMask\nstate\ntap Canvas/TopPanel\nstate\ntap " + target +
                    "\nadvance 0.1\n";
    }
    commands += "ui Canvas/HoleMask\nstate\nquit\n";
    const auto answers = playAll({"--headless", "--seed", "2", "--clock", "2026-12-23T10:00:00",
                                  "--store", folder.file("prefs.db")},
                                 commands);
    ASSERT_EQ(answers.size(), 2 + targets.size() * 6 + 3);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::size_t at = 2 + i * 6;
        SCOPED_TRACE(targets[i]);
        const JsonValue* overlay = overlayOf(answers[at]);
        ASSERT_NE(overlay, nullptr) << "the overlay is shown";
        ASSERT_NE(overlay->find("hole"), nullptr);
        EXPECT_EQ(textAt(answers[at + 2], "hit"), "Canvas/HoleMask") << "the overlay takes it";
        EXPECT_EQ(writeJson(withoutClock(stateOf(answers[at + 3]))),
                  writeJson(withoutClock(stateOf(answers[at + 1]))))
            << "a tap outside the hole changes nothing";
        EXPECT_EQ(textAt(answers[at + 4], "hit").rfind(targets[i], 0), 0u)
            << "inside the hole the target takes the tap";
    }
    EXPECT_EQ(overlayOf(answers[answers.size() - 3]), nullptr) << "the tutorial is over";
    EXPECT_EQ(numberAt(stateOf(answers[answers.size() - 2]), "panel"), 0) << "back in the battle";
}

TEST(ScenarioTutorial, SkippingTheTitleStartsWithoutIt) {
    TempFolder folder;
    const auto answers = playAll(headlessOn(folder.file("prefs.db")), "ui Canvas/HoleMask\nquit\n");
    EXPECT_EQ(overlayOf(answers.at(0)), nullptr);
}

}  // namespace
}  // namespace slime
