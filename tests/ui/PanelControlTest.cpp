/*
 * Exercises the panel switcher on a small hand-built screen of three panels, three buttons, a
 * frame and a tip layer. Selecting a panel moves it to the visible place, parks the former one at
 * parkedX and hangs the frame under the matching button. The panels write their open and close
 * calls to a shared log, so the tests can check the order of calls as well as the positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/IPanel.h"
#include "ui/PanelControl.h"
#include "ui/TipShow.h"

namespace slime {
namespace {

// A panel that writes down what the switcher tells it.
class RecordingPanel : public IPanel {
public:
    RecordingPanel(std::vector<std::string>& log, std::string name)
        : log_(log), name_(std::move(name)) {}
    void onOpen() override { log_.push_back("open " + name_); }
    void onClose() override { log_.push_back("close " + name_); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class PanelControlTest : public testing::Test {
protected:
    void SetUp() override {
        GameObject& area = root.addChild("Panels");
        GameObject& bar = root.addChild("Buttons");
        GameObject& toast = root.addChild("Toast");
        // The template itself stays hidden.
        toast.setActive(false);
        toast.addComponent<TipShow>();
        control.tipTemplate = &toast;
        control.TipRoot = &root.addChild("TipRoot");
        for (int i = 0; i < 3; ++i) {
            const std::string name = "P" + std::to_string(i);
            GameObject& panel = area.addChild(name);
            // Each panel starts at its own x (0, 10, 20), so a panel shown at its own place
            // instead of the first panel's would be noticed.
            panel.localPosition = {10.0F * static_cast<float>(i), 7};
            control.panels.push_back(&panel.addComponent<RecordingPanel>(log, name));
            GameObject& button = bar.addChild("B" + std::to_string(i));
            button.localPosition = {100.0F * static_cast<float>(i), 900};
            control.btns.push_back(&button);
        }
        control.kuang = &control.btns[0]->addChild("kuang");
        // Off centre on purpose: finding the frame at (0, 0) later proves that it was moved there.
        control.kuang->localPosition = {3, 4};
        // Called by hand once the lists and pointers are filled, since it reads this wiring.
        control.create();
    }
    void TearDown() override { control.destroyed(); }

    Vec2 positionOf(int panel) const {
        return control.panels[static_cast<std::size_t>(panel)]->gameObject().localPosition;
    }

    // Declared before root so that it outlives the panels, which hold a reference to it.
    std::vector<std::string> log;
    GameObject root{"Canvas"};
    PanelControl& control = root.addComponent<PanelControl>();
};

TEST_F(PanelControlTest, StartShowsTheFirstPanelAndParksTheOthers) {
    EXPECT_EQ(PanelControl::ins, &control);
    EXPECT_EQ(control.curpanel, control.panels[0]);
    EXPECT_EQ(positionOf(0), (Vec2{0, 7}));
    // Parking replaces both coordinates: the panel's original y of 7 becomes 0.
    EXPECT_EQ(positionOf(1), (Vec2{PanelControl::parkedX, 0}));
    EXPECT_EQ(positionOf(2), (Vec2{PanelControl::parkedX, 0}));
    EXPECT_EQ(control.kuang->localPosition, (Vec2{0, 0}));
    // The first panel is shown at start without an onOpen call.
    EXPECT_TRUE(log.empty());
}

TEST_F(PanelControlTest, TheShownPanelsButtonChangesNothing) {
    // True means the index is valid, not that a switch took place.
    EXPECT_TRUE(control.selectpanel(0));
    EXPECT_EQ(control.curpanel, control.panels[0]);
    EXPECT_EQ(positionOf(0), (Vec2{0, 7}));
    EXPECT_EQ(control.kuang->parent(), control.btns[0]);
    EXPECT_TRUE(log.empty());
}

TEST_F(PanelControlTest, GoingThereAndBackRestoresBothPositions) {
    ASSERT_TRUE(control.selectpanel(2));
    EXPECT_EQ(control.curpanel, control.panels[2]);
    // Panel 2 was built at x 20 but appears at (0, 7), the place the first panel had.
    EXPECT_EQ(positionOf(2), (Vec2{0, 7}));
    EXPECT_EQ(positionOf(0), (Vec2{PanelControl::parkedX, 0}));
    EXPECT_EQ(control.kuang->parent(), control.btns[2]);

    ASSERT_TRUE(control.selectpanel(0));
    EXPECT_EQ(positionOf(0), (Vec2{0, 7}));
    EXPECT_EQ(positionOf(2), (Vec2{PanelControl::parkedX, 0}));
    EXPECT_EQ(positionOf(1), (Vec2{PanelControl::parkedX, 0}));
    EXPECT_EQ(control.kuang->parent(), control.btns[0]);
    EXPECT_EQ(control.kuang->localPosition, (Vec2{0, 0}));
    // In each switch the new panel is opened before the old one is closed.
    EXPECT_EQ(log, (std::vector<std::string>{"open P2", "close P0", "open P0", "close P2"}));
}

TEST_F(PanelControlTest, AnIndexOutsideTheListsIsRejectedBeforeAnythingMoves) {
    ASSERT_TRUE(control.selectpanel(1));
    log.clear();
    // Index 2 now has a panel but no button, so checking the panel list alone would let it
    // through. The values 3 and 1000 lie outside both lists, and -1 lies below them.
    control.btns.pop_back();  // a panel without its button
    for (int bad : {-1, 2, 3, 1000}) {
        EXPECT_FALSE(control.selectpanel(bad)) << bad;
    }
    EXPECT_EQ(control.curpanel, control.panels[1]);
    EXPECT_EQ(positionOf(1), (Vec2{0, 7}));
    EXPECT_EQ(positionOf(2), (Vec2{PanelControl::parkedX, 0}));
    EXPECT_EQ(control.kuang->parent(), control.btns[1]);
    EXPECT_TRUE(log.empty());
}

TEST(PanelControlWiringTest, AScreenWithoutPanelsIsAWiringFault) {
    GameObject root("Canvas");
    PanelControl& control = root.addComponent<PanelControl>();
    // Everything but the panel and button lists is wired, so the exception comes from those.
    control.kuang = &root.addChild("kuang");
    control.tipTemplate = &root.addChild("Toast");
    control.TipRoot = &root.addChild("TipRoot");
    EXPECT_THROW(control.create(), std::logic_error);
    // The failed start leaves no instance behind for others to pick up.
    EXPECT_EQ(PanelControl::ins, nullptr);
}

}  // namespace
}  // namespace slime
