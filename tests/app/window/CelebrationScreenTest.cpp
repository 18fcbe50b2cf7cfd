#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BattleShot.h"
#include "Contrast.h"
#include "ShotArea.h"
#include "platform/engine/GameObject.h"
#include "ui/Celebration.h"
#include "ui/ResetSummary.h"

namespace slime::test {
namespace {

constexpr double leastRatio = 4.5;

// Pixels of `area` that differ between two shots.
int changed(const PngImage& a, const PngImage& b, SDL_Rect area) {
    int found = 0;
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.h, a.height()); ++y) {
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.w, a.width()); ++x) {
            found += difference(a.at(x, y), b.at(x, y)) > 24 ? 1 : 0;
        }
    }
    return found;
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The battle screen as the window draws it, with and without a celebration over it: over the
// boss, and over an open dialog, where it keeps off the dialog's button. Its caption's strokes
// read at a contrast of at least 4.5 on its plate. SLIME_SHOTS keeps the pictures.
class CelebrationScreenTest : public BattleShot {
protected:
    void SetUp() override {
        BattleShot::SetUp();
        ASSERT_NE(Celebration::ins, nullptr);
    }

    // The shot with the celebration, then the same moment without it.
    void shoot(const std::string& name) {
        Celebration::celebrate({"培育成功！", "水史莱姆", "slime_water.png", Celebration::gold});
        // Popped up to its full size.
        shot_.engine.runFrame(Celebration::popSeconds);
        shown_ = shot_.draw();
        shot_.keep(name);
        Celebration::ins->gameObject().setActive(false);
        bare_ = shot_.draw();
    }

    void expectDrawnOnTopAndReadable() const {
        const Label& caption = *Celebration::ins->caption;
        const SDL_Rect text = inShot(caption.gameObject().worldRect());
        const SDL_Rect plate = inShot(Celebration::ins->gameObject().worldRect());
        EXPECT_GT(changed(shown_, bare_, plate), plate.w * plate.h * 9 / 10)
            << "the plate is not drawn over what lies under it";
        const Color gold = Celebration::gold;
        const Pixel fill{gold.r, gold.g, gold.b, 255};
        const int strokes =
            shown_.count(text, [&fill](Pixel p) { return difference(p, fill) <= 60; });
        EXPECT_GT(strokes, 300) << "the caption's letters";
        const Pixel ground = shown_.commonest(plate);
        EXPECT_GE(contrastRatio(luminance(fill), luminance(ground)), leastRatio);
    }

    PngImage shown_;
    PngImage bare_;
};

TEST_F(CelebrationScreenTest, OverTheBossItIsDrawnOnTopAndReadable) {
    shoot("celebration-battle");
    expectDrawnOnTopAndReadable();
}

TEST_F(CelebrationScreenTest, OverAnOpenDialogItIsDrawnOnTopAndLeavesItsButtonAlone) {
    ResetSummary::afterReborn(12);
    ASSERT_TRUE(ResetSummary::ins->shown());
    shoot("celebration-dialog");
    expectDrawnOnTopAndReadable();
    const GameObject& button = *ResetSummary::ins->gameObject().find("cancel");
    const SDL_Rect buttonArea = inShot(button.worldRect());
    EXPECT_FALSE(overlaps(buttonArea, inShot(Celebration::ins->gameObject().worldRect())));
    EXPECT_EQ(changed(shown_, bare_, buttonArea), 0) << "the dialog's button is drawn over";
}

}  // namespace
}  // namespace slime::test
