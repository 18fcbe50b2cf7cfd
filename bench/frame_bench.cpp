// One frame of the battle scene with every designer species owned: the Game scene built in this
// process over an in-memory store, every species bred, 20 incubation rooms built, then frames of
// 1/60 s (cards attacking, the boss taking hits and dying, card and currency texts rewritten, the
// rooms hatching once a second, the 5 s save when due).
// Reported per frame and as a share of a 16.7 ms frame. How the frame grows: BM_CardsFrame with
// 1, 13 and 104 cards and no rooms, BM_RoomsFrame with every species and 0, 10 and 100 rooms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

#include "BenchGame.h"

namespace {

constexpr double frameSeconds = 1.0 / 60;

void BM_BattleFrame(benchmark::State& state) {
    slime::MemoryPrefsStore store;
    slime::bench::BenchGame game(store);
    slime::bench::BenchGame::ownEverySpecies();
    slime::bench::BenchGame::buildRooms(20);
    // Past the first frames: templates copied, pools filled, layout settled.
    for (int i = 0; i < 120; ++i) game.engine().runFrame(frameSeconds);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        game.engine().runFrame(frameSeconds);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["share_of_frame"] =
        elapsed.count() / static_cast<double>(state.iterations()) / frameSeconds;
    state.counters["cards"] = static_cast<double>(slime::BattleManager::ins->BattleUnits.size());
    state.counters["rooms"] = static_cast<double>(slime::SelectRoomPanel::ins->roomlist.size());
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

void runFrames(benchmark::State& state, slime::bench::BenchGame& game) {
    for (int i = 0; i < 120; ++i) game.engine().runFrame(frameSeconds);
    for (auto _ : state) game.engine().runFrame(frameSeconds);
    state.counters["cards"] = static_cast<double>(slime::BattleManager::ins->BattleUnits.size());
    state.counters["rooms"] = static_cast<double>(slime::SelectRoomPanel::ins->roomlist.size());
}

void BM_CardsFrame(benchmark::State& state) {
    slime::MemoryPrefsStore store;
    slime::bench::BenchGame game(store);
    const auto copies = slime::bench::BenchGame::ownCards(static_cast<std::size_t>(state.range(0)));
    runFrames(state, game);
}
BENCHMARK(BM_CardsFrame)->Arg(1)->Arg(13)->Arg(104)->Unit(benchmark::kMicrosecond);

void BM_RoomsFrame(benchmark::State& state) {
    slime::MemoryPrefsStore store;
    slime::bench::BenchGame game(store);
    slime::bench::BenchGame::ownEverySpecies();
    slime::bench::BenchGame::buildRooms(static_cast<int>(state.range(0)));
    runFrames(state, game);
}
BENCHMARK(BM_RoomsFrame)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
