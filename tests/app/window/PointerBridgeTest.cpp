/*
 * SDL events are built by hand and passed through a PointerBridge to the PointerInput of a small
 * test tree, and the effects are read from click counters and the list's scroll position. Mouse
 * and wheel events carry window pixels while touches carry fractions of the window, so the helpers
 * take canvas points and convert them for each kind. The bridge and the pointer keep state between
 * events, so a press and its release must go through the same fixture in order.
 */
#include <gtest/gtest.h>

#include "WindowTestScene.h"
#include "app/window/PointerBridge.h"
#include "app/window/Viewport.h"
#include "platform/ui/Pointer.h"

namespace slime::test {
namespace {

// The window's events as SDL hands them over, on the test tree in a 540 x 960 window (half the
// canvas), so a canvas point is at half its coordinates.
class PointerBridgeTest : public ::testing::Test {
protected:
    // The callbacks write to the counters of this fixture, which GoogleTest builds anew for each
    // test, so the counts start at 0.
    PointerBridgeTest() {
        scene_.normal->getComponent<Button>()->addAction([this] { ++normalClicks_; });
        // A button on the list's first row: a drag that starts on it scrolls, a tap clicks.
        scene_.root.find("List/Content/First")->addComponent<Button>().addAction([this] {
            ++rowClicks_;
        });
    }

    // The result is the bridge's own answer on whether it took the event, which several tests
    // check apart from the effect on the tree.
    bool send(SDL_Event event) { return bridge_.handle(event, viewport_, pointer_); }

    static SDL_Event mouse(Uint32 type, Vec2 canvas, Uint8 button = SDL_BUTTON_LEFT,
                           Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so the coordinates must go into the member that fits the type.
        // Motion events have no single button, and that argument is ignored for them.
        if (type == SDL_MOUSEMOTION) {
            event.motion.which = which;
            event.motion.x = static_cast<Sint32>(canvas.x / 2);
            event.motion.y = static_cast<Sint32>(canvas.y / 2);
        } else {
            event.button.which = which;
            event.button.button = button;
            event.button.x = static_cast<Sint32>(canvas.x / 2);
            event.button.y = static_cast<Sint32>(canvas.y / 2);
        }
        return event;
    }

    static SDL_Event finger(Uint32 type, Vec2 canvas, SDL_FingerID id = 1) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        // The window shows the whole canvas, so dividing by the canvas size gives the same
        // fraction as dividing window pixels by the window size.
        event.tfinger.x = canvas.x / canvasSize.x;  // touches come normalised to the window
        event.tfinger.y = canvas.y / canvasSize.y;
        return event;
    }

    static SDL_Event wheel(Vec2 canvas, float notches, SDL_MouseWheelDirection direction) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        // SDL reports a turn both as a fraction and as whole notches, and both are filled so that
        // they agree.
        event.wheel.preciseY = notches;
        event.wheel.y = static_cast<Sint32>(notches);
        event.wheel.direction = direction;
        event.wheel.mouseX = static_cast<Sint32>(canvas.x / 2);
        event.wheel.mouseY = static_cast<Sint32>(canvas.y / 2);
        return event;
    }

    Vec2 centreOf(const char* path) const { return scene_.root.find(path)->worldRect().centre(); }

    WindowTestScene scene_;
    Viewport viewport_{{540, 960}, {540, 960}};
    // Built on the root of scene_, so scene_ has to stay declared above it.
    PointerInput pointer_{scene_.root};
    PointerBridge bridge_;
    int normalClicks_ = 0;
    int rowClicks_ = 0;
};

TEST_F(PointerBridgeTest, ALeftClickTapsWhatIsUnderIt) {
    const Vec2 at = centreOf("Normal");
    EXPECT_TRUE(send(mouse(SDL_MOUSEBUTTONDOWN, at)));
    // The press alone marks the button; the click is counted after the release.
    EXPECT_TRUE(scene_.normal->getComponent<Button>()->pressed());
    EXPECT_TRUE(send(mouse(SDL_MOUSEBUTTONUP, at)));
    EXPECT_EQ(normalClicks_, 1);
}

TEST_F(PointerBridgeTest, OtherButtonsAndMouseEventsMadeUpFromTouchesAreNotThePointers) {
    const Vec2 at = centreOf("Normal");
    // The second pair is a left button with the mouse id SDL gives to events it derives from
    // touches. Taking those as well would make one touch act twice.
    const std::pair<Uint8, Uint32> notThePointers[] = {{SDL_BUTTON_RIGHT, 0},
                                                       {SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID}};
    for (const auto& [button, which] : notThePointers) {
        EXPECT_FALSE(send(mouse(SDL_MOUSEBUTTONDOWN, at, button, which)));
        EXPECT_FALSE(send(mouse(SDL_MOUSEBUTTONUP, at, button, which)));
    }
    // A plain left release this time, refused only because none of the presses before it was
    // taken.
    EXPECT_FALSE(send(mouse(SDL_MOUSEBUTTONUP, at))) << "an up without its down";
    EXPECT_EQ(normalClicks_, 0);
}

TEST_F(PointerBridgeTest, AFingerTapsAndASecondFingerIsIgnored) {
    const Vec2 at = centreOf("Normal");
    EXPECT_TRUE(send(finger(SDL_FINGERDOWN, at, 1)));
    // The first finger holds the pointer until it lifts. The other one's release has to be refused
    // too, or it would end the first finger's press early.
    EXPECT_FALSE(send(finger(SDL_FINGERDOWN, centreOf("Pressed"), 2)));
    EXPECT_FALSE(send(finger(SDL_FINGERUP, centreOf("Pressed"), 2)));
    EXPECT_TRUE(send(finger(SDL_FINGERUP, at, 1)));
    EXPECT_EQ(normalClicks_, 1);
}

TEST_F(PointerBridgeTest, ADragOnTheListScrollsItAndTapsNothing) {
    ScrollView& list = *scene_.list;
    const Vec2 start = centreOf("List/Content/First");
    for (const bool touch : {false, true}) {
        // Each round starts again from position 1, since the row's centre was measured once,
        // before any scrolling, and the first round moves the list.
        list.setVerticalPosition(1);
        list.apply();
        // Canvas y grows downward, so the drag goes up by 200 units, or 100 pixels in this window,
        // with a motion event half way.
        const Vec2 end = start - Vec2{0, 200};
        if (touch) {
            send(finger(SDL_FINGERDOWN, start));
            send(finger(SDL_FINGERMOTION, start - Vec2{0, 100}));
            send(finger(SDL_FINGERUP, end));
        } else {
            send(mouse(SDL_MOUSEBUTTONDOWN, start));
            send(mouse(SDL_MOUSEMOTION, start - Vec2{0, 100}));
            send(mouse(SDL_MOUSEBUTTONUP, end));
        }
        EXPECT_LT(list.verticalPosition(), 1)
            << (touch ? "touch" : "mouse") << ": the list did not scroll";
        // The counter isn't reset between rounds, so 0 here covers every drag made so far.
        EXPECT_EQ(rowClicks_, 0) << (touch ? "touch" : "mouse") << ": the drag tapped the row";
    }
    // Without the drag the same row takes the tap.
    list.setVerticalPosition(1);
    list.apply();
    // This shows that the row can be clicked at all; otherwise the zero counts above would prove
    // nothing.
    send(mouse(SDL_MOUSEBUTTONDOWN, start));
    send(mouse(SDL_MOUSEBUTTONUP, start));
    EXPECT_EQ(rowClicks_, 1);
}

TEST_F(PointerBridgeTest, TheWheelTurnedTowardThePlayerScrollsDownWhicheverWayTheSystemCountsIt) {
    ScrollView& list = *scene_.list;
    const Vec2 at = centreOf("List");
    list.setVerticalPosition(1);
    list.apply();
    EXPECT_TRUE(send(wheel(at, -1, SDL_MOUSEWHEEL_NORMAL)));
    const float afterOneNotch = list.verticalPosition();
    // Position 1 is the upper end, so scrolling down lowers the value.
    EXPECT_LT(afterOneNotch, 1);
    // A "natural scrolling" system flips the sign and says so.
    send(wheel(at, 1, SDL_MOUSEWHEEL_FLIPPED));
    EXPECT_LT(list.verticalPosition(), afterOneNotch);
    // The two turns before add up to two notches down, one of them counted as flipped. Two notches
    // up undo both, which must end above the place reached after one.
    send(wheel(at, 2, SDL_MOUSEWHEEL_NORMAL));
    EXPECT_GT(list.verticalPosition(), afterOneNotch);
}

}  // namespace
}  // namespace slime::test
