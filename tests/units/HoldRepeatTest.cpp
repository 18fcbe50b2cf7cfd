#include <gtest/gtest.h>

#include "units/HoldRepeat.h"

namespace slime {
namespace {

// Frames of 1/60 s held for `seconds`: how many repeats came due.
int repeatsOver(HoldRepeat& hold, float seconds) {
    int repeats = 0;
    for (float held = 0; held < seconds; held += 1.0F / 60) {
        if (hold.due(true, 1.0F / 60)) ++repeats;
    }
    return repeats;
}

// Repeats at 0.4 s, then every 0.15 s up to 1.9 s, then every 0.05 s from 2.05 s.
TEST(HoldRepeat, RepeatsAfterTheDelayThenFasterTheLongerItIsHeld) {
    const struct {
        float seconds;
        int repeats;
    } cases[] = {{0.3F, 0}, {0.45F, 1}, {1.05F, 5}, {1.98F, 11}, {2.98F, 30}};
    for (const auto& c : cases) {
        HoldRepeat hold;
        EXPECT_EQ(repeatsOver(hold, c.seconds), c.repeats) << c.seconds;
    }
}

TEST(HoldRepeat, AReleaseStartsOverAndOnlyTheClickEndingARepeatingHoldIsSwallowed) {
    HoldRepeat hold;
    repeatsOver(hold, 0.3F);
    EXPECT_FALSE(hold.swallowsClick());
    repeatsOver(hold, 0.3F);
    EXPECT_TRUE(hold.swallowsClick());
    EXPECT_FALSE(hold.swallowsClick());

    EXPECT_FALSE(hold.due(false, 1.0F / 60));
    EXPECT_EQ(repeatsOver(hold, 0.3F), 0);
}

// A long frame brings one repeat, not the many its length would hold.
TEST(HoldRepeat, ALongFrameBringsOneRepeat) {
    HoldRepeat hold;
    EXPECT_TRUE(hold.due(true, 100));
    EXPECT_FALSE(hold.due(true, 0.01F));
    EXPECT_TRUE(hold.due(true, 100));
}

}  // namespace
}  // namespace slime
