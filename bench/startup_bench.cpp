// Start-up of the battle scene: building the Game scene in this process over an in-memory store
// that holds a saved game with every designer species (tables, designer data already read, load
// of every key, the roster's cards and the boss), then tearing it down; and the one read of the
// designer files before it. Reported per start.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "content/GameContent.h"

namespace {

void BM_StartBattleScene(benchmark::State& state) {
    slime::MemoryPrefsStore store;
    {
        // One full start and save, so that the measured starts load a real game.
        slime::bench::BenchGame game(store);
        slime::bench::BenchGame::ownEverySpecies();
        slime::DataManager::mgr->SaveData();
    }
    for (auto _ : state) {
        slime::bench::BenchGame game(store);
        benchmark::DoNotOptimize(slime::BattleManager::ins);
    }
}
BENCHMARK(BM_StartBattleScene)->Unit(benchmark::kMillisecond);

// Reading and checking every designer file, which a process does once before its first scene.
void BM_ReadDesignerData(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(slime::GameContent::load(SLIME_DATA_DIR));
    }
}
BENCHMARK(BM_ReadDesignerData)->Unit(benchmark::kMillisecond);

}  // namespace
