// One flush of the SQLite store after a save of a full game: the Game scene with every designer
// species over a store file in a temporary folder, then per iteration a save (not timed) that
// changes the currencies, the roster and the clock keys, and the flush of those keys in one
// transaction (timed). Reported per flush.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "platform/store/SqlitePrefsStore.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace {

void BM_FlushAfterSave(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("slime-flush-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string error;
    auto store = slime::SqlitePrefsStore::open((folder / "prefs.db").string(), &error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        slime::bench::BenchGame game(*store);
        slime::bench::BenchGame::ownEverySpecies();
        std::int64_t written = 0;
        for (auto _ : state) {
            state.PauseTiming();
            slime::DataManager::coin += 1;
            slime::BattleManager::ins->BattleUnits.front()->runtimedata->Count += 1;
            game.engine().clock().setWall(game.engine().clock().wallSeconds() + 5);
            slime::DataManager::mgr->SaveData();
            written += static_cast<std::int64_t>(store->dirtyCount());
            state.ResumeTiming();
            if (!store->flush()) {
                state.SkipWithError(store->lastError().c_str());
                break;
            }
        }
        state.counters["keys_per_flush"] =
            static_cast<double>(written) / static_cast<double>(state.iterations());
    }
    store.reset();
    fs::remove_all(folder);
}
BENCHMARK(BM_FlushAfterSave)->Unit(benchmark::kMicrosecond);

}  // namespace
