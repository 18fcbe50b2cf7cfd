/*
 * Checks that a random generator repeats its sequence from a seed, stays within its bounds and
 * spreads draws evenly, and that a shared source of seeds can be replayed. With fixed seeds, even
 * the statistical tests have exact expected numbers, so a change in how draws are derived shows up
 * at once.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/random/Random.h"

namespace slime {
namespace {

// Both kinds of draw alternate on one generator, so a difference in how much either consumes would
// shift the rest. The integers are small enough to be held exactly as doubles.
std::vector<double> draws(std::int32_t seed) {
    Random random(seed);
    std::vector<double> values;
    for (int i = 0; i < 50; ++i) {
        values.push_back(random.range(-1000, 1000));
        values.push_back(random.nextDouble());
    }
    return values;
}

TEST(RandomTest, SameSeedGivesSameSequence) {
    EXPECT_EQ(draws(12345), draws(12345));
    EXPECT_EQ(draws(-7), draws(-7));
    EXPECT_NE(draws(12345), draws(12346));
}

// Pins the generator: a replayed seed must give these draws on every platform and library.
TEST(RandomTest, SequenceIsFixedAcrossPlatforms) {
    // The numbers depend on the seed, the order of the calls and the way range() reduces a draw.
    Random random(2026);
    std::vector<int> values;
    for (int i = 0; i < 5; ++i) values.push_back(random.range(0, 1'000'000));
    EXPECT_EQ(values, (std::vector<int>{443572, 265023, 876614, 502002, 118685}));
}

TEST(RandomTest, RangeStaysWithinBounds) {
    struct Case {
        int minInclusive;
        int maxExclusive;
    };
    // {0, 1} can give only 0. The last case is 2^32 - 1 wide, which does not fit in an int, so a
    // signed subtraction of the bounds would overflow.
    const Case cases[] = {{0, 1}, {0, 6}, {-3, 3}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MAX}};
    Random random(99);
    for (const Case& c : cases) {
        for (int i = 0; i < 2000; ++i) {
            const int value = random.range(c.minInclusive, c.maxExclusive);
            ASSERT_GE(value, c.minInclusive);
            ASSERT_LT(value, c.maxExclusive);
        }
    }
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(random.range(0, 6));
    // All six values must turn up, including both ends.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST(RandomTest, EmptyRangeGivesItsMinimum) {
    Random random(1);
    EXPECT_EQ(random.range(5, 5), 5);
    // Reversed bounds count as an empty range too, and the first argument is returned.
    EXPECT_EQ(random.range(7, 3), 7);
    EXPECT_EQ(random.range(INT_MAX, INT_MIN), INT_MAX);
}

// A width of 3 * 2^30 is where a plain modulo would give the lowest third half of all draws.
TEST(RandomTest, WideRangeHasNoModuloBias) {
    Random random(4242);
    // The range runs from -2^31 up to 2^30, and its lowest third ends at -2^30. Under a modulo the
    // 2^30 surplus 32-bit draws would all fall into that third and double its share.
    const int lowestThirdEnd = INT_MIN + (1 << 30);
    int inLowestThird = 0;
    const int drawCount = 30000;
    for (int i = 0; i < drawCount; ++i) {
        if (random.range(INT_MIN, 1 << 30) < lowestThirdEnd) ++inLowestThird;
    }
    // A third of the draws (10,000) within noise, where a plain modulo would give 15,000.
    EXPECT_EQ(inLowestThird, 9986);
}

TEST(RandomTest, NextDoubleIsInUnitInterval) {
    Random random(8);
    double sum = 0;
    const int drawCount = 20000;
    for (int i = 0; i < drawCount; ++i) {
        const double value = random.nextDouble();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        sum += value;
    }
    EXPECT_DOUBLE_EQ(sum / drawCount, 0.50373023022128782);  // a mean of a half within noise
}

TEST(RandomTest, ReseedReplaysTheSeeds) {
    const auto seeds = [](std::uint64_t start) {
        // The seed source is static state shared by the whole process, so each sequence must start
        // with its own reseed().
        SeedSource::reseed(start);
        std::vector<std::int32_t> values;
        for (int i = 0; i < 20; ++i) values.push_back(SeedSource::freshSeed());
        return values;
    };
    const std::vector<std::int32_t> first = seeds(7);
    EXPECT_EQ(seeds(7), first);
    EXPECT_NE(seeds(8), first);
    // A set drops duplicates, so equal sizes mean that the 20 seeds are distinct.
    EXPECT_EQ(std::set<std::int32_t>(first.begin(), first.end()).size(), first.size());
}

}  // namespace
}  // namespace slime
