/*
 * Presses the save key in a started game whose store refuses to write, and checks that both the
 * player and the caller learn of it. The values still reach the store's working copy, so the game
 * counts as saved there while the flush fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/KeyActions.h"
#include "platform/engine/GameObject.h"
#include "platform/store/WorkingCopyPrefsStore.h"
#include "platform/ui/Label.h"
#include "scenes/GameProcessState.h"
#include "support/StartedGame.h"
#include "ui/SaveFailureBanner.h"

namespace slime {
namespace {

// A store on a disk that takes nothing.
class FullDiskStore : public WorkingCopyPrefsStore {
protected:
    // The reason given here must come back through lastError().
    bool writeChanges(std::span<const Change>, std::span<const std::string>,
                      std::string& error) override {
        error = "the disk is full";
        return false;
    }
};

// Searches depth first for an exact match. An inactive node ends its branch, so hidden text does
// not count.
bool showsText(const GameObject& node, const std::string& text) {
    if (!node.activeInHierarchy()) return false;
    const Label* label = node.getComponent<Label>();
    if (label != nullptr && label->text() == text) return true;
    for (const auto& child : node.children()) {
        if (showsText(*child, text)) return true;
    }
    return false;
}

TEST(KeyActionsTest, ASaveKeyWhoseFlushFailsSaysSoInTheTipAndTheAnswer) {
    GameProcessState::reset();
    FullDiskStore store;
    {
        // The inner scope ends the game before the last reset, while the store outlives it.
        StartedGame game(store);
        KeyActions keys(game.engine, store);
        const KeyActions::Outcome outcome = keys.press(GameKey::save);
        // The key was handled, so done is true; the failed flush is told in error.
        EXPECT_TRUE(outcome.done);
        EXPECT_EQ(outcome.error.value_or(""), store.lastError());
        EXPECT_NE(store.lastError().find("the disk is full"), std::string::npos);
        const GameObject& root = game.engine.scene()->root();
        EXPECT_TRUE(showsText(root, SaveFailureBanner::message));
        EXPECT_FALSE(showsText(root, KeyActions::savedTip));
        EXPECT_TRUE(store.getString("BattleTeam").size() > 0) << "the game was saved first";
    }
    GameProcessState::reset();
}

}  // namespace
}  // namespace slime
