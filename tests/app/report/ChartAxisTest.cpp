/*
 * Checks how chart axes choose their ticks and labels for linear values, for hours and for powers
 * of ten, and how a value is turned into a position on the axis. Most cases are tables of a range
 * and the labels it must give. labelsOf() flattens an axis into plain strings so that a whole row
 * of ticks can be compared at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/simulate/report/ChartAxis.h"

namespace slime::test {
namespace {

// A raised exponent is joined with '^', so a tick "10" with the superscript "3" reads "10^3" in
// the tables.
std::vector<std::string> labelsOf(const ChartAxis& axis) {
    std::vector<std::string> labels;
    for (const ChartAxis::Tick& tick : axis.ticks()) {
        labels.push_back(tick.label + (tick.superscript.empty() ? "" : "^" + tick.superscript));
    }
    return labels;
}

TEST(ChartAxisTest, LinearTicksAreRoundAndCoverTheRange) {
    struct Case {
        double low;
        double high;
        bool whole;
        std::vector<std::string> labels;
    };
    // The ends move outwards to a multiple of the step: -30 to 70 with steps of 20 runs from -40
    // to 80. Whole axes take no fractional step, so 0 to 3 goes by 1. The decimals follow the
    // step, which is why 0 is written "0.0" beside 0.5.
    const Case cases[] = {
        {0, 10, false, {"0", "2", "4", "6", "8", "10"}},
        {0, 2.25, false, {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5"}},
        {0, 0.3, false, {"0.0", "0.1", "0.2", "0.3"}},
        {0, 3, true, {"0", "1", "2", "3"}},
        {0, 0, true, {"0", "1"}},  // an empty range still has an axis
        {0, 1234567, false, {"0", "500,000", "1,000,000", "1,500,000"}},
        {0, 4.2e9, false, {"0", "1e9", "2e9", "3e9", "4e9", "5e9"}},
        {-30, 70, false, {"-40", "-20", "0", "20", "40", "60", "80"}},
        // Saturated values of a hundred digits and more are shown at the edge.
        {0, 1.7e308, false, {"0", "2e299", "4e299", "6e299", "8e299", "1e300"}},
    };
    for (const Case& c : cases) {
        const ChartAxis axis = ChartAxis::linear(c.low, c.high, c.whole);
        EXPECT_EQ(labelsOf(axis), c.labels) << c.low << ".." << c.high;
        EXPECT_LE(axis.low(), c.low);
        // The axis ends at 1e300 at most, so a higher value such as 1.7e308 is not covered and the
        // limit is compared instead.
        EXPECT_GE(axis.high(), std::min(c.high, 1e300));
    }
}

TEST(ChartAxisTest, LongRunsTickAtWholeHoursAndDays) {
    struct Case {
        double high;
        std::vector<std::string> labels;
    };
    // Longer runs step by parts of a day, then by days: 170 hours go by 24 up to 192, and 2000
    // hours by 336, which is 14 days, up to 2,016.
    const Case cases[] = {
        {0.25, {"0.00", "0.05", "0.10", "0.15", "0.20", "0.25"}},
        {1, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        {3, {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0"}},
        {5, {"0", "1", "2", "3", "4", "5"}},
        {7, {"0", "1", "2", "3", "4", "5", "6", "7"}},
        {48, {"0", "6", "12", "18", "24", "30", "36", "42", "48"}},
        {96, {"0", "12", "24", "36", "48", "60", "72", "84", "96"}},
        {168, {"0", "24", "48", "72", "96", "120", "144", "168"}},
        {170, {"0", "24", "48", "72", "96", "120", "144", "168", "192"}},
        {2000, {"0", "336", "672", "1,008", "1,344", "1,680", "2,016"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(labelsOf(ChartAxis::hours(c.high)), c.labels) << c.high;
    }
}

TEST(ChartAxisTest, DecadesTickAtPowersOfTenAndStayFew) {
    struct Case {
        int low;
        int high;
        bool withZero;
        std::vector<std::string> labels;
    };
    // The step grows until the ticks fit. From 0 to 9 with a zero, single powers would make eleven
    // ticks, so the powers go by two and end at 10. An empty range from 0 to 0 still gets a second
    // power.
    const Case cases[] = {
        {0, 3, false, {"10^0", "10^1", "10^2", "10^3"}},
        {0, 0, false, {"10^0", "10^1"}},
        {0, 12, false, {"10^0", "10^2", "10^4", "10^6", "10^8", "10^10", "10^12"}},
        {0, 1001, false, {"10^0", "10^200", "10^400", "10^600", "10^800", "10^1000", "10^1200"}},
        {-3, 5, false, {"10^-3", "10^-2", "10^-1", "10^0", "10^1", "10^2", "10^3", "10^4", "10^5"}},
        // The zero takes a step of its own below the powers, and counts among the ten.
        {0, 3, true, {"0", "10^0", "10^1", "10^2", "10^3"}},
        {501, 999, true, {"0", "10^500", "10^600", "10^700", "10^800", "10^900", "10^1000"}},
        {0, 9, true, {"0", "10^0", "10^2", "10^4", "10^6", "10^8", "10^10"}},
    };
    for (const Case& c : cases) {
        const ChartAxis axis = ChartAxis::decades(c.low, c.high, c.withZero);
        EXPECT_TRUE(axis.logarithmic());
        EXPECT_EQ(labelsOf(axis), c.labels) << c.low << ".." << c.high;
        EXPECT_LE(axis.ticks().size(), 10u);
    }
}

TEST(ChartAxisTest, ShortDecadeRangesHaveMinorTicksBetweenPowers) {
    const ChartAxis short_ = ChartAxis::decades(0, 2);
    // Two decades with eight ticks each, at 2 to 9 times the lower power. Positions are exponents:
    // the first is log10(2), about 0.301, and the last 1 + log10(9), about 1.954.
    ASSERT_EQ(short_.minorTicks().size(), 16u);
    EXPECT_NEAR(short_.minorTicks()[0], std::log10(2.0), 1e-12);
    EXPECT_NEAR(short_.minorTicks()[15], 1 + std::log10(9.0), 1e-12);
    EXPECT_TRUE(ChartAxis::decades(0, 5).minorTicks().empty());
    // None in the step that holds the zero.
    EXPECT_EQ(ChartAxis::decades(0, 2, true).minorTicks(), short_.minorTicks());
    EXPECT_TRUE(ChartAxis::linear(0, 2, false).minorTicks().empty());
}

TEST(ChartAxisTest, FractionIsClampedToTheAxis) {
    const ChartAxis axis = ChartAxis::linear(0, 10, false);
    // Values outside 0 to 10 land on the nearer end, so a point is not drawn beyond the axis.
    EXPECT_EQ(axis.fraction(5), 0.5);
    EXPECT_EQ(axis.fraction(-3), 0);
    EXPECT_EQ(axis.fraction(1e300), 1);
}

}  // namespace
}  // namespace slime::test
