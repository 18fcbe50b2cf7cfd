/*
 * Checks how long SpriteTextures holds a loaded picture, using a software renderer that draws to a
 * surface in memory. A frame here is a `get` of what is shown followed by `endFrame`, and the
 * tests count such frames against `keptFrames`. The fixture's members build on one another, from
 * surface to renderer to sprites.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/window/FontBook.h"
#include "app/window/FontLocator.h"
#include "app/window/SpriteTextures.h"

namespace slime::test {
namespace {

class SpriteTexturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    // Frames in which only `shown` is drawn.
    void frames(std::uint64_t count, const std::string& shown) {
        for (std::uint64_t i = 0; i < count; ++i) {
            sprites_.get(shown);
            sprites_.endFrame();
        }
    }

    // Declaration order matters: the renderer needs the surface, and `sprites_` needs the
    // renderer, fonts and report. Destruction runs in reverse, so the textures go before their
    // renderer.
    SurfaceHandle surface_{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererHandle renderer_{SDL_CreateSoftwareRenderer(surface_.get())};
    std::ostringstream report_;
    FontBook fonts_{FontLocator::find(nullptr, nullptr)};
    SpriteTextures sprites_{*renderer_, std::string(SLIME_DATA_DIR) + "/sprites", fonts_, report_};
};

// Each boss has a picture of its own: one that went on being held after its boss was gone
// grew the window's memory by a picture for every new boss.
TEST_F(SpriteTexturesTest, PictureNotDrawnForAWhileIsFreedAndLoadedAgain) {
    const SpriteImage first = sprites_.get("boss_wolf.png");
    ASSERT_NE(first.texture, nullptr);
    sprites_.endFrame();
    frames(SpriteTextures::keptFrames, "slime_green.png");
    EXPECT_EQ(sprites_.heldCount(), 2u) << "kept for keptFrames after it was last drawn";
    // One frame more than `keptFrames` without the wolf drops it, leaving only the slime.
    frames(1, "slime_green.png");
    EXPECT_EQ(sprites_.heldCount(), 1u);

    const SpriteImage again = sprites_.get("boss_wolf.png");
    ASSERT_NE(again.texture, nullptr);
    // The stamps are compared because a new texture may get the freed one's address.
    EXPECT_NE(again.stamp, first.stamp) << "a texture at a freed one's address is told apart";
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.height, first.height);
}

TEST_F(SpriteTexturesTest, PictureDrawnEveryFrameStays) {
    const SpriteImage first = sprites_.get("slime_green.png");
    frames(3 * SpriteTextures::keptFrames, "slime_green.png");
    const SpriteImage later = sprites_.get("slime_green.png");
    EXPECT_EQ(later.texture, first.texture);
    EXPECT_EQ(later.stamp, first.stamp);
}

TEST_F(SpriteTexturesTest, MissingPictureIsReportedOnce) {
    ASSERT_NE(sprites_.get("no_such_picture.png").texture, nullptr);
    sprites_.endFrame();
    // Twice the holding time passes, so the second request comes after an undrawn picture's time
    // is up.
    frames(2 * SpriteTextures::keptFrames, "slime_green.png");
    ASSERT_NE(sprites_.get("no_such_picture.png").texture, nullptr);
    const std::string report = report_.str();
    EXPECT_NE(report.find("'no_such_picture.png' cannot be shown"), std::string::npos) << report;
    // The first and last match coincide only when there is one; the check above rules out none.
    EXPECT_EQ(report.find("cannot be shown"), report.rfind("cannot be shown")) << report;
}

}  // namespace
}  // namespace slime::test
