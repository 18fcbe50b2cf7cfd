#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/simulate/report/MilestoneSummary.h"

namespace slime::test {
namespace {

// The stretch counts from the start and up to the end of play, whatever order the milestones
// arrive in; a run that played nothing has none.
TEST(QuietStretchTest, LongestStretchIncludesTheStartAndTheEnd) {
    struct Case {
        const char* what;
        double played;
        std::vector<double> milestones;
        std::optional<QuietStretch> longest;
    };
    const Case cases[] = {
        {"nothing played", 0, {}, std::nullopt},
        {"no milestone", 5000, {}, QuietStretch{0, 5000}},
        {"a slow start", 5000, {4000, 4500}, QuietStretch{0, 4000}},
        {"a long end", 9000, {100, 200}, QuietStretch{200, 9000}},
        {"out of order", 1000, {900, 100, 400}, QuietStretch{400, 900}},
        {"a milestone at the last moment", 0, {0}, QuietStretch{0, 0}},
    };
    for (const Case& c : cases) {
        SimulationRun run;
        run.gameSecondsPlayed = c.played;
        for (const double at : c.milestones) run.milestones.push_back({at, "boss", "", ""});
        const auto longest = longestQuietStretch(run);
        ASSERT_EQ(longest.has_value(), c.longest.has_value()) << c.what;
        if (longest) {
            EXPECT_EQ(longest->from, c.longest->from) << c.what;
            EXPECT_EQ(longest->to, c.longest->to) << c.what;
        }
    }
}

}  // namespace
}  // namespace slime::test
