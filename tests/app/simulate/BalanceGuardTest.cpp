#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/simulate/BotChoice.h"
#include "app/simulate/SimulationBot.h"
#include "app/simulate/SimulationSession.h"
#include "platform/time/DateTime.h"

namespace slime {
namespace {

// The shape of the shipped data's first days: the climb to the first wall, the wall holding
// the player who never resets, and the resets taking the prestige player past it. A change of
// data/ that moves any of them fails here; docs/balance/README.md says what they are.
constexpr std::size_t bossesBeforeTheWall = 18;
constexpr double climbHours = 6;
constexpr double wallHoldsHours = 12;
constexpr double prestigePassesWithinHours = 60;  // measured 33 to 40 h

// The game seconds of the first kill of each boss, in order, of one bot on the shipped data.
std::vector<double> firstKills(const std::string& botName, double hours) {
    SimulationSession::Setup setup;
    setup.botName = botName;
    setup.seed = 1;
    setup.clock = *parseDateTime("2026-12-23T10:00:00");
    setup.hours = hours;
    SimulationSession session(setup);
    const auto bot = BotChoice::make(botName);
    std::string error;
    const auto run = session.play(*bot, nullptr, error);
    EXPECT_TRUE(run.has_value()) << error;
    std::vector<double> kills;
    if (!run) return kills;
    for (const SimulationMilestone& milestone : run->milestones) {
        if (milestone.kind == "boss") kills.push_back(milestone.gameSeconds);
    }
    return kills;
}

TEST(BalanceGuard, TheGreedyBotClimbsToTheWallWithinHoursAndStandsThereForHalfADay) {
    const std::vector<double> kills = firstKills("greedy", climbHours + wallHoldsHours);
    ASSERT_GE(kills.size(), bossesBeforeTheWall) << "the climb did not reach the wall";
    const double atTheWall = kills[bossesBeforeTheWall - 1];
    EXPECT_LE(atTheWall, climbHours * 3600);
    // Held from its arrival, not from the end of the climb's allowance.
    if (kills.size() > bossesBeforeTheWall) {
        EXPECT_GE(kills[bossesBeforeTheWall] - atTheWall, wallHoldsHours * 3600)
            << "the wall fell after " << (kills[bossesBeforeTheWall] - atTheWall) / 3600 << " h";
    }
}

TEST(BalanceGuard, ThePrestigeBotPassesTheWall) {
    const std::vector<double> kills = firstKills("prestige", prestigePassesWithinHours);
    EXPECT_GT(kills.size(), bossesBeforeTheWall)
        << "the wall still held after " << prestigePassesWithinHours << " h";
}

}  // namespace
}  // namespace slime
