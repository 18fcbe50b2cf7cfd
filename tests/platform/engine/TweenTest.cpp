/*
 * Runs scale, move and fade tweens on an object of a live scene and checks the values reached
 * after frames of chosen lengths. The tweens advance only through runFrame(), so each test starts
 * one, steps the engine and reads the target and the callback counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Tween.h"

namespace slime {
namespace {

class TweenTest : public ::testing::Test {
protected:
    Engine engine;
    // Bound by a function called on the spot. It uses the engine, which therefore has to be
    // declared above it.
    GameObject& target = [this]() -> GameObject& {
        engine.registerScene("Game", [](Scene&) {});
        engine.loadScene("Game");
        return engine.scene()->root().addChild("Target");
    }();
};

TEST_F(TweenTest, ScaleRunsLinearlyAndCompletesOnTheTarget) {
    int done = 0;
    target.localScale = {1, 1};
    tweenScale(target, {3, 0.5f}, 1.0, [&done] { ++done; });

    engine.runFrame(0.25);
    EXPECT_FLOAT_EQ(target.localScale.x(), 1.5f);
    EXPECT_EQ(done, 0);
    // Brings the time to 1.05, past the end: the scale must land on the target and not beyond it.
    // The frame after it shows that the callback is not run again.
    engine.runFrame(0.8);
    engine.runFrame(0.1);

    EXPECT_EQ(target.localScale, (Vec2{3, 0.5f}));
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, MoveYChangesOnlyTheLocalVerticalPosition) {
    target.localPosition = {40, 100};
    bool done = false;
    auto markDone = [&done] { done = true; };
    tweenMoveY(target, 300, 2.0, markDone, Ease::OutQuad);

    engine.runFrame(1);
    EXPECT_FLOAT_EQ(target.localPosition.y(), 250);  // OutQuad at half time: 3/4 of the way
    engine.runFrame(1);

    EXPECT_EQ(target.localPosition, (Vec2{40, 300}));
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, FadeRunsTheOpacityAloneAndHoldsItsTargetWithinZeroAndOne) {
    struct Case {
        float to;
        float halfway;  // linear, from 1
        float landed;
    };
    // The goal is limited before the tween runs, not only at the end: -3 counts as 0, so halfway
    // gives 0.5 and not -1. NaN counts as 0 too, and 7 as 1.
    for (const Case c : {Case{0, 0.5f, 0}, Case{0.5f, 0.75f, 0.5f}, Case{-3, 0.5f, 0},
                         Case{7, 1, 1}, Case{std::nanf(""), 0.5f, 0}}) {
        // Each case starts from the same state, since the case before left the opacity where it
        // landed.
        target.opacity = 1;
        target.localPosition = {40, 100};
        target.localScale = {1, 1};
        bool done = false;
        tweenFade(target, c.to, 1.0, [&done] { done = true; });
        engine.runFrame(0.5);
        EXPECT_FLOAT_EQ(target.opacity, c.halfway) << c.to;
        engine.runFrame(0.5);
        EXPECT_FLOAT_EQ(target.opacity, c.landed) << c.to;
        EXPECT_TRUE(done) << c.to;
        EXPECT_EQ(target.localPosition, (Vec2{40, 100}));
        EXPECT_EQ(target.localScale, (Vec2{1, 1}));
    }
}

TEST_F(TweenTest, EasesMapProgress) {
    struct Case {
        Ease ease;
        double t;
        double expected;
    };
    // InOutQuad joins two halves: 2 * 0.25 * 0.25 = 0.125 on the way in, and 1 - 2 * 0.25 * 0.25 =
    // 0.875 on the way out.
    for (const Case c : {Case{Ease::Linear, 0.3, 0.3}, Case{Ease::InQuad, 0.5, 0.25},
                         Case{Ease::OutQuad, 0.5, 0.75}, Case{Ease::InOutQuad, 0.25, 0.125},
                         Case{Ease::InOutQuad, 0.75, 0.875}, Case{Ease::InOutQuad, 1, 1}}) {
        EXPECT_DOUBLE_EQ(applyEase(c.ease, c.t), c.expected) << static_cast<int>(c.ease) << c.t;
    }
}

TEST_F(TweenTest, NewTweenOfTheSameKindReplacesTheRunningOne) {
    int firstDone = 0;
    int secondDone = 0;
    int moveDone = 0;
    tweenScale(target, {2, 2}, 1.0, [&firstDone] { ++firstDone; });
    tweenMoveY(target, 50, 1.0, [&moveDone] { ++moveDone; });
    engine.runFrame(0.5);

    // Takes over from the value reached, 1.5, and drops the first callback. The move is of another
    // kind and runs on to its end.
    tweenScale(target, {0, 0}, 1.0, [&secondDone] { ++secondDone; });
    engine.runFrame(0.5);
    EXPECT_FLOAT_EQ(target.localScale.x(), 0.75f);  // from 1.5 halfway to 0
    engine.runFrame(0.5);

    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(moveDone, 1);
    EXPECT_EQ(target.localScale, (Vec2{0, 0}));
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextFrame) {
    bool done = false;
    tweenScale(target, {4, 4}, 0, [&done] { done = true; });
    EXPECT_FALSE(done);
    // Even a frame of no length completes it, but the call that starts the tween never does.
    engine.runFrame(0);
    EXPECT_TRUE(done);
    EXPECT_EQ(target.localScale, (Vec2{4, 4}));
}

TEST_F(TweenTest, EndsWithoutCallbackWhenDisposedOrTheObjectIsDestroyed) {
    GameObject& doomed = engine.scene()->root().addChild("Doomed");
    int done = 0;
    Disposable stopped = tweenMoveY(target, 100, 1.0, [&done] { ++done; });
    tweenScale(doomed, {2, 2}, 1.0, [&done] { ++done; });
    engine.runFrame(0.5);

    stopped.dispose();
    doomed.destroy();
    // Refused for a destroyed object: the handle is inactive from the start.
    EXPECT_FALSE(tweenScale(doomed, {3, 3}, 1.0).active());
    engine.runFrame(1);

    // Disposing leaves the value where it was, halfway from 0 to 100, and does not jump to the
    // end.
    EXPECT_FLOAT_EQ(target.localPosition.y(), 50);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(engine.tweens().runningCount(), 0u);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
    bool back = false;
    tweenScale(target, {2, 2}, 0.5, [&] {
        // Starts a tween of the same kind on the same object from inside the callback of the
        // finished one. The new tween first moves in the next frame, so the scale still reads 2
        // after this one.
        tweenScale(target, {1, 1}, 0.5, [&back] { back = true; });
    });

    engine.runFrame(0.5);
    EXPECT_EQ(target.localScale, (Vec2{2, 2}));
    engine.runFrame(0.5);

    EXPECT_EQ(target.localScale, (Vec2{1, 1}));
    EXPECT_TRUE(back);
}

}  // namespace
}  // namespace slime
