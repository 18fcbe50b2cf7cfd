/*
 * Walks the tutorial overlay from a fresh store to its end and checks that taps outside its hole
 * do nothing. The list of targets and the captions come from the shipped game data, and the
 * commands are built from that list, so the expected number of answers grows with it. Rectangles
 * and holes are brought to one form, `Sides`, to test that a caption stays on the screen and off
 * the hole. Two shorter tests cover the level-up step without experience and a start that skips
 * the title.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverPlay.h"
#include "platform/json/JsonWriter.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

constexpr const char* levelUpButton =
    "Canvas/Panels/BattlePanel/view/UnitsPanel/DetailRow/Frame/DetailScroll/DetailPanel/btn1";

std::vector<std::string> shippedList(const char* field) {
    // Reading the shipped file keeps the test in step with the data; the file must parse and hold
    // `field`, as neither is tested here.
    const auto game = parseJson(contentOf(std::string(SLIME_DATA_DIR) + "/game.json"));
    std::vector<std::string> texts;
    for (const JsonValue& text : game->find(field)->items()) texts.push_back(*text.asString());
    return texts;
}

std::vector<std::string> shippedTargets() { return shippedList("guideList"); }

const JsonValue* overlayOf(const JsonValue& uiAnswer) {
    const JsonValue* nodes = uiAnswer.find("nodes");
    // Null stands for an overlay that is not shown. Otherwise the pointer leads into `uiAnswer`,
    // which must stay alive.
    return nodes != nullptr && nodes->size() > 0 ? &nodes->items()[0] : nullptr;
}

const JsonValue* nodeAt(const JsonValue& uiAnswer, const std::string& path) {
    for (const JsonValue& node : uiAnswer.find("nodes")->items()) {
        if (textAt(node, "path") == path) return &node;
    }
    return nullptr;
}

// left, top, right, bottom of a `ui` rect [x, y, w, h] or a hole [left, top, right, bottom].
struct Sides {
    double left, top, right, bottom;
};

std::vector<double> numbers(const JsonValue& list) {
    std::vector<double> values;
    // An entry that is not a number becomes -1, so the positions of the others do not shift.
    for (const JsonValue& v : list.items()) values.push_back(v.asDouble().value_or(-1));
    return values;
}

Sides rectOf(const JsonValue& node) {
    const auto r = numbers(*node.find("rect"));
    // Turns width and height into edges: [10, 20, 30, 40] becomes left 10, top 20, right 40,
    // bottom 60.
    return {r.at(0), r.at(1), r.at(0) + r.at(2), r.at(1) + r.at(3)};
}

Sides holeOf(const JsonValue& overlay) {
    const auto h = numbers(*overlay.find("hole"));
    return {h.at(0), h.at(1), h.at(2), h.at(3)};
}

bool overlap(const Sides& a, const Sides& b) {
    // The comparisons are strict, so two boxes that merely share an edge do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Everything a tap could change that the state shows, without what the clock moves and the
// sounds of the taps before.
JsonValue withoutClock(const JsonValue& state) {
    JsonValue kept = JsonValue::object();
    for (const auto& [name, value] : state.members()) {
        // These move with the battle or with the tap itself and would make two states differ even
        // though the tap had no effect.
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
    const auto captions = shippedList("guideCaptions");
    // Captions and targets are matched by index, so the two lists must be equally long.
    ASSERT_EQ(captions.size(), targets.size());
    // For each target: the overlay, a tap outside its hole (on the boss picture or, while the
    // boss is the target, on the currency bar), the state, the tap inside. Half a minute of
    // battle first pays for the level-up step.
    std::string commands = "tap text:开始游戏\nadvance 30\n";
    for (const std::string& target : targets) {
        // Adds six commands per target: overlay, state, outside tap, state, inside tap and a short
        // advance.
        commands += "ui Canvas/HoleMask\nstate\ntap Canvas/TopPanel\nstate\ntap " + target +
                    "\nadvance 0.1\n";
    }
    commands += "ui Canvas/HoleMask\nstate\nquit\n";
    const auto answers = playAll({"--headless", "--seed", "2", "--clock", "2026-12-23T10:00:00",
                                  "--store", folder.file("prefs.db")},
                                 commands);
    // Two answers come before the steps and three after them; with three targets that makes 2 + 18
    // + 3 = 23.
    ASSERT_EQ(answers.size(), 2 + targets.size() * 6 + 3);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Start of this target's six answers: 2 for the first, 8 for the second.
        const std::size_t at = 2 + i * 6;
        SCOPED_TRACE(targets[i]);
        const JsonValue* overlay = overlayOf(answers[at]);
        ASSERT_NE(overlay, nullptr) << "the overlay is shown";
        ASSERT_NE(overlay->find("hole"), nullptr);
        EXPECT_EQ(textAt(answers[at + 2], "hit"), "Canvas/HoleMask") << "the overlay takes it";
        EXPECT_EQ(writeJson(withoutClock(stateOf(answers[at + 3]))),
                  writeJson(withoutClock(stateOf(answers[at + 1]))))
            << "a tap outside the hole changes nothing";
        // `rfind` from position 0 tests the beginning of the path, so a hit on a child of the
        // target counts as well.
        EXPECT_EQ(textAt(answers[at + 4], "hit").rfind(targets[i], 0), 0u)
            << "inside the hole the target takes the tap";
        // The step's words, on their box, inside the screen and off the hole.
        const JsonValue* box = nodeAt(answers[at], "Canvas/HoleMask/Caption");
        const JsonValue* text = nodeAt(answers[at], "Canvas/HoleMask/Caption/Text");
        ASSERT_TRUE(box != nullptr && text != nullptr) << writeJson(answers[at]);
        EXPECT_EQ(textAt(*text, "text"), captions[i]);
        EXPECT_GE(text->find("font")->asDouble().value_or(0), 32);
        const Sides shown = rectOf(*box);
        // Coordinates are those of a screen 1080 wide and 1920 high.
        EXPECT_TRUE(shown.left >= 0 && shown.top >= 0 && shown.right <= 1080 &&
                    shown.bottom <= 1920)
            << writeJson(*box);
        EXPECT_FALSE(overlap(shown, holeOf(*overlay))) << writeJson(answers[at]);
    }
    // Counted from the end, the last three answers are the overlay, the state and `quit`.
    EXPECT_EQ(overlayOf(answers[answers.size() - 3]), nullptr) << "the tutorial is over";
    EXPECT_EQ(numberAt(stateOf(answers[answers.size() - 2]), "panel"), 0) << "back in the battle";
}

// Reaches the level-up step after 0.1 seconds, too early to have earned experience, and taps its
// button in vain. After 30 more seconds the same tap must succeed.
TEST(ScenarioTutorial, TheLevelUpStepWaitsForALevelUp) {
    TempFolder folder;
    const auto answers =
        playAll({"--headless", "--seed", "2", "--clock", "2026-12-23T10:00:00", "--store",
                 folder.file("prefs.db")},
                std::string("tap text:开始游戏\nadvance 0.1\n") +
                    "tap Canvas/Panels/BattlePanel/view/UnitsPanel/UnitScroll\nadvance 0.1\n" +
                    "ui Canvas/HoleMask\ntap " + levelUpButton + "\nadvance 0.1\nstate\n" +
                    "ui Canvas/HoleMask\nadvance 30\ntap " + levelUpButton +
                    "\nadvance 0.1\nstate\nui Canvas/HoleMask\nquit\n");
    ASSERT_EQ(answers.size(), 15u);
    // The overlay as the step begins, kept as the reference for both comparisons of the hole
    // below.
    const JsonValue& waiting = answers[4];
    const auto attackLevel = [](const JsonValue& answer) {
        return numberAt(stateOf(answer).find("roster")->items().at(0), "lv1");
    };
    EXPECT_EQ(attackLevel(answers[7]), 1) << "no Exp yet: no level-up";
    // The hole follows the target, so an unchanged hole means that the tutorial is still on this
    // step.
    EXPECT_EQ(writeJson(*overlayOf(answers[8])->find("hole")),
              writeJson(*overlayOf(waiting)->find("hole")))
        << "the step waits on its button";
    EXPECT_EQ(attackLevel(answers[12]), 2);
    EXPECT_NE(writeJson(*overlayOf(answers[13])->find("hole")),
              writeJson(*overlayOf(waiting)->find("hole")))
        << "the level-up moved the tutorial on";
}

TEST(ScenarioTutorial, SkippingTheTitleStartsWithoutIt) {
    TempFolder folder;
    const auto answers = playAll(headlessOn(folder.file("prefs.db")), "ui Canvas/HoleMask\nquit\n");
    // Starting straight in the battle must leave the overlay out, even though the store is new.
    EXPECT_EQ(overlayOf(answers.at(0)), nullptr);
}

}  // namespace
}  // namespace slime
