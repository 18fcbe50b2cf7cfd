/*
 * Checks that redrawing only what changed gives the same picture as redrawing everything. One
 * engine runs the game; after each frame two Drawing objects, each with its own surface, textures
 * and draw list, paint the same state, one in parts and one whole, and their pixels are compared.
 * start has to come before play and tap, since it loads the scene, creates the commands and gives
 * the partial drawing its first full picture.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "PngImage.h"
#include "app/DriverCommands.h"
#include "app/window/FontBook.h"
#include "app/window/FontLocator.h"
#include "app/window/LabelTextures.h"
#include "app/window/SpriteTextures.h"
#include "app/window/UiPainter.h"
#include "app/window/Viewport.h"
#include "app/window/WindowScreen.h"
#include "battle/BattleManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/json/JsonWriter.h"
#include "platform/store/MemoryPrefsStore.h"
#include "platform/ui/OverlayLayer.h"
#include "scenes/GameProcessState.h"
#include "scenes/GameScenes.h"
#include "state/DataManager.h"
#include "state/DontDestory.h"
#include "units/UnitDataStatic.h"

namespace slime::test {
namespace {

constexpr int shotW = 540;
constexpr int shotH = 960;

// The game's drawing as the window does it, on a surface of its own: its own textures, its own
// draw lists, its screen drawn in parts or whole.
struct Drawing {
    explicit Drawing(FontBook& fonts)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, shotW, shotH, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          sprites(*renderer, std::string(SLIME_DATA_DIR) + "/sprites", fonts, report),
          labels(*renderer, fonts),
          painter(sprites, labels),
          screen(*renderer, true) {}

    // The list is rebuilt from nothing each frame, starting with an opaque ground over the whole
    // picture; whole only decides how the screen treats that list. Both endFrame calls come after
    // the draw, when the frame's textures have been used.
    void draw(Engine& engine, const Viewport& viewport, bool whole) {
        list.clear();
        list.add({nullptr, {0, 0, shotW, shotH}, {29, 34, 48, 255}, {0, 0, shotW, shotH}});
        painter.draw(OverlayLayer::treesOf(engine), viewport, list);
        screen.draw(list, whole);
        labels.endFrame();
        screen.endFrame();
    }

    // Order matters here: members are built from top to bottom, and the renderer needs the
    // surface, sprites needs the report and the painter needs both texture stores.
    std::ostringstream report;
    SurfaceHandle surface;
    RendererHandle renderer;
    SpriteTextures sprites;
    LabelTextures labels;
    UiPainter painter;
    WindowScreen screen;
    DrawList list;
};

// The battle with every species owned (floating numbers, populations and experience moving
// every frame), drawn each frame twice: once only where it changed, once whole.
class GameRedrawTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    GameRedrawTest() : fonts_(FontLocator::find(nullptr, nullptr)) {
        // The process state and the current store are global and outlive a fixture, so they are
        // set here and cleared in the destructor; store_ dies with the fixture and must not stay
        // current.
        GameProcessState::reset();
        PrefsStore::setCurrent(&store_);
        // A fixed wall time keeps the game's clock from depending on the day of the run.
        engine_.clock().setWall(1'798'020'000);
        registerGameScenes(engine_);
    }
    ~GameRedrawTest() override {
        GameProcessState::reset();
        PrefsStore::setCurrent(nullptr);
    }

    void SetUp() override {
        // Checked here because a fatal assertion returns from its function, which a constructor
        // does not allow.
        ASSERT_TRUE(fonts_.usable()) << "no CJK font: install fonts-wqy-microhei";
    }

    // `firstGame`: the tutorial's mask, a see-through cover with a hole, lies over the battle.
    void start(bool firstGame) {
        DontDestory::isFirstGame = firstGame;
        engine_.loadScene("Game");
        commands_.emplace(engine_, store_, ads_);
        for (const UnitDataStatic* species : DataManager::mgr->udss) {
            // testmake is called only for species not already in the battle, so the units the
            // scene brought itself are not made a second time.
            if (!BattleManager::battleunitsdic.contains(species->BaseID)) {
                BattleManager::ins->testmake(*species);
            }
        }
        // Later partial draws only touch what changed, so they need a complete picture to build
        // on.
        parts_.draw(engine_, viewport_, true);
    }

    // Plays `frames` frames, each drawn both ways; the first frame whose pictures differ.
    void play(int frames, const std::string& when) {
        for (int i = 0; i < frames; ++i) {
            engine_.runFrame(1.0 / 60);
            parts_.draw(engine_, viewport_, false);
            whole_.draw(engine_, viewport_, true);
            const PngImage a = PngImage::of(*parts_.surface);
            const PngImage b = PngImage::of(*whole_.surface);
            int differing = 0;
            for (int y = 0; y < shotH; ++y) {
                for (int x = 0; x < shotW; ++x) {
                    differing += a.at(x, y) == b.at(x, y) ? 0 : 1;
                }
            }
            ASSERT_EQ(differing, 0) << when << ", frame " << i;
        }
    }

    void tap(const std::string& selector) {
        const JsonValue answer = commands_->execute("tap " + selector).answer;
        ASSERT_TRUE(answer.find("ok")->asBool().value_or(false))
            << "tap " << selector << ": " << writeJson(answer);
    }

    MemoryPrefsStore store_;
    Engine engine_;
    SimulatedAdNetwork ads_{[this](std::function<void()> fn) { engine_.post(std::move(fn)); },
                            SimulatedAdSettings{}, Random(7)};
    std::optional<DriverCommands> commands_;
    FontBook fonts_;
    Viewport viewport_{{shotW, shotH}, {shotW, shotH}};
    Drawing parts_{fonts_};
    Drawing whole_{fonts_};
};

TEST_F(GameRedrawTest, ThePictureDrawnInPartsIsTheWholePictureUnderTheTutorialsMask) {
    start(true);
    play(60, "the battle under the mask");
}

TEST_F(GameRedrawTest, ThePictureDrawnInPartsIsTheWholePictureThroughBattlePanelsAndAPopup) {
    start(false);
    play(90, "the battle");
    tap("text:其他");
    play(20, "the other panel");
    tap("text:玩法说明");
    play(20, "the description popup");
    // Opening and closing the popup makes the partial drawing both cover pixels and restore what
    // lay under them.
    tap("text:明白");
    play(10, "the popup closed");
    tap("text:战斗");
    play(60, "back in the battle");
}

}  // namespace
}  // namespace slime::test
