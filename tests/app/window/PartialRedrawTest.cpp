/*
 * Checks that WindowScreen may redraw just the changed parts of a frame without the picture
 * showing it. Frames are lists of Steps that name textures by number; a Screen turns them into a
 * DrawList with its own textures and draws them on its own surface. Each sequence of frames is
 * played on two Screens, one drawing partly and one drawing whole, and their pixels are compared
 * after each frame. A last test measures how much area a partial draw touches.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "PngImage.h"
#include "app/window/DrawList.h"
#include "app/window/SdlHandles.h"
#include "app/window/WindowScreen.h"

namespace slime::test {
namespace {

constexpr int screenW = 240;
constexpr int screenH = 160;
const SDL_Rect wholeScreen{0, 0, screenW, screenH};

// An op of a frame, its texture named by number so that each screen can use its own.
struct Step {
    int texture = -1;  // -1: a fill
    SDL_FRect to{};
    SDL_Color color{255, 255, 255, 255};
    SDL_Rect clip = wholeScreen;
    // Tells apart two contents of one texture, whose pointer stays the same when it is refilled.
    // It stays 0 for pictures that do not change.
    std::uint64_t stamp = 0;
};

using Frame = std::vector<Step>;

// Pictures with soft edges and see-through parts, so that a pixel off by one or blended twice
// shows: a 16 x 16 gradient drawn stretched, a 24 x 12 stripe drawn at its size, and a 12 x 12
// picture whose content is replaced in place (content 0 or 1).
std::vector<std::uint32_t> pictureOf(int texture, std::uint64_t content, int w, int h) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Alpha runs from 40 to 40 + 13 * 15 = 235, so it stays within its byte and such a
            // picture is see-through everywhere; the stripe is opaque.
            const std::uint32_t alpha = texture == 1 ? 255 : 40 + 13 * ((x + y) % 16);
            // Content 1 shifts red by 120 and wraps at 256: the column x = 11 goes from 165 to 29.
            const std::uint32_t red = static_cast<std::uint32_t>(x * 15 + content * 120) % 256;
            const std::uint32_t green = static_cast<std::uint32_t>(y * 15) % 256;
            const std::uint32_t blue = texture == 1 && x % 4 < 2 ? 250 : 30;
            pixels[static_cast<std::size_t>(y * w + x)] =
                alpha << 24 | red << 16 | green << 8 | blue;
        }
    }
    return pixels;
}

constexpr int sizes[][2]{{16, 16}, {24, 12}, {12, 12}};

// A surface with a software renderer, as the window's surface is drawn.
struct Screen {
    Screen()
        : surface(
              SDL_CreateRGBSurfaceWithFormat(0, screenW, screenH, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          screen(*renderer, true) {
        for (int i = 0; i < 3; ++i) {
            textures.emplace_back(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                    SDL_TEXTUREACCESS_STATIC, sizes[i][0],
                                                    sizes[i][1]));
            SDL_SetTextureBlendMode(textures.back().get(), SDL_BLENDMODE_BLEND);
            // Linear scaling mixes neighbouring texels of a stretched picture, so its pixels
            // depend on the exact place it is drawn at.
            SDL_SetTextureScaleMode(textures.back().get(), SDL_ScaleModeLinear);
            fillTexture(i, 0);
        }
    }

    // Overwrites the texture in place. A row is the width times four bytes, one 32-bit ARGB value
    // per pixel.
    void fillTexture(int i, std::uint64_t content) {
        const auto pixels = pictureOf(i, content, sizes[i][0], sizes[i][1]);
        SDL_UpdateTexture(textures[static_cast<std::size_t>(i)].get(), nullptr, pixels.data(),
                          sizes[i][0] * 4);
    }

    // Draws the frame; `whole`: as on a screen whose pixels are unknown.
    bool draw(const Frame& frame, bool whole) {
        // Builds the list anew from this screen's own textures, as a texture belongs to the
        // renderer that made it. The result tells whether anything was drawn; the frame is ended
        // either way.
        list.clear();
        for (const Step& step : frame) {
            SDL_Texture* texture =
                step.texture < 0 ? nullptr : textures[static_cast<std::size_t>(step.texture)].get();
            list.add({texture, step.to, step.color, step.clip, step.stamp});
        }
        const bool drew = screen.draw(list, whole);
        screen.endFrame();
        return drew;
    }

    // The order matters: members are destroyed from the last to the first, so the textures go
    // before their renderer and the renderer before the surface it draws on.
    SurfaceHandle surface;
    RendererHandle renderer;
    std::vector<TextureHandle> textures;
    WindowScreen screen;
    DrawList list;
};

// Expects two pictures of the same size, as the loops run over the size of the first.
int differingPixels(const PngImage& a, const PngImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.at(x, y) == b.at(x, y) ? 0 : 1;
        }
    }
    return differing;
}

const Step ground{-1, {0, 0, screenW, screenH}, {20, 24, 32, 255}};
// The edges lie between pixels, so the area to redraw has to be rounded to whole ones.
const Step panel{-1, {10.5f, 8.25f, 120, 90}, {200, 180, 140, 255}};
const Step shade{-1, {60, 40, 100, 70}, {0, 0, 0, 120}};
const Step glow{-1, {70, 30, 60, 60}, {250, 220, 40, 90}};
Step stretched(float x, float y) { return {0, {x, y, 41.3f, 29.6f}, {255, 255, 255, 255}}; }
Step stripe(float x, float y) { return {1, {x, y, 24, 12}, {255, 200, 200, 230}}; }
// The stamp is the content plus one, which keeps it apart from the default 0; the test subtracts
// one to get the content back.
Step changing(std::uint64_t content) {
    return {2, {150, 100, 24, 24}, {255, 255, 255, 255}, wholeScreen, content + 1};
}

// Many small pictures in a row: a list of cards.
Frame cards(float shift, int count) {
    // Nine cards a row, 26 apart across and 13 down, which leaves gaps of 2 and 1 pixels between
    // pictures of 24 x 12. With no shift, rows from the fourteenth on start at y = 169, below the
    // 160-pixel screen, so 150 cards also include ops that show nothing.
    Frame frame{ground};
    for (int i = 0; i < count; ++i) {
        const int row = i / 9;
        frame.push_back(
            stripe(static_cast<float>(i % 9) * 26 + shift, static_cast<float>(row) * 13 + shift));
    }
    return frame;
}

struct Sequence {
    std::string name;
    std::vector<Frame> frames;
};

void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

class PartialRedrawTest : public ::testing::TestWithParam<Sequence> {};

// Each frame drawn only where it differs from the last must give the picture of the same frame
// drawn whole.
TEST_P(PartialRedrawTest, DrawingOnlyTheChangesGivesTheWholeFrame) {
    Screen parts;
    Screen whole;
    const auto& frames = GetParam().frames;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (Screen* screen : {&parts, &whole}) {
            for (const Step& step : frames[i]) {
                if (step.texture == 2) {
                    // Both screens get the new content before either draws, so the pictures can
                    // differ only by how they are drawn. changing(1) has stamp 2 and fills in
                    // content 1.
                    screen->fillTexture(2, step.stamp - 1);
                }
            }
        }
        // The first frame is drawn whole because nothing is on the surface yet; later ones build
        // on what the previous frame left there.
        parts.draw(frames[i], i == 0);
        whole.draw(frames[i], true);
        EXPECT_EQ(differingPixels(PngImage::of(*parts.surface), PngImage::of(*whole.surface)), 0)
            << "frame " << i;
    }
}

// Each sequence stresses one kind of change: place, presence, order, content, clip or sheer
// number. The order case matters because blending see-through ops the other way round gives other
// colours. In the last one 150 cards shift together and then 110 of them vanish, so their places
// must go back to the ground.
INSTANTIATE_TEST_SUITE_P(
    Frames, PartialRedrawTest,
    ::testing::Values(
        Sequence{"APictureMovesByPartsOfAPixelOverOthers",
                 {{ground, panel, stretched(20, 20), shade, glow},
                  {ground, panel, stretched(20.4f, 20.7f), shade, glow},
                  {ground, panel, stretched(23.6f, 19.2f), shade, glow},
                  {ground, panel, stretched(-7.5f, 30), shade, glow}}},
        Sequence{"OpsComeAndGoInTheMiddle",
                 {{ground, panel, shade, stripe(30, 30), glow},
                  {ground, panel, stripe(30, 30), glow},
                  {ground, panel, stripe(30, 30), stretched(50, 50), stripe(31, 31), glow},
                  {ground, glow}}},
        Sequence{"SeeThroughOpsChangeOrder",
                 {{ground, panel, shade, glow, stretched(70, 40)},
                  {ground, panel, glow, shade, stretched(70, 40)},
                  {ground, panel, stretched(70, 40), glow, shade}}},
        Sequence{"APictureRedrawnInPlaceIsDrawnAgain",
                 {{ground, panel, changing(0), glow},
                  {ground, panel, changing(1), glow},
                  {ground, panel, changing(0), glow}}},
        Sequence{"AClipNarrowsAndWidens",
                 {{ground, panel, {0, {5, 5, 60, 80}, {255, 255, 255, 255}, {5, 5, 60, 80}}},
                  {ground, panel, {0, {5, 5, 60, 80}, {255, 255, 255, 255}, {20, 15, 23, 31}}},
                  {ground, panel, {0, {5, 5, 60, 80}, {255, 255, 255, 255}, {0, 0, 240, 160}}}}},
        Sequence{"EveryOpMovesPastWhatIsMatched", {cards(0, 150), cards(1, 150), cards(0, 40)}}),
    [](const ::testing::TestParamInfo<Sequence>& sequence) { return sequence.param.name; });

// Overlapping rectangles are counted once each, so the sum is never less than the area really
// covered.
std::int64_t drawnArea(const WindowScreen& screen) {
    std::int64_t area = 0;
    for (const SDL_Rect& r : screen.drawn()) {
        area += static_cast<std::int64_t>(r.w) * r.h;
    }
    return area;
}

TEST(PartialRedrawAreaTest, AnUnchangedFrameDrawsNothingAndASmallChangeLittle) {
    Screen screen;
    const Frame still = cards(0, 60);
    ASSERT_TRUE(screen.draw(still, true));
    // The same ops in the same order leave nothing to redraw, which draw() reports as false.
    EXPECT_FALSE(screen.draw(still, false));
    EXPECT_TRUE(screen.screen.drawn().empty());

    Frame moved = still;
    // Index 0 is the ground, so this is card 29, at x = 52, y = 39. Moved to 52.5 it touches
    // columns 52 to 76, old and new place together: 25 x 12 pixels, within the 26 x 13 allowed
    // below.
    moved[30].to.x += 0.5f;
    EXPECT_TRUE(screen.draw(moved, false));
    // The one card, where it was and where it is (whole pixels round either way).
    EXPECT_LE(drawnArea(screen.screen), 26 * 13);
    // A lower bound as well, since an area of zero would mean that the move was missed.
    EXPECT_GT(drawnArea(screen.screen), 0);
}

}  // namespace
}  // namespace slime::test
