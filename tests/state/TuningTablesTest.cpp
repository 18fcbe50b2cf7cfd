/*
 * Checks the generated price and level tables: their sizes, their first entries and the point
 * where they reach the largest 64-bit integer. Growing values must stop at that limit and stay
 * there, because wrapping round would turn a price negative.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "state/TuningTables.h"

namespace slime {
namespace {

constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();

TEST(Roomlevels, FirstRowsFollowTheRecurrence) {
    const auto levels = buildRoomLevels();
    ASSERT_EQ(levels.size(), 1000u);
    // Both columns are running sums: need grows by 50, 72 and 95, and ability by 400, 423 and 446.
    const std::pair<std::int64_t, std::int64_t> expected[] = {
        {0, 0}, {50, 400}, {122, 823}, {217, 1269}};
    for (std::size_t row = 0; row < std::size(expected); ++row) {
        EXPECT_EQ(levels[row].need, expected[row].first) << "row " << row;
        EXPECT_EQ(levels[row].ability, expected[row].second) << "row " << row;
    }
}

TEST(Roomlevels, NeedSaturatesFromRow833AndStaysThere) {
    const auto levels = buildRoomLevels();
    // The last value below the limit, which is about 9.223e18; the next step would pass it.
    EXPECT_EQ(levels[832].need, 9193307646396745102);
    for (std::size_t row = 833; row < levels.size(); ++row) {
        ASSERT_EQ(levels[row].need, int64Max) << "row " << row;
    }
    // The ability grows far slower and never reaches the limit.
    EXPECT_EQ(levels[999].ability, 3933745158480);
}

TEST(coincost, EntriesAndSaturationPoint) {
    const auto prices = buildRoomPrices();
    ASSERT_EQ(prices.size(), 100u);
    EXPECT_EQ(prices[0], 100);
    EXPECT_EQ(prices[1], 460);
    EXPECT_EQ(prices[2], 1230);
    // The last price that still fits; entry 90 onwards is held at the limit.
    EXPECT_EQ(prices[89], 8460471387411479552);
    for (std::size_t n = 90; n < prices.size(); ++n) {
        EXPECT_EQ(prices[n], int64Max) << "entry " << n;
    }
}

TEST(dnacost, EntriesAndSaturationPoint) {
    std::vector<std::int64_t> dnacost;
    std::vector<std::int64_t> dnacost2;
    // One call fills both tables, as the second goes on from the total the first ended with.
    buildResearchPrices(dnacost, dnacost2);
    ASSERT_EQ(dnacost.size(), 10000u);
    EXPECT_EQ((std::vector<std::int64_t>(dnacost.begin(), dnacost.begin() + 4)),
              (std::vector<std::int64_t>{100, 255, 476, 772}));
    EXPECT_EQ(dnacost[6977], 9212643190487997440);
    EXPECT_EQ(dnacost[6978], int64Max);
    EXPECT_EQ(dnacost.back(), int64Max);
    // A sum that wrapped round would drop below its neighbour and break the order.
    EXPECT_TRUE(std::is_sorted(dnacost.begin(), dnacost.end()));
}

TEST(dnacost2, ContinuesTheRunningTotalSoEveryEntryIsSaturated) {
    std::vector<std::int64_t> dnacost;
    std::vector<std::int64_t> dnacost2;
    buildResearchPrices(dnacost, dnacost2);
    ASSERT_EQ(dnacost2.size(), 20000u);
    EXPECT_TRUE(std::all_of(dnacost2.begin(), dnacost2.end(),
                            [](std::int64_t v) { return v == int64Max; }));
}

}  // namespace
}  // namespace slime
