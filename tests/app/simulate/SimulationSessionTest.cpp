#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/simulate/BotChoice.h"
#include "app/simulate/SimulationBot.h"
#include "app/simulate/SimulationSession.h"
#include "app/simulate/report/SimulationReport.h"
#include "platform/json/JsonValue.h"
#include "platform/numbers/BigInteger.h"
#include "support/ChildProcess.h"
#include "support/DriverAnswers.h"
#include "support/FileText.h"
#include "support/SlimeRun.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

constexpr const char* startClock = "2026-12-23T10:00:00";

SimulationSession::Setup greedyFor(double minutes) {
    SimulationSession::Setup setup;
    setup.botName = "greedy";
    setup.seed = 1;
    setup.clock = *parseDateTime(startClock);
    setup.hours = minutes / 60;
    return setup;
}

SimulationRun play(SimulationSession& session, const std::string& botName = "greedy") {
    const auto bot = BotChoice::make(botName);
    std::string error;
    auto run = session.play(*bot, nullptr, error);
    EXPECT_TRUE(run.has_value()) << error;
    return run.value_or(SimulationRun{});
}

double firstOf(const SimulationRun& run, const std::string& kind) {
    for (const SimulationMilestone& milestone : run.milestones) {
        if (milestone.kind == kind) return milestone.gameSeconds;
    }
    return -1;
}

// The report's files by name, with their bytes.
std::map<std::string, std::string> reportOf(const SimulationRun& run) {
    TempFolder folder;
    std::string error;
    EXPECT_TRUE(writeSimulationReport({run}, folder.path(), error)) << error;
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        files[entry.path().filename().string()] = contentOf(entry.path().string());
    }
    return files;
}

TEST(SimulationSession, TwoRunsOfOneSeedAndClockWriteTheSameReportByteForByte) {
    SimulationSession first(greedyFor(20));
    SimulationSession second(greedyFor(20));
    const auto once = reportOf(play(first));
    const auto again = reportOf(play(second));
    EXPECT_EQ(once.size(), 8u);
    EXPECT_EQ(once, again);
}

TEST(SimulationSession, HowOftenSamplesAreTakenDoesNotChangeThePlay) {
    auto often = greedyFor(40);
    often.sampleSeconds = 60;
    auto seldom = greedyFor(40);
    seldom.sampleSeconds = 270;  // not a whole number of the bot's looks
    SimulationSession first(often);
    SimulationSession second(seldom);
    const SimulationRun a = play(first);
    const SimulationRun b = play(second);
    ASSERT_EQ(a.milestones.size(), b.milestones.size());
    for (std::size_t i = 0; i < a.milestones.size(); ++i) {
        EXPECT_EQ(a.milestones[i].gameSeconds, b.milestones[i].gameSeconds) << i;
        EXPECT_EQ(a.milestones[i].text, b.milestones[i].text) << i;
    }
    ASSERT_EQ(a.samples.size(), 41u);
    ASSERT_EQ(b.samples.size(), 9u);
    EXPECT_EQ(a.samples[36].exp, b.samples[8].exp);  // both at 36 minutes
}

TEST(SimulationSession, SamplesComeEveryIntervalFromZeroAndMilestonesInTimeOrder) {
    SimulationSession::Setup setup = greedyFor(10);
    setup.sampleSeconds = 90;
    SimulationSession session(setup);
    const SimulationRun run = play(session);
    ASSERT_EQ(run.samples.size(), 7u);  // 0, 90, ... 540 of 600 s
    for (std::size_t i = 0; i < run.samples.size(); ++i) {
        EXPECT_DOUBLE_EQ(run.samples[i].gameSeconds, 90.0 * static_cast<double>(i));
    }
    EXPECT_EQ(run.samples.front().species, 1);  // the first tap opens the battle
    EXPECT_GE(run.samples.back().species, 1);
    EXPECT_DOUBLE_EQ(run.gameSecondsPlayed, 600);
    EXPECT_FALSE(run.interrupted);
    for (std::size_t i = 1; i < run.milestones.size(); ++i) {
        EXPECT_LE(run.milestones[i - 1].gameSeconds, run.milestones[i].gameSeconds);
    }
}

// The opening a new player should see on the shipped data: a boss down within the first
// minute and a second species within ten. A data change that slows either fails here.
TEST(SimulationSession, OnTheShippedDataTheGreedyBotKillsABossInAMinuteAndBreedsInTen) {
    SimulationSession session(greedyFor(10));
    const SimulationRun run = play(session);
    const double boss = firstOf(run, "boss");
    const double breed = firstOf(run, "breed");
    EXPECT_GE(boss, 0) << "no boss killed in 10 minutes";
    EXPECT_LE(boss, 60);
    EXPECT_GE(breed, 0) << "no species bred in 10 minutes";
    EXPECT_LE(breed, 600);
}

// The bot only taps and advances through the driver's commands: the same commands given to the
// headless program end in the same game.
TEST(SimulationSession, TheBotsCommandsReplayedThroughTheDriverEndInTheSameState) {
    SimulationSession session(greedyFor(8));
    session.record(true);
    const SimulationRun run = play(session);
    ASSERT_FALSE(session.commands().empty());
    std::string script;
    for (const std::string& command : session.commands()) script += command + '\n';
    script += "state\n";
    TempFolder folder;
    const DriverRun replay = runSlime(
        {"--headless", "--store", folder.file("prefs.db"), "--seed", "1", "--clock", startClock},
        script);
    ASSERT_EQ(replay.status, 0) << replay.err;
    const auto answers = answersOf(replay.out);
    ASSERT_EQ(answers.size(), session.commands().size() + 1);
    const JsonValue state = stateOf(answers.back());
    const SimulationSample& last = run.samples.back();
    ASSERT_DOUBLE_EQ(last.gameSeconds, 480);
    EXPECT_EQ(textAt(state, "Exp"), last.exp);
    EXPECT_EQ(std::to_string(numberAt(state, "coin")), last.coin);
    EXPECT_EQ(std::to_string(numberAt(state, "dna")), last.dna);
    EXPECT_EQ(std::to_string(numberAt(state, "jiyi")), last.jiyi);
    const JsonValue* boss = state.find("boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(numberAt(*boss, "bossid"), last.bossid);
    const JsonValue* roster = state.find("roster");
    const JsonValue* rooms = state.find("rooms");
    ASSERT_TRUE(roster != nullptr && rooms != nullptr);
    EXPECT_EQ(roster->size(), static_cast<std::size_t>(last.species));
    EXPECT_EQ(rooms->size(), static_cast<std::size_t>(last.rooms));
}

// The idle player's game is closed between visits: nothing moves while it is, and the next
// visit opens with the game's own offline gains.
TEST(SimulationSession, TheIdleBotsReturnBringsTheOfflineGainsOfItsTimeAway) {
    SimulationSession::Setup setup = greedyFor(3 * 60 + 10);
    setup.botName = "idle";
    setup.sampleSeconds = 300;
    SimulationSession session(setup);
    const SimulationRun run = play(session, "idle");
    ASSERT_EQ(run.samples.size(), 39u);  // every 5 minutes of 3 h 10 min, from 0
    const auto expAt = [&](int minute) { return run.samples[minute / 5].exp; };
    for (int minute = 10; minute < 185; minute += 5) {
        EXPECT_EQ(expAt(minute), expAt(5)) << "the game moved while closed, at minute " << minute;
    }
    EXPECT_GT(BigInteger::parse(expAt(185)), BigInteger::parse(expAt(5)));
    bool killedOnReturn = false;
    for (const SimulationMilestone& milestone : run.milestones) {
        // Frame times add up in binary fractions: the return is 185 minutes within a sliver.
        killedOnReturn |=
            milestone.kind == "boss" && std::abs(milestone.gameSeconds - 185 * 60) < 1e-6;
    }
    EXPECT_TRUE(killedOnReturn) << "the time away took no boss";
}

TEST(SimulationSession, AStartStoreIsCopiedAndNeverChanged) {
    TempFolder folder;
    const std::string store = folder.file("late.db");
    ASSERT_EQ(runProgram({SLIME_LATE_STORE, store}, "").status, 0);
    const std::string before = contentOf(store);
    SimulationSession::Setup setup = greedyFor(2);
    setup.startStore = store;
    SimulationSession session(setup);
    const SimulationRun run = play(session);
    EXPECT_EQ(contentOf(store), before);
    // The late game's whole roster is there from the first sample of the battle on.
    ASSERT_GE(run.samples.size(), 2u);
    EXPECT_GT(run.samples[1].species, 5);
}

// A new game's million gift points are research to double: the shipped gene species puts an
// offer that large on the table within the first hour, and the next reborn waits until the offer
// doubles the gift and what the first one paid.
TEST(SimulationSession, ThePrestigeBotRebornsWhenTheOfferDoublesItsResearchTheGiftIncluded) {
    SimulationSession::Setup setup = greedyFor(80);
    setup.botName = "prestige";
    SimulationSession session(setup);
    const SimulationRun run = play(session, "prestige");
    std::vector<const SimulationMilestone*> reborns;
    for (const SimulationMilestone& milestone : run.milestones) {
        if (milestone.kind == "reborn") reborns.push_back(&milestone);
    }
    ASSERT_GE(reborns.size(), 2u) << "fewer than two reborns in 80 minutes of a new game";
    const long long first = std::stoll(reborns[0]->value);
    EXPECT_GE(first, 1'000'000);
    EXPECT_LT(first, 2'000'000) << "the first reborn waited far beyond the doubling";
    EXPECT_GE(reborns[0]->gameSeconds, 1800);
    EXPECT_LE(reborns[0]->gameSeconds, 3600);
    EXPECT_GE(std::stoll(reborns[1]->value), 1'000'000 + first);
}

// The prestige bot's reborns in a run on the shipped data where the boss whose life is
// `bossLife` has instead far more life than any roster of the first hours can take.
std::vector<SimulationMilestone> rebornsBeforeAWall(const std::string& bossLife, double minutes) {
    TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    std::filesystem::copy(SLIME_DATA_DIR, data, std::filesystem::copy_options::recursive);
    std::string bosses = contentOf((data / "bosses.json").string());
    const std::string life = R"("maxLife": ")" + bossLife + R"(")";
    const std::size_t at = bosses.find(life);
    EXPECT_NE(at, std::string::npos) << life;
    if (at == std::string::npos) return {};
    bosses.replace(at, life.size(), R"("maxLife": "1000000000000000000000000000000")");
    std::ofstream((data / "bosses.json").string(), std::ios::binary) << bosses;
    SimulationSession::Setup setup = greedyFor(minutes);
    setup.botName = "prestige";
    setup.dataDir = data.string();
    SimulationSession session(setup);
    std::vector<SimulationMilestone> reborns;
    for (const SimulationMilestone& milestone : play(session, "prestige").milestones) {
        if (milestone.kind == "reborn") reborns.push_back(milestone);
    }
    return reborns;
}

// A wall at 九头蛇, reached after the doublings of the first hours: once the climb stands there
// for an hour and a half, an offer short of the doubling but above a quarter of the research
// is taken.
TEST(SimulationSession, ThePrestigeBotStalledAtAWallRebornsWhenTheOfferAddsAQuarter) {
    const std::vector<SimulationMilestone> reborns = rebornsBeforeAWall("150000000000", 360);
    ASSERT_GE(reborns.size(), 2u);
    long long held = 1'000'000;
    for (std::size_t i = 0; i + 1 < reborns.size(); ++i) held += std::stoll(reborns[i].value);
    const SimulationMilestone& last = reborns.back();
    const SimulationMilestone& before = reborns[reborns.size() - 2];
    EXPECT_LT(std::stoll(last.value), held) << "the last reborn was a doubling";
    EXPECT_GE(std::stoll(last.value) * 4, held);
    EXPECT_GE(last.gameSeconds - before.gameSeconds, 1.5 * 3600);
}

TEST(SimulationSession, AStartStoreThatCannotBeReadStopsTheRunWithItsName) {
    SimulationSession::Setup setup = greedyFor(1);
    setup.startStore = "/nonexistent/prefs.db";
    SimulationSession session(setup);
    const auto bot = BotChoice::make("greedy");
    std::string error;
    EXPECT_FALSE(session.play(*bot, nullptr, error));
    EXPECT_NE(error.find("/nonexistent/prefs.db"), std::string::npos) << error;
}

TEST(SimulationProgram, CtrlCStopsTheRunsAndStillWritesTheReportMarkedInterrupted) {
    TempFolder folder;
    const std::string report = folder.file("report");
    test::ChildProcess child(
        {SLIME_HEADLESS_BINARY, "simulate", "--hours", "50", "--seed", "1,2", "--report", report});
    // The first tenth of the first run is done: the signal comes nine tenths before its end.
    const auto tenth = child.readErrorLine(120);
    ASSERT_TRUE(tenth && tenth->starts_with("slime: greedy seed 1 [")) << tenth.value_or("");
    child.signal(SIGINT);
    ASSERT_EQ(child.wait(30), 0) << child.errorOutput();
    const std::string first = child.readLine().value_or("");
    EXPECT_TRUE(first.starts_with("run: bot greedy, seed 1,")) << first;
    EXPECT_TRUE(first.ends_with("(interrupted)")) << first;
    const std::string summary = contentOf(report + "/summary.md");
    EXPECT_NE(summary.find("| greedy · 种子 1 | greedy | 1 |"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("种子 2"), std::string::npos);
    EXPECT_NE(summary.find("| 是（中途停止） |"), std::string::npos);
}

}  // namespace
}  // namespace slime
