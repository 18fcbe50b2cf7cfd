/*
 * Checks the bot name, then plays one session per seed and keeps each finished run for the report
 * written after the last one. The loop ends early in two ways: a shutdown request still leads on
 * to the report, while a failed session returns at once.
 */
#include "app/simulate/Simulator.h"

#include <unistd.h>

#include <csignal>
#include <iostream>
#include <vector>

#include "app/simulate/BotChoice.h"
#include "app/simulate/MilestoneLines.h"
#include "app/simulate/ProgressBar.h"
#include "app/simulate/SimulationBot.h"
#include "app/simulate/SimulationSession.h"
#include "app/simulate/report/SimulationReport.h"
#include "platform/store/ShutdownSignals.h"

namespace slime {
namespace {

// A fixed start, so that the same command gives the same runs.
constexpr const char* defaultClock = "2026-12-23T10:00:00";

}  // namespace

int Simulator::run(const AppOptions& options) {
    const std::string botName = options.bot.value_or("greedy");
    // The bot made here is dropped: the call only tests the name, before any signal handling
    // changes.
    if (!BotChoice::make(botName)) {
        std::cerr << "slime: no bot is called '" << botName << "'; the bots: " << BotChoice::names()
                  << '\n';
        return 2;
    }
    // With SIGPIPE ignored, a reader that closes stdout makes writes fail instead of killing the
    // process, so the report can still be written.
    std::signal(SIGPIPE, SIG_IGN);
    installShutdownSignals();
    const std::vector<std::uint32_t> seeds =
        options.seeds.empty() ? std::vector<std::uint32_t>{1} : options.seeds;
    ProgressBar progress(std::cerr, isatty(STDERR_FILENO) != 0);
    std::vector<SimulationRun> runs;
    for (const std::uint32_t seed : seeds) {
        if (shutdownRequested()) break;
        SimulationSession::Setup setup;
        setup.botName = botName;
        setup.seed = seed;
        setup.clock = options.clock.value_or(*parseDateTime(defaultClock));
        // The hours have no default here, so the caller must have set them before calling run.
        setup.hours = *options.hours;
        setup.sampleSeconds = options.sampleSeconds.value_or(60);
        setup.dataDir = options.dataDir;
        setup.startStore = options.storePath;
        SimulationSession session(std::move(setup));
        const auto bot = BotChoice::make(botName);
        std::string error;
        auto played = session.play(*bot, &progress, error);
        if (!played) {
            std::cerr << "slime: " << error << '\n';
            // Leaving here skips the report, even for seeds already played.
            return 1;
        }
        // Flushed after each run, so a reader on a pipe sees its milestones before the next seed
        // starts.
        std::cout << MilestoneLines::of(*played) << std::flush;
        runs.push_back(std::move(*played));
    }
    // Runs stopped by a signal are reported too, marked as interrupted.
    std::string error;
    if (options.reportDir && !writeSimulationReport(runs, *options.reportDir, error)) {
        std::cerr << "slime: " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace slime
