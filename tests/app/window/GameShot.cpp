/*
 * Sets up the game without a window, loads its battle and paints the engine's trees through a
 * software renderer into a surface that is returned as a picture. Store and game state are
 * process-wide, so the constructor resets and installs them and the destructor undoes it; two
 * instances must not overlap.
 */
#include "GameShot.h"

#include <SDL_image.h>

#include <cstdlib>

#include "app/window/FontLocator.h"
#include "platform/ui/OverlayLayer.h"
#include "scenes/GameProcessState.h"
#include "scenes/GameScenes.h"
#include "state/DontDestory.h"

namespace slime::test {

GameShot::GameShot()
    : fonts(FontLocator::find(nullptr, nullptr)),
      surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
      sprites_(*renderer_, std::string(SLIME_DATA_DIR) + "/sprites", fonts, report_),
      labels_(*renderer_, fonts),
      painter_(sprites_, labels_) {
    GameProcessState::reset();
    PrefsStore::setCurrent(&store);
    engine.clock().setWall(1'798'020'000);
    registerGameScenes(engine);
}

GameShot::~GameShot() {
    GameProcessState::reset();
    // The store is a member and dies after this body, so the global pointer is withdrawn first.
    PrefsStore::setCurrent(nullptr);
}

void GameShot::startBattle() {
    store.setInt("firstgameAAA", 1);
    DontDestory::isFirstGame = false;
    engine.loadScene("Game");
}

PngImage GameShot::draw() {
    DrawList list;
    // An op without a texture is a plain fill; added first, it covers what the previous picture
    // left.
    list.add({nullptr, {0, 0, width, height}, {29, 34, 48, 255}, {0, 0, width, height}});
    painter_.draw(OverlayLayer::treesOf(engine), viewport_, list);
    list.play(*renderer_);
    labels_.endFrame();
    return PngImage::of(*surface_);
}

void GameShot::keep(const std::string& name) {
    if (const char* folder = std::getenv("SLIME_SHOTS")) {
        IMG_SavePNG(surface_.get(), (std::string(folder) + "/" + name + ".png").c_str());
    }
}

}  // namespace slime::test
