#include <gtest/gtest.h>

#include <string>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "support/FileText.h"
#include "support/SlimeRun.h"

namespace slime {
namespace {

const std::string golden = std::string(SLIME_TESTS_DIR) + "/golden";

// Two game hours of a fixed script from a fresh game: any change of a figure the game reports
// (a formula, a price, the order of random draws) shows here, member by member.
TEST(GoldenRun, TwoHoursOfTheFixedScriptEndInTheCommittedState) {
    const DriverRun run = runProgram({golden + "/run", SLIME_BINARY}, "", 600);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto actual = parseJson(run.out);
    const auto expected = parseJson(contentOf(golden + "/two-hours.state.json"));
    ASSERT_TRUE(actual && actual->isObject()) << run.out;
    ASSERT_TRUE(expected && expected->isObject());

    std::string names;
    for (const auto& [name, value] : expected->members()) {
        names += name + ' ';
        const JsonValue* now = actual->find(name);
        EXPECT_EQ(now != nullptr ? writeJson(*now) : "(missing)", writeJson(value)) << name;
    }
    std::string actualNames;
    for (const auto& member : actual->members()) actualNames += member.first + ' ';
    EXPECT_EQ(actualNames, names);
}

// Half an hour of the greedy bot from a new game: the milestones and hourly figures of its
// report change only with the game, the bot or the report.
TEST(GoldenRun, HalfAnHourOfTheGreedyBotGivesTheCommittedSummary) {
    const DriverRun run = runProgram({golden + "/simulate", SLIME_BINARY}, "", 300);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, contentOf(golden + "/half-hour.summary.md"));
}

}  // namespace
}  // namespace slime
