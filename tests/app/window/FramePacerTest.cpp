/*
 * Checks that a frame plays the time since the last one, kept between zero and a longest step, and
 * when the next is due.
 */
#include <gtest/gtest.h>

#include "app/window/FramePacer.h"

namespace slime::test {
namespace {

TEST(FramePacerTest, AFramePlaysTheRealTimeSinceTheLastOne) {
    FramePacer pacer(100.0);
    const auto step = pacer.start(100.016);
    EXPECT_NEAR(step.seconds, 0.016, 1e-9);
    EXPECT_EQ(step.lost, 0);
    EXPECT_NEAR(pacer.nextFrameAt(true), 100.016 + FramePacer::shownPeriod, 1e-9);
    EXPECT_NEAR(pacer.nextFrameAt(false), 100.016 + FramePacer::hiddenPeriod, 1e-9);
}

TEST(FramePacerTest, AStallIsNotPlayedAsOneHugeFrame) {
    FramePacer pacer(0.0);
    const auto step = pacer.start(30.0);  // a suspended laptop
    EXPECT_EQ(step.seconds, FramePacer::longestStep);
    EXPECT_NEAR(step.lost, 30.0 - FramePacer::longestStep, 1e-9);
    // The lost time is dropped, not played later.
    EXPECT_NEAR(pacer.start(30.01).seconds, 0.01, 1e-9);
}

TEST(FramePacerTest, AClockThatStepsBackPlaysNothing) {
    FramePacer pacer(5.0);
    EXPECT_EQ(pacer.start(4.0).seconds, 0);
    // Measured from 5.0, the latest time seen, not from 4.0, which would give 1.1.
    EXPECT_NEAR(pacer.start(5.1).seconds, 0.1, 1e-9);
}

}  // namespace
}  // namespace slime::test
