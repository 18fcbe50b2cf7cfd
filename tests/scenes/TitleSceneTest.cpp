/*
 * Builds the title scene in an engine of its own, over an in-memory store and an ad network that
 * just records its configuration. The tests set the stored first-game flag, open the title and
 * look at the caption, the static flag and what was written back. The current store, the current
 * ad network and the first-game flag are global, so the fixture installs the first two before a
 * scene is built and puts all three back afterwards.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/ads/AdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/store/MemoryPrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenes/TitleScene.h"
#include "state/DontDestory.h"

namespace slime {
namespace {

// Remembers the set-up it was given; never loads anything.
class RecordingAdNetwork : public AdNetwork {
public:
    void init(const AdNetworkConfig& config, InitDone) override { setUp = config; }
    std::optional<RewardSlot> buildSlot(const std::string&, const std::string&,
                                        AdOrientation) const override {
        return std::nullopt;
    }
    void load(const RewardSlot&, RewardAdLoadListener&) override {}

    // Empty until init is called, which lets a test tell a missing set-up from one with empty
    // fields.
    std::optional<AdNetworkConfig> setUp;
};

class TitleSceneTest : public ::testing::Test {
protected:
    TitleSceneTest() {
        PrefsStore::setCurrent(&store);
        AdNetwork::setCurrent(&ads);
        engine.registerScene(TitleScene::name, TitleScene::build);
        // Leaving the title needs a scene registered as "Game"; one child is enough, as the tests
        // look at its name alone.
        engine.registerScene("Game", [](Scene& scene) { scene.root().addChild("Battle"); });
    }
    // The globals point at members of this fixture and must be cleared before those are destroyed.
    // The flag is static and would otherwise carry a returning player into the next test.
    ~TitleSceneTest() override {
        AdNetwork::setCurrent(nullptr);
        PrefsStore::setCurrent(nullptr);
        DontDestory::isFirstGame = true;
    }

    void openTitle() { engine.loadScene(TitleScene::name); }
    Button& startButton() {
        return *engine.scene()->root().find("Canvas/StartButton")->getComponent<Button>();
    }
    std::string caption() {
        return startButton().gameObject().find("Text")->getComponent<Label>()->text();
    }

    MemoryPrefsStore store;
    RecordingAdNetwork ads;
    Engine engine;
};

TEST_F(TitleSceneTest, TheStoredFlagDecidesTheCaptionAndTheFirstGame) {
    struct Case {
        const char* name;
        // nullopt stands for a missing key and "" for a key stored empty, which are different
        // cases: the second is kept aside, the first is not.
        std::optional<const char*> stored;
        bool firstGame;
        std::optional<const char*> keptAside;
    };
    const Case cases[] = {
        {"NewInstallation", std::nullopt, true, std::nullopt},
        {"NeverLeft", "true", true, std::nullopt},
        {"Returning", "false", false, std::nullopt},
        // Only "true" and "false" are ever written; anything else counts as a first game.
        {"OtherCase", "False", true, "False"},
        {"Empty", "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning into the same object empties the store while the pointer given to setCurrent
        // stays valid. Without it, a value kept aside by one case would still be there in the
        // next.
        store = MemoryPrefsStore();
        // The flag has to be stored before the scene opens, since opening it is what reads the
        // flag.
        if (c.stored) store.setString("firstgame", *c.stored);
        ::testing::internal::CaptureStderr();
        openTitle();
        const std::string errors = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(DontDestory::isFirstGame, c.firstGame);
        EXPECT_EQ(caption(), c.firstGame ? "开始游戏" : TitleScene::returningCaption);
        EXPECT_EQ(store.hasKey("unreadable.firstgame"), c.keptAside.has_value());
        if (c.keptAside) {
            EXPECT_EQ(store.getString("unreadable.firstgame"), *c.keptAside);
            EXPECT_NE(errors.find("\"firstgame\""), std::string::npos) << errors;
        }
    }
}

// The key exists but holds no string. Its number is kept aside as the text "0", and the 0 is not
// taken for false.
TEST_F(TitleSceneTest, AFlagStoredAsANumberIsKeptAsideAndCountsAsAFirstGame) {
    store.setInt("firstgame", 0);
    ::testing::internal::CaptureStderr();
    openTitle();
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(DontDestory::isFirstGame);
    EXPECT_EQ(store.getString("unreadable.firstgame"), "0");
}

TEST_F(TitleSceneTest, SetsUpTheAdNetworkWithTheBuildsIdentifiers) {
    openTitle();
    ASSERT_TRUE(ads.setUp.has_value());
    EXPECT_EQ(ads.setUp->appId, SLIME_AD_APP_ID);
    EXPECT_EQ(ads.setUp->appName, SLIME_AD_APP_NAME);
}

TEST_F(TitleSceneTest, StartStoresTheFlagLoadsTheBattleAndKeepsTheFirstGameForThisLaunch) {
    openTitle();
    startButton().click();
    // A frame of zero seconds lets the scene be checked without any game time passing.
    engine.runFrame(0);
    EXPECT_EQ(engine.scene()->name(), "Game");
    EXPECT_EQ(store.getString("firstgame"), "false");
    // The tutorial of this launch still runs; the next launch reads "false".
    EXPECT_TRUE(DontDestory::isFirstGame);
    // The object hangs under the persistent root and not in the scene, so it is still there once
    // the title has been replaced.
    EXPECT_NE(engine.persistentRoot().find("DontDestory"), nullptr);
}

TEST_F(TitleSceneTest, StartingAsAReturningPlayerSkipsTheTutorial) {
    // On the empty store the title first sets the flag to true, so the false checked below comes
    // from startAsReturningPlayer.
    openTitle();
    TitleScene::startAsReturningPlayer(engine);
    EXPECT_EQ(engine.scene()->name(), "Game");
    EXPECT_FALSE(DontDestory::isFirstGame);
    EXPECT_EQ(store.getString("firstgame"), "false");
}

}  // namespace
}  // namespace slime
