#include "app/simulate/SimulationSession.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/AppOptions.h"
#include "app/DriverCommands.h"
#include "app/GameStart.h"
#include "app/simulate/BotHands.h"
#include "app/simulate/ProgressBar.h"
#include "app/simulate/RunRecorder.h"
#include "app/simulate/ScratchFolder.h"
#include "app/simulate/SimulationBot.h"
#include "platform/driver/DriverActions.h"
#include "platform/store/ShutdownSignals.h"

namespace slime {
namespace {

// A step that would end this close to a sample time ends on it instead.
constexpr double sliver = 1e-6;

}  // namespace

SimulationSession::SimulationSession(Setup setup) : setup_(std::move(setup)) {}

std::optional<SimulationRun> SimulationSession::play(SimulationBot& bot, ProgressBar* progress,
                                                     std::string& error) {
    auto folder = ScratchFolder::make(error);
    if (!folder) return std::nullopt;
    const std::filesystem::path store = folder->path() / "prefs.db";
    if (setup_.startStore) {
        std::error_code fault;
        std::filesystem::copy_file(*setup_.startStore, store, fault);
        if (fault) {
            error = "cannot copy the save " + *setup_.startStore + ": " + fault.message();
            return std::nullopt;
        }
    }
    SimulationRun run;
    run.bot = setup_.botName;
    run.seed = setup_.seed;
    run.clock = toText(setup_.clock);
    run.hoursAsked = setup_.hours;
    RunRecorder recorder(run, setup_.sampleSeconds);
    const double total = setup_.hours * 3600;
    if (progress != nullptr) {
        progress->start(setup_.botName + " seed " + std::to_string(setup_.seed), total);
    }
    commands_.clear();
    double played = 0;
    std::int64_t wall = setup_.clock.seconds;
    bool firstOpening = true;
    // Each pass opens the game once: the idle bot closes it between its visits.
    while (played < total && !shutdownRequested()) {
        GameStart::forgetLastGame();
        AppOptions options;
        options.storePath = store.string();
        options.dataDir = setup_.dataDir;
        options.clock = DateTime{wall};
        // Seeded once: a game opened again draws on from where the last one stopped.
        if (firstOpening) options.seed = setup_.seed;
        firstOpening = false;
        SimulatedAdSettings adSettings;
        adSettings.manual = true;  // as in the driver: no video ever plays by itself
        GameStart game;
        auto fault = game.begin(options, adSettings);
        if (!fault) fault = game.openTitle(false);
        if (fault) {
            error = *fault;
            return std::nullopt;
        }
        DriverCommands commands(game.engine(), game.store(), game.ads());
        BotHands hands(game.engine(), commands);
        hands.record(recording_);
        const double opened = played;
        double away = 0;
        while (played < total) {
            bot.decide(hands, played);
            recorder.observe(hands.view(), played);
            recorder.sampleUpTo(hands.view(), played);
            // Samples never cut a step short: where the advances end decides how the frames
            // fall, so a report taken more often would otherwise be another game.
            const double step = std::min(decisionSeconds, total - played);
            const bool advanced = hands.advance(step);
            // A shutdown signal may stop the advance part of the way: what ran counts.
            played = opened + game.engine().clock().gameTime();
            if (total - played < sliver) played = total;
            if (!advanced) break;
            recorder.observe(hands.view(), played);
            recorder.sampleUpTo(hands.view(), played);
            if (progress != nullptr) progress->update(played);
            away = std::min(bot.awayAfter(played), total - played);
            if (away > 0) break;
        }
        commands_.insert(commands_.end(), hands.commands().begin(), hands.commands().end());
        // Closing the game: the last seconds are saved and flushed, as on quit.
        DriverActions::save();
        game.store().flush();
        if (shutdownRequested()) break;
        if (away > 0) {
            played += away;
            // Nothing moves while the game is closed: the samples of that time show it.
            recorder.sampleBefore(hands.view(), played);
            wall = game.engine().clock().wallSeconds() + static_cast<std::int64_t>(away);
        }
    }
    run.interrupted = shutdownRequested() && played < total;
    run.gameSecondsPlayed = played;
    if (progress != nullptr) progress->finish(played);
    GameStart::forgetLastGame();
    return run;
}

}  // namespace slime
