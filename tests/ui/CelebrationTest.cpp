/*
 * Checks where a celebration popup appears and how it changes over its life, in a small scene with
 * a card button, a full-screen dialog and the popup. The scene is built once per test, and the
 * dialog's buttons are added afterwards, before Celebration::celebrate() picks a place. The tests
 * then read the popup's position, scale and opacity, and move time on with engine.runFrame().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"
#include "ui/Celebration.h"

namespace slime {
namespace {

// Heights in order of preference; the first is also where the popup goes when every place is
// covered.
constexpr float places[]{-560, -700, 0, 600};

GameObject& child(GameObject& parent, const char* name, Vec2 at, Vec2 size) {
    GameObject& made = parent.addChild(name);
    made.localPosition = at;
    made.size = size;
    return made;
}

// A 1080 x 1920 screen with a celebration and a dialog (a popup) whose buttons the test places.
class CelebrationTest : public testing::Test {
protected:
    void SetUp() override {
        engine.registerScene("Game", [this](Scene& scene) {
            GameObject& canvas = child(scene.root(), "Canvas", {540, 960}, {1080, 1920});
            // A button of the base layer, under the preferred place: not a dialog's.
            child(canvas, "Card", {0, places[0]}, {1000, 200}).addComponent<Button>();
            dialog = &child(canvas, "Dialog", {0, 0}, {1080, 1920});
            // The dialog is an overlay and the card is not, which is the difference between them
            // that the placing cases depend on.
            dialog->overlay = true;
            GameObject& popup = child(canvas, "Celebration", {0, 0}, {900, 240});
            popup.addComponent<Image>();
            Celebration& celebration = popup.addComponent<Celebration>();
            // The popup is wired by hand here, so its places, caption and picture must be set
            // before a test celebrates.
            celebration.places.assign(std::begin(places), std::end(places));
            celebration.caption =
                &child(popup, "Caption", {90, 0}, {600, 180}).addComponent<Label>("", 48, Color{});
            celebration.picture =
                &child(popup, "Picture", {-330, 0}, {180, 180}).addComponent<Image>();
        });
        engine.loadScene("Game");
    }

    // A button reaches 60 up and down from `y`, and the popup 120 from its place, so they overlap
    // when their centres are less than 180 apart. A button at -460 thus blocks the place at -560
    // but not the one at -700.
    void dialogButton(float y, bool shown = true) {
        GameObject& button = child(*dialog, "Button", {0, y}, {340, 120});
        button.addComponent<Button>();
        button.setActive(shown);
    }

    Celebration& celebration() const { return *Celebration::ins; }
    float placedAt() const { return celebration().gameObject().localPosition.y(); }

    Engine engine;
    GameObject* dialog = nullptr;
};

TEST_F(CelebrationTest, ItStandsAtTheFirstPlaceThatCoversNoButtonOfAnOpenDialog) {
    const struct {
        const char* name;
        std::vector<float> buttons;
        bool shown;
        float placed;
    } cases[] = {
        {"NoDialogButton", {}, true, places[0]},
        {"OneUnderTheFirstPlace", {places[0] + 100}, true, places[1]},
        {"UnderTheFirstTwo", {places[0], places[1] - 100}, true, places[2]},
        {"AHiddenOne", {places[0]}, false, places[0]},
        {"UnderEveryPlace", {places[0], places[1], places[2], places[3]}, true, places[0]},
    };
    // The cases share one scene. The clearing loop below ends only because destroy() takes a
    // button out of children() at once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        while (!dialog->children().empty()) dialog->children().back()->destroy();
        for (const float y : c.buttons) dialogButton(y, c.shown);
        Celebration::celebrate({"培育成功！", "水史莱姆", "slime_water.png", Celebration::gold});
        EXPECT_EQ(placedAt(), c.placed);
        // Runs past the popup's whole life, so that the next case starts with none shown.
        engine.runFrame(Celebration::lifeSeconds + 0.1);
    }
}

TEST_F(CelebrationTest, ItPopsUpRisesFadesAndGoesWithinItsLifeTakingNoTaps) {
    Celebration::celebrate({"培育成功！", "水史莱姆", "slime_water.png", Celebration::gold});
    // This reference stays good to the end of the test: the popup's object is hidden after its
    // life, not destroyed, and the next celebration uses it again.
    const GameObject& popup = celebration().gameObject();
    ASSERT_TRUE(celebration().shown());
    EXPECT_TRUE(popup.overlay) << "drawn over everything";
    EXPECT_EQ(celebration().caption->plainText(), "培育成功！\n水史莱姆");
    EXPECT_EQ(celebration().caption->color(), Celebration::gold);
    EXPECT_EQ(celebration().picture->sprite, "slime_water.png");
    // No frame has run yet, so celebrate() itself must set the starting scale.
    EXPECT_FLOAT_EQ(popup.localScale.x(), Celebration::popFrom);
    // A tap at its centre reaches the card under it.
    const GameObject* hit = hitTest(engine.scene()->root(), popup.worldRect().centre());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Card");

    engine.runFrame(Celebration::popSeconds);
    EXPECT_FLOAT_EQ(popup.localScale.x(), 1);
    // y grows downwards, so a smaller value means the popup has risen.
    EXPECT_LT(popup.localPosition.y(), places[0]);
    EXPECT_GT(popup.opacity, 0.9F) << "still read after its pop";
    // Stops 0.05 seconds before the end, when the popup is nearly faded but still shown; the next
    // frame of 0.1 passes the end.
    engine.runFrame(Celebration::lifeSeconds - Celebration::popSeconds - 0.05);
    EXPECT_TRUE(celebration().shown());
    EXPECT_LT(popup.opacity, 0.1F);
    engine.runFrame(0.1);
    EXPECT_FALSE(celebration().shown());

    // Shown again, a newer one starts whole where the old one started.
    Celebration::celebrate({"获得记忆！", "哥布林的记忆", "", Color{80, 160, 255, 255}});
    EXPECT_TRUE(celebration().shown());
    // Exact, because the opacity is set afresh and not carried on from the faded popup.
    EXPECT_EQ(popup.opacity, 1.0F);
    EXPECT_EQ(popup.localPosition.y(), places[0]);
    EXPECT_FALSE(celebration().picture->gameObject().active) << "no picture to show";
}

}  // namespace
}  // namespace slime
