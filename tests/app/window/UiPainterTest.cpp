/*
 * Draws a test scene with UiPainter into a memory surface and judges the pixels. Each test may
 * change the scene, calls `draw`, and then counts ink or colours inside the boxes that `area`
 * works out from the same viewport. Thresholds are used instead of exact pictures, so the tests do
 * not depend on the precise shape of the glyphs. Sprites and labels keep their state between draws
 * of one test, which the tests of reporting and redrawing rely on.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "PngImage.h"
#include "WindowTestScene.h"
#include "app/window/FontBook.h"
#include "app/window/FontLocator.h"
#include "app/window/LabelTextures.h"
#include "app/window/SpriteTextures.h"
#include "app/window/UiPainter.h"
#include "app/window/Viewport.h"
#include "platform/ui/Pointer.h"

namespace slime::test {
namespace {

// The horizontal shift that best lays rows [from, to) of the ink in `a` over the same rows of
// the ink in `b` (rows counted from the top of each; white text on the dark ground).
int bestShift(const PngImage& picture, SDL_Rect a, SDL_Rect b, int from, int to) {
    // Points outside the picture read its nearest edge pixel, so the search may run past the
    // border. The ground sums to 20 + 24 + 32 = 76, far below the limit of 360.
    const auto inked = [&](int x, int y) {
        const Pixel p = picture.at(std::clamp(x, 0, picture.width() - 1),
                                   std::clamp(y, 0, picture.height() - 1));
        return p.r + p.g + p.b > 360;
    };
    int best = 0;
    // Starting at -1 lets the first shift win even with a score of 0, so the result is -12 when no
    // ink overlaps. Between equal scores the smaller shift stays.
    int bestScore = -1;
    for (int shift = -12; shift <= 12; ++shift) {
        int score = 0;
        for (int row = from; row < to; ++row) {
            // The range reaches 12 pixels past `b` on both sides, as far as the largest shift.
            for (int x = -12; x < b.w + 12; ++x) {
                score += inked(a.x + x + shift, a.y + row) && inked(b.x + x, b.y + row) ? 1 : 0;
            }
        }
        if (score > bestScore) {
            best = shift;
            bestScore = score;
        }
    }
    return best;
}

// The tree drawn at half size (540 x 960) by the software renderer, as the window draws it.
class UiPainterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    UiPainterTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
          fonts_(FontLocator::find(nullptr, nullptr)),
          sprites_(*renderer_, std::string(SLIME_DATA_DIR) + "/sprites", fonts_, report_),
          labels_(*renderer_, fonts_),
          painter_(sprites_, labels_) {}

    void SetUp() override {
        // Checked here and not in the constructor, where ASSERT macros cannot be used. A failure
        // here also keeps the test body from running.
        ASSERT_TRUE(fonts_.usable()) << "no CJK font: install fonts-wqy-microhei";
    }

    PngImage draw() {
        SDL_SetRenderDrawColor(renderer_.get(), 20, 24, 32, 255);
        SDL_RenderClear(renderer_.get());
        DrawList frame;
        // The painter writes its drawing into `frame`, and `play` carries it out on the renderer.
        // The surface must therefore be read after `play`. `endFrame` closes the frame for the
        // label cache, as the window's loop would.
        painter_.draw(scene_.root, viewport_, frame);
        frame.play(*renderer_);
        labels_.endFrame();
        return PngImage::of(*surface_);
    }

    // Where an object lands in the picture.
    SDL_Rect area(const GameObject& object) const {
        const Rect r = viewport_.toPixels(object.worldRect());
        return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h))};
    }
    // The path must name an object of the scene, because the result of `find` is used without a
    // check.
    SDL_Rect area(const char* path) const { return area(*scene_.root.find(path)); }

    static int areaOf(SDL_Rect r) { return r.w * r.h; }

    WindowTestScene scene_;
    Viewport viewport_{{540, 960}, {540, 960}};
    // Members are built in this order whatever the constructor's list says: the renderer draws on
    // the surface, the two texture holders use the renderer and fonts, and the painter uses both
    // holders. Destruction runs backwards, so the textures go before the renderer.
    SurfaceHandle surface_;
    RendererHandle renderer_;
    std::ostringstream report_;
    FontBook fonts_;
    SpriteTextures sprites_;
    LabelTextures labels_;
    UiPainter painter_;
};

TEST_F(UiPainterTest, ChineseTextIsDrawnInsideItsLabelAndNowhereElse) {
    const PngImage picture = draw();
    EXPECT_GT(picture.ink(area("Title")), 200);
    // The blank strip between the title and the next element.
    EXPECT_EQ(picture.ink({0, 110, 540, 40}), 0);
}

TEST_F(UiPainterTest, ALongChineseTextWrapsInsideTheLabelWidth) {
    const PngImage picture = draw();
    const SDL_Rect box = area("Wrapped");
    int lines = 0;
    bool inLine = false;
    for (int y = box.y; y < box.y + box.h; ++y) {
        const bool ink = picture.ink({box.x, y, box.w, 1}) > 0;
        // A text line is counted where an inked row follows a blank one: rows blank, ink, ink,
        // blank, ink count as two lines.
        lines += ink && !inLine ? 1 : 0;
        inLine = ink;
    }
    EXPECT_GE(lines, 3);
    EXPECT_EQ(picture.ink({0, box.y, box.x - 2, box.h}), 0) << "text left of the label";
    EXPECT_EQ(picture.ink({box.x + box.w + 2, box.y, 60, box.h}), 0) << "text right of the label";
}

TEST_F(UiPainterTest, RichTextIsDrawnBoldItalicAndInItsColoursAsMarked) {
    const PngImage picture = draw();
    const SDL_Rect regular = area("Regular");
    // Multiplying before dividing keeps the integer sum exact enough: bold needs over 1.15 times
    // the regular ink.
    EXPECT_GT(picture.ink(area("Bold")), picture.ink(regular) * 23 / 20) << "bold draws no heavier";

    // The same words slanted: their top lies further right of the upright ones than their foot.
    const SDL_Rect upright = picture.inkBounds(regular);
    const SDL_Rect slanted = picture.inkBounds(area("Italic"));
    const int third = upright.h / 3;
    // The shift of the top third minus that of the bottom third. Any offset shared by the whole
    // text cancels out, which leaves only the slant.
    const int lean = bestShift(picture, slanted, upright, 0, third) -
                     bestShift(picture, slanted, upright, upright.h - third, upright.h);
    EXPECT_GE(lean, 2) << "italic does not lean";
    // Checks the measure itself: text laid over itself must need no shift.
    EXPECT_EQ(bestShift(picture, upright, upright, 0, third), 0);

    const SDL_Rect words = picture.inkBounds(area("Coloured"));
    // The words are cut at three fifths with two pixels left out on either side, so a glyph edge
    // near the cut is not judged. For a width of 100, `first` covers 0 to 58 and `last` covers 62
    // to 100.
    const SDL_Rect first{words.x, words.y, words.w * 3 / 5 - 2,
                         words.h};  // 史莱姆: 3 of the 5 characters
    const SDL_Rect last{words.x + words.w * 3 / 5 + 2, words.y, words.w * 2 / 5 - 2, words.h};
    EXPECT_GT(picture.count(first, greenish), 40);
    EXPECT_EQ(picture.count(first, reddish), 0);
    EXPECT_GT(picture.count(last, reddish), 40);
    EXPECT_EQ(picture.count(last, greenish), 0);
}

TEST_F(UiPainterTest, ALabelScaledByATweenIsDrawnAtItsScale) {
    const PngImage picture = draw();
    const SDL_Rect full = picture.inkBounds(area("Regular"));
    const SDL_Rect row = area(*scene_.shrunk);
    // The whole row: a wrong scale might draw the text wider than its shrunk box.
    const SDL_Rect shrunk = picture.inkBounds({0, row.y - row.h, 540, row.h * 3});
    // Guards the divisions below, which need some ink in the full-size text.
    ASSERT_GT(full.w, 0);
    EXPECT_NEAR(static_cast<double>(shrunk.w) / full.w, 0.6, 0.06);
    EXPECT_NEAR(static_cast<double>(shrunk.h) / full.h, 0.6, 0.1);
}

TEST_F(UiPainterTest, ImagesShowTheirPictureOrTheirTint) {
    const PngImage picture = draw();
    EXPECT_GT(picture.count(area("Slime"), greenish), areaOf(area("Slime")) / 3);
    EXPECT_GT(picture.count(area("Plain"), reddish), areaOf(area("Plain")) * 9 / 10);
}

TEST_F(UiPainterTest, AMissingPictureShowsACheckerAndIsReportedOnce) {
    draw();
    // The second frame asks for the missing picture again, so a report made on every frame would
    // show up twice.
    const PngImage picture = draw();
    EXPECT_GT(picture.count(area("Missing"), magenta), areaOf(area("Missing")) / 4);
    const std::string report = report_.str();
    const std::string line = "picture 'no_such_picture.png'";
    const auto first = report.find(line);
    ASSERT_NE(first, std::string::npos) << report;
    EXPECT_EQ(report.find(line, first + 1), std::string::npos) << report;
}

TEST_F(UiPainterTest, PressedAndDisabledButtonsDrawDarker) {
    PointerInput pointer(scene_.root);
    // The pointer goes down and is never released, so the button is still held when the scene is
    // drawn.
    pointer.down(scene_.pressed->worldRect().centre());
    const PngImage picture = draw();
    // The commonest colour in the box stands for the button's face, so the fewer pixels of its
    // text do not count. The two gaps add up: a normal button is more than 50 levels brighter than
    // a disabled one.
    const int normal = picture.commonest(area(*scene_.normal)).g;
    const int pressed = picture.commonest(area(*scene_.pressed)).g;
    const int disabled = picture.commonest(area(*scene_.disabled)).g;
    EXPECT_GT(normal, pressed + 30);
    EXPECT_GT(pressed, disabled + 20);
}

TEST_F(UiPainterTest, AnOpacityFadesTheNodeAndEverythingInsideIt) {
    scene_.root.find("Plain")->opacity = 0.5f;
    // The scroll view's rows are drawn inside it: their colour fades with it.
    scene_.root.find("List")->opacity = 0.5f;
    scene_.title->gameObject().opacity = 0;
    const PngImage picture = draw();
    // Half the tint over half the dark ground (20, 24, 32).
    const Pixel plain = picture.commonest(area("Plain"));
    // Gives 125 for red here and 112 for the row's green below; the tolerance of 3 leaves room for
    // rounding in the blend.
    EXPECT_NEAR(plain.r, (230 + 20) / 2.0, 3);
    const Pixel row = picture.commonest(area("List"));
    EXPECT_NEAR(row.g, (200 + 24) / 2.0, 3);
    EXPECT_EQ(picture.ink(area("Title")), 0);
}

TEST_F(UiPainterTest, AScrollViewShowsOnlyTheContentInsideItsViewport) {
    const SDL_Rect viewport = area("List");
    const SDL_Rect whole{0, 0, 540, 960};
    PngImage picture = draw();
    EXPECT_GT(picture.count(viewport, greenish), areaOf(viewport) / 2);
    EXPECT_EQ(picture.count(whole, bluish), 0) << "the last row shows outside the viewport";

    // Position 0 is the bottom end of the content, so the blue last row takes the place of the
    // green ones.
    scene_.list->setVerticalPosition(0);
    scene_.list->apply();
    picture = draw();
    EXPECT_GT(picture.count(viewport, bluish), areaOf(viewport) / 2);
    EXPECT_EQ(picture.count(viewport, greenish), 0);
    // Everything from the top of the picture to the viewport, where rows scrolled upwards would
    // land if they were not clipped.
    const SDL_Rect above{viewport.x, 0, viewport.w, viewport.y};
    EXPECT_EQ(picture.count(above, [](Pixel p) { return p.g > 180 && p.r < 60; }), 0)
        << "the first row shows above the viewport";
}

TEST_F(UiPainterTest, InactiveObjectsAreNotDrawn) {
    const PngImage picture = draw();
    // The area comes from the object's rectangle, which can be worked out even though the object
    // is inactive. Yellow there would be its tint.
    EXPECT_EQ(picture.count(area(*scene_.hidden),
                            [](Pixel p) { return p.r > 200 && p.g > 200 && p.b < 60; }),
              0);
}

TEST_F(UiPainterTest, ASliderIsFilledUpToItsValue) {
    const PngImage picture = draw();
    const SDL_Rect bar = area("Volume");
    // Only the outer quarters are judged, so the exact place where the fill ends does not matter.
    const SDL_Rect leftQuarter{bar.x, bar.y, bar.w / 4, bar.h};
    const SDL_Rect rightQuarter{bar.x + bar.w * 3 / 4, bar.y, bar.w / 4, bar.h};
    EXPECT_GT(picture.count(leftQuarter, greenish), areaOf(leftQuarter) * 9 / 10);
    EXPECT_EQ(picture.count(rightQuarter, greenish), 0);
}

TEST_F(UiPainterTest, ALabelIsDrawnAgainOnlyWhenWhatItShowsChanges) {
    draw();
    // Taken after a first draw, when the scene's labels have already been made. Setting the same
    // text must leave the count alone, and one new text must raise it by exactly one, so the other
    // labels are reused.
    const auto drawn = labels_.drawnCount();
    scene_.title->setText(scene_.title->text());  // game code rewrites its labels every frame
    draw();
    EXPECT_EQ(labels_.drawnCount(), drawn);
    scene_.title->setText("经验");
    const PngImage picture = draw();
    EXPECT_EQ(labels_.drawnCount(), drawn + 1);
    EXPECT_GT(picture.ink(area("Title")), 50);
}

}  // namespace
}  // namespace slime::test
