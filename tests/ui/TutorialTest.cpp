/*
 * Tests the tutorial overlay at three levels. The plain tests check the arithmetic that turns a
 * target into a hole and places the caption beside it. The HoleMask fixture then puts two buttons
 * under an overlay and sends presses and releases to see which ones pass through and which
 * advance. The last fixture starts the whole game as a first or a returning player and walks the
 * real guide from hole to hole, laying out the screen before each touch and running a frame after
 * it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "battle/BattleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/Material.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/ReleaseWatcher.h"
#include "platform/ui/TouchFilter.h"
#include "scenes/GameProcessState.h"
#include "state/DataManager.h"
#include "state/DontDestory.h"
#include "support/StartedGame.h"
#include "ui/HoleMask.h"
#include "ui/PanelControl.h"
#include "ui/TestMask.h"
#include "units/UnitDetail.h"

namespace slime {
namespace {

TEST(HoleMaskClip, CornersCountedFromTheBottomBecomeSidesCountedFromTheTop) {
    // The result is left, top, right, bottom. The heights are flipped on a screen of 1920: 1920 -
    // 1800 = 120 is the top and 1920 - 1700 = 220 the bottom, while x stays as it is.
    EXPECT_EQ(HoleMask::clipRect({100, 1800}, {300, 1700}, 1920), (Vec4{100, 120, 300, 220}));
}

TEST(HoleMaskCaption, StandsBelowTheHoleOrAboveItWhereTheScreenEndsAlwaysInside) {
    const Vec2 canvas{1080, 1920};
    const Vec2 box{960, 130};
    struct Case {
        const char* name;
        Rect hole;
        Vec2 centre;  // offset from the canvas's centre
    };
    const Case cases[] = {
        // 24 below the hole's bottom edge at 400: the box's centre at 400 + 24 + 65.
        {"room below", {40, 300, 1000, 100}, {0, 489 - 960}},
        {"bottom bar", {0, 1760, 216, 160}, {-540 + 20 + 480, 1760 - 24 - 65 - 960}},
        // Neither side has room: the larger side (100 above, 40 below), pushed inside.
        {"tall hole", {0, 100, 1080, 1780}, {0, 20 + 65 - 960}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HoleMask::captionCentre(c.hole, box, canvas), c.centre) << c.name;
    }
}

// A screen of two buttons under the overlay, its hole over the first.
class HoleMaskTest : public testing::Test {
protected:
    HoleMaskTest() {
        // Runs during loadScene below and fills in the pointers the tests use, so the pointer
        // input and Show() have to come after the load.
        engine.registerScene("Holes", [this](Scene& scene) {
            GameObject& canvas = scene.root().addChild("Canvas");
            canvas.size = {1080, 1920};
            // Positions are offsets from the canvas's centre with y down: 540 - 300 = 240 and 960
            // - 600 = 360 is this button's centre.
            inHole = &button(canvas, "InHole", {-300, -600});
            outside = &button(canvas, "Outside", {300, 600});
            GameObject& overlay = canvas.addChild("Overlay");
            overlay.size = {1080, 1920};
            // Makes the overlay a target for presses, so outside the hole it takes them before the
            // buttons beneath.
            overlay.addComponent<Image>().raycastTarget = true;
            material = &overlay.addComponent<Material>();
            overlay.addComponent<TouchFilter>();
            overlay.addComponent<ReleaseWatcher>();
            mask = &overlay.addComponent<HoleMask>();
        });
        engine.loadScene("Holes");
        pointer.emplace(engine);
        mask->Show(inHole->gameObject(), [this] { ++advanced; });
    }

    Button& button(GameObject& canvas, const char* name, Vec2 position) {
        GameObject& object = canvas.addChild(name);
        object.localPosition = position;
        object.size = {200, 100};
        Button& b = object.addComponent<Button>();
        // The name is copied as a pointer, which is fine for the string literals passed here but
        // would not be for a temporary string.
        b.addAction([this, name] { clicked.push_back(name); });
        return b;
    }

    Vec2 centreOf(const Button& b) const { return b.gameObject().worldRect().centre(); }

    Engine engine;
    std::optional<PointerInput> pointer;
    Button* inHole = nullptr;
    Button* outside = nullptr;
    Material* material = nullptr;
    HoleMask* mask = nullptr;
    int advanced = 0;
    std::vector<std::string> clicked;
};

TEST_F(HoleMaskTest, TheHoleParameterFramesTheTarget) {
    // The target spans x 140..340 and y 310..410 on the canvas (y down).
    EXPECT_EQ(material->GetVector(Material::screenClipRect), (Vec4{140, 310, 340, 410}));
    EXPECT_TRUE(mask->ContainsScreenPoint({200, 350}));
    // 40 below the hole's bottom edge at 410.
    EXPECT_FALSE(mask->ContainsScreenPoint({200, 450}));
}

TEST_F(HoleMaskTest, ATapInsideReachesTheControlAndAdvancesATapOutsideDoesNeither) {
    pointer->down(centreOf(*outside));
    pointer->up(centreOf(*outside));
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(advanced, 0);
    pointer->down(centreOf(*inHole));
    pointer->up(centreOf(*inHole));
    EXPECT_EQ(clicked, std::vector<std::string>{"InHole"});
    EXPECT_EQ(advanced, 1);
}

// Only a tap that the target took moves on: what it opens is what the next hole shows.
TEST_F(HoleMaskTest, APressTheTargetDidNotTakeDoesNotAdvance) {
    // Two broken taps in a row: the first starts outside and ends in the hole, the second starts
    // in the hole and ends outside. Neither is a click on the target.
    pointer->down(centreOf(*outside));
    EXPECT_FALSE(outside->pressed()) << "the press stops at the overlay";
    pointer->up(centreOf(*inHole));
    pointer->down(centreOf(*inHole));
    pointer->up(centreOf(*outside));
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(advanced, 0);
}

TEST_F(HoleMaskTest, ATapOnADisabledTargetStillAdvances) {
    inHole->interactable = false;
    pointer->down(centreOf(*inHole));
    pointer->up(centreOf(*inHole));
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(advanced, 1) << "the tutorial cannot wait for what the player cannot yet do";
}

TEST_F(HoleMaskTest, TheHoleFollowsATargetThatMovesAndHidingForgetsIt) {
    // Moving the target alone does not move the hole; the mask takes up the new place when the
    // next frame runs. Both heights grow by 100.
    inHole->gameObject().localPosition.setY(inHole->gameObject().localPosition.y() + 100);
    engine.runFrame(1.0 / 60);
    EXPECT_EQ(material->GetVector(Material::screenClipRect), (Vec4{140, 410, 340, 510}));
    mask->Hide();
    EXPECT_FALSE(mask->gameObject().active);
    EXPECT_FALSE(mask->ContainsScreenPoint(centreOf(*inHole)));
    // The rectangle is removed from the material, not set to zeros, so nothing of the old hole is
    // left for the next showing.
    EXPECT_EQ(material->GetVector(Material::screenClipRect), std::nullopt);
}

class GuidedTutorial : public testing::Test {
protected:
    GuidedTutorial() { GameProcessState::reset(); }
    ~GuidedTutorial() override {
        game.reset();
        GameProcessState::reset();
    }

    // The first-game flag is set before the game is built, because the tutorial decides at the
    // start whether to show itself. The frame then lets it place its first hole.
    void start(bool firstGame) {
        DontDestory::isFirstGame = firstGame;
        game.emplace(store);
        engine().runFrame(1.0 / 60);
        mask = engine().scene()->root().getComponentInChildren<HoleMask>();
        ASSERT_NE(mask, nullptr);
    }

    Engine& engine() { return game->engine; }
    GameObject& overlay() const { return mask->gameObject(); }
    Vec4 hole() const {
        // value() throws when the material has no rectangle, so a test that asks for the hole
        // while none is shown fails instead of reading zeros.
        return overlay().getComponent<Material>()->GetVector(Material::screenClipRect).value();
    }
    void tap(Vec2 point) { touch(point, point); }
    void touch(Vec2 down, Vec2 up) {
        PointerInput pointer(engine());
        // Positions have to be final before the press, or it would be tested against places from
        // before the last change. The frame at the end lets the guide move on to its next hole.
        LayoutPass(engine()).settle();
        pointer.down(down);
        pointer.up(up);
        engine().runFrame(1.0 / 60);
    }
    // The vector holds left, top, right, bottom in x, y, z, w.
    static Vec2 centreOf(Vec4 sides) { return {(sides.x + sides.z) / 2, (sides.y + sides.w) / 2}; }
    static bool detailShown() {
        return BattleManager::ins->DetailPanel->gameObject().activeInHierarchy();
    }

    MemoryPrefsStore store;
    std::optional<StartedGame> game;
    HoleMask* mask = nullptr;
};

TEST_F(GuidedTutorial, AReturningPlayerSeesNoOverlay) {
    start(false);
    // The mask is still found in the scene; only its object is switched off.
    EXPECT_FALSE(overlay().active);
}

TEST_F(GuidedTutorial, TapsInsideTheHolesWalkToTheEndWhileTapsOutsideChangeNothing) {
    start(true);
    // Enough for the level-up step's level-up.
    DataManager::Exp = BigInteger(1'000'000);
    // There is one hole more than the guide list has entries, hence the 1.
    const std::size_t steps =
        engine().scene()->root().getComponentInChildren<TestMask>()->guideList.size() + 1;
    ASSERT_GE(steps, 5u);
    for (std::size_t step = 0; step < steps; ++step) {
        ASSERT_TRUE(overlay().active) << step;
        const Vec4 sides = hole();
        const IPanel* const shown = PanelControl::ins->curpanel;
        // Taps 5 to the left of the hole, or 5 to its right where the left would be off the
        // screen: a hole from 0 to 216 is missed at 221.
        tap({sides.x - 5 < 0 ? sides.z + 5 : sides.x - 5, (sides.y + sides.w) / 2});
        EXPECT_EQ(hole(), sides) << "a tap outside does not advance";
        EXPECT_EQ(PanelControl::ins->curpanel, shown);
        tap({(sides.x + sides.z) / 2, (sides.y + sides.w) / 2});
    }
    EXPECT_FALSE(overlay().active) << "the last target ends the tutorial";
    EXPECT_EQ(PanelControl::ins->curpanel, PanelControl::ins->panels.at(MainPanel::Battle))
        << "back in the battle";
}

TEST_F(GuidedTutorial, APressBesideTheCardReleasedOnItOpensNothingAndStaysOnTheCard) {
    start(true);
    const Vec4 card = hole();
    // Within the card's width but 5 above its top edge, so the press lands on the overlay although
    // the release is on the card.
    touch({card.x + 5, card.y - 5}, centreOf(card));
    EXPECT_FALSE(detailShown());
    EXPECT_EQ(hole(), card) << "the next hole would lie over the shut detail panel";
    // The same card tapped properly opens the detail panel and moves the hole, so it was the stray
    // press that kept both still before.
    tap(centreOf(card));
    EXPECT_TRUE(detailShown());
    EXPECT_NE(hole(), card);
}

}  // namespace
}  // namespace slime
