/*
 * Checks how FramePacer divides the real time between two start() calls into a step to play and
 * time left over. The tests pass their own clock readings, so nothing waits and the results are
 * exact.
 */
#include <gtest/gtest.h>

#include "app/window/FramePacer.h"

namespace slime::test {
namespace {

TEST(FramePacerTest, AFramePlaysTheRealTimeSinceTheLastOne) {
    FramePacer pacer(100.0);
    const auto step = pacer.start(100.016);
    EXPECT_NEAR(step.seconds, 0.016, 1e-9);
    EXPECT_EQ(step.behind, 0);
    EXPECT_EQ(step.away, 0);
    EXPECT_NEAR(pacer.nextFrameAt(true), 100.016 + FramePacer::shownPeriod, 1e-9);
    EXPECT_NEAR(pacer.nextFrameAt(false), 100.016 + FramePacer::hiddenPeriod, 1e-9);
}

TEST(FramePacerTest, AStallIsNotPlayedAsOneHugeFrame) {
    struct Case {
        double stall, behind, away;
    };
    // One step is played and the rest is reported once: as `behind` up to and including
    // longestCatchUp, beyond that as `away`. A stall of 7200 gives behind 0 and away 7200 - step.
    constexpr double step = FramePacer::longestStep;
    for (const Case c :
         {Case{30.0, 30.0 - step, 0},  // a page hidden for half a minute
          Case{FramePacer::longestCatchUp, FramePacer::longestCatchUp - step, 0},
          Case{FramePacer::longestCatchUp + 0.5, 0, FramePacer::longestCatchUp + 0.5 - step},
          Case{7200.0, 0, 7200.0 - step}}) {  // a laptop suspended for two hours
        FramePacer pacer(0.0);
        const auto played = pacer.start(c.stall);
        EXPECT_EQ(played.seconds, step) << c.stall;
        EXPECT_NEAR(played.behind, c.behind, 1e-9) << c.stall;
        EXPECT_NEAR(played.away, c.away, 1e-9) << c.stall;
        EXPECT_NEAR(pacer.start(c.stall + 0.01).seconds, 0.01, 1e-9);
    }
}

TEST(FramePacerTest, AClockThatStepsBackPlaysNothing) {
    FramePacer pacer(5.0);
    EXPECT_EQ(pacer.start(4.0).seconds, 0);
    // Measured from 5.0, not from the earlier 4.0, so time already played is not played again.
    EXPECT_NEAR(pacer.start(5.1).seconds, 0.1, 1e-9);
}

}  // namespace
}  // namespace slime::test
