/*
 * Checks timers started through every() and after(), and the virtual clock that drives them. Time
 * moves only when a test calls runFrame() or advance(), so each result is exact and needs no real
 * waiting. A single frame may span many due times; the ticks then run in time order, with the
 * clock showing each tick's own moment. Timers belong to a game object and end with it, or earlier
 * through the returned handle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace slime {
namespace {

// Gives each test a fresh engine with an empty scene already loaded, since the scene root that
// object() uses exists only after loadScene().
class TimerTest : public ::testing::Test {
protected:
    TimerTest() {
        engine.registerScene("Game", [](Scene&) {});
        engine.loadScene("Game");
    }
    GameObject& object(std::string name) {
        return engine.scene()->root().addChild(std::move(name));
    }

    Engine engine;
};

TEST_F(TimerTest, FirstTickComesExactlyOnePeriodAfterStart) {
    // Starting at time 2 separates a period counted from the start of the timer from one counted
    // from zero: ticks come at 7 and 12, not at 5 and 10.
    engine.runFrame(2);
    std::vector<double> tickTimes;
    object("Saver").every(5, [&] { tickTimes.push_back(engine.clock().gameTime()); });

    // 2 + 4.999 stops just short of 7, so nothing may have fired yet.
    engine.runFrame(4.999);
    EXPECT_TRUE(tickTimes.empty());
    engine.runFrame(0.001);
    engine.runFrame(5);

    EXPECT_EQ(tickTimes, (std::vector<double>{7, 12}));
}

TEST_F(TimerTest, LongAdvanceTicksOncePerElapsedPeriod) {
    struct Case {
        double step;
        int frames;
    };
    // Each case covers 600 seconds, and 600 / 5 = 120 ticks. 1/60 has no exact binary form, so the
    // third case fails if rounding over 36000 frames loses the last tick.
    for (const Case c : {Case{600, 1}, Case{1, 600}, Case{1.0 / 60, 36000}}) {
        // A new engine for each case starts the clock at zero, with no timers left from the case
        // before.
        Engine fresh;
        fresh.registerScene("Game", [](Scene&) {});
        fresh.loadScene("Game");
        int ticks = 0;
        // The returned handle is dropped here, and the timer must keep running without it.
        fresh.scene()->root().addChild("Saver").every(5, [&ticks] { ++ticks; });
        for (int i = 0; i < c.frames; ++i) fresh.runFrame(c.step);
        EXPECT_EQ(ticks, 120) << "step " << c.step;
    }
}

TEST_F(TimerTest, DueTicksRunInTimeOrderWithTheClockAtEachTick) {
    std::vector<std::string> log;
    auto note = [&](const char* who) {
        log.push_back(std::string(who) + "@" + std::to_string(int(engine.clock().gameTime())));
    };
    object("A").every(2, [&] { note("a"); });
    object("B").every(3, [&] { note("b"); });

    engine.runFrame(6);

    // Both timers are due at 6, and a is expected first. Running all of A's ticks before B's would
    // give a@2, a@4, a@6 and fail.
    EXPECT_EQ(log, (std::vector<std::string>{"a@2", "b@3", "a@4", "a@6", "b@6"}));
    EXPECT_EQ(engine.clock().gameTime(), 6);
}

TEST_F(TimerTest, NoTickAfterTheOwnerIsDestroyedEvenIfAlreadyDueThisFrame) {
    GameObject& killer = object("Killer");
    GameObject& victim = object("Victim");
    GameObject& child = victim.addChild("Child");
    int victimTicks = 0;
    // Fires at 1, ahead of the ticks at 1.5, although all of them fall within the one 10 second
    // frame. Collecting the due ticks up front would let the victim's run after its end.
    killer.after(1, [&] { victim.destroy(); });
    victim.every(1.5, [&] { ++victimTicks; });
    child.every(1.5, [&] { ++victimTicks; });

    engine.runFrame(10);

    EXPECT_EQ(victimTicks, 0);
}

TEST_F(TimerTest, HandleCancelsFromAnyCopyAndOnlyOnce) {
    std::map<std::string, Disposable> observed;
    int ticks = 0;
    Disposable handle = object("Card").every(1, [&ticks] { ++ticks; });
    // The map holds a copy of the handle; disposing that copy must also show on the original
    // checked at the end.
    observed["skill"] = handle;
    engine.runFrame(1);

    observed["skill"].dispose();
    // A second dispose has to be harmless.
    observed["skill"].dispose();
    engine.runFrame(5);

    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(handle.active());
}

TEST_F(TimerTest, TickMayCancelItselfAndOneShotsFireOnce) {
    GameObject& owner = object("Owner");
    int periodic = 0;
    int once = 0;
    // Declared before the timer so the callback can capture it by reference; it is assigned before
    // any frame runs, so the first tick already sees the real handle.
    Disposable self;
    self = owner.every(1, [&] {
        if (++periodic == 3) self.dispose();
    });
    Disposable delay = owner.after(2.5, [&once] { ++once; });

    engine.runFrame(10);

    EXPECT_EQ(periodic, 3);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(delay.active());
}

TEST_F(TimerTest, UnusablePeriodsAndDelaysAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    GameObject& owner = object("Owner");
    int ticks = 0;
    // Refusal shows as an inactive handle, not an exception. 1e-9 is positive yet still too short
    // to be accepted as a period.
    for (double period : {0.0, -1.0, 1e-9, nan, inf}) {
        EXPECT_FALSE(owner.every(period, [&ticks] { ++ticks; }).active()) << period;
    }
    // Zero is missing from this list because a delay of zero is allowed, unlike a period of zero.
    for (double delay : {-1.0, nan, inf}) {
        EXPECT_FALSE(owner.after(delay, [&ticks] { ++ticks; }).active()) << delay;
    }
    // A long frame shows that nothing was queued behind the inactive handles.
    engine.runFrame(100);
    EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTest, ZeroDelayRearmedInsideItsTickWaitsForTheNextFrame) {
    GameObject& owner = object("Owner");
    int ticks = 0;
    // The callback names itself through a reference, so this variable must live until the last
    // frame has run.
    std::function<void()> again = [&] {
        ++ticks;
        owner.after(0, again);
    };
    owner.after(0, again);

    // A timer rearmed with zero delay is due at the current moment again. Running it within the
    // same frame would never end, so each frame gives one tick.
    engine.runFrame(0.1);
    engine.runFrame(0.1);

    EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, WallClockMovesWithGameTime) {
    engine.clock().setWall(1'766'484'000);
    engine.runFrame(1.5);
    // The wall clock reports whole seconds, dropping the half but not losing it: the next 0.5
    // completes second 2.
    EXPECT_EQ(engine.clock().wallSeconds(), 1'766'484'001);
    engine.runFrame(0.5);
    EXPECT_EQ(engine.clock().wallSeconds(), 1'766'484'002);
    // Sixty-frame seconds add up to whole seconds on the wall clock.
    for (int i = 0; i < 360; ++i) engine.runFrame(1.0 / 60);
    EXPECT_EQ(engine.clock().wallSeconds(), 1'766'484'008);
}

TEST(VirtualClockTest, ALongRunOfFramesLandsOnTheWallClockSecondItAddsUpTo) {
    struct Case {
        double step;
        long frames;
        std::int64_t seconds;
    };
    // Steps times frames give whole seconds, for example 6,000,000 / 60 = 100,000, though none of
    // these steps is exact in binary.
    for (const Case c : {Case{1.0 / 60, 6'000'000, 100'000}, Case{1.0 / 30, 2'592'000, 86'400},
                         Case{0.1, 1'000'000, 100'000}}) {
        SCOPED_TRACE(c.step);
        VirtualClock clock;
        clock.setWall(1'766'484'000);
        for (long i = 0; i < c.frames - 1; ++i) clock.advance(c.step);
        // One frame early the clock must still show the previous second, so rounding up to hide
        // drift would fail here.
        EXPECT_EQ(clock.wallSeconds(), 1'766'484'000 + c.seconds - 1) << "a frame short";
        clock.advance(c.step);
        EXPECT_EQ(clock.wallSeconds(), 1'766'484'000 + c.seconds);
    }
}

}  // namespace
}  // namespace slime
