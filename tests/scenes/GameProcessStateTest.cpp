#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/BossDataStatic.h"
#include "battle/NeverDyingBoss.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/engine/Engine.h"
#include "platform/store/PrefsStore.h"
#include "scenes/GameProcessState.h"
#include "scenes/GameScenes.h"

namespace slime {
namespace {

// Two games in one process with no front end's services installed: the first saves into the
// in-memory store, copies a text and goes past the last boss; the second starts from nothing.
TEST(GameProcessStateTest, NothingOfOneGameReachesTheNextThroughTheProcessWideFallbacks) {
    PrefsStore::setCurrent(nullptr);
    Clipboard::setCurrent(nullptr);
    GameProcessState::reset();
    {
        Engine engine;
        registerGameScenes(engine);
        engine.loadScene("Game");
        for (int frame = 0; frame < 6 * 60; ++frame) engine.runFrame(1.0 / 60);  // a save
        ASSERT_TRUE(PrefsStore::current().hasKey("systemtime"));
        ASSERT_TRUE(Clipboard::current().setText("the first game's save text"));
        NeverDyingBoss::make(BossDataStatic{}, 40);
        ASSERT_EQ(NeverDyingBoss::madeCount(), 1u);
    }
    GameProcessState::reset();

    EXPECT_EQ(PrefsStore::current().keys(), std::vector<std::string>{});
    EXPECT_EQ(Clipboard::current().text(), std::nullopt);
    EXPECT_EQ(NeverDyingBoss::madeCount(), 0u);
}

}  // namespace
}  // namespace slime
