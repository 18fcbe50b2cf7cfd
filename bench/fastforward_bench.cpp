// 24 hours of game time fast-forwarded in frames of 1/60 s, as `advance 86400` does, in the
// Game scene built in this process: a fresh game over an empty store, and a late game over a
// copy of the store that tools/late_store writes (every species, populations of a million,
// levels 101, extra skills). Saves every 5 s and flushes every 60 s go to the SQLite file.
// Reported per day in CPU time (the game runs on one thread; a busy disk only adds waiting)
// and as a share of the 2 s a day may take on one core.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "LateDay.h"
#include "LateStore.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using slime::bench::runDay;

constexpr double budgetSeconds = 2;

void runDays(benchmark::State& state, bool late) {
    // A folder of its own for the stores of one benchmark run.
    const slime::TempFolder folder;
    const fs::path seed = folder.path() / "seed.db";
    if (late) slime::bench::makeLateStore(seed);
    double total = 0;
    for (auto _ : state) total += runDay(state, folder.path(), late ? seed : fs::path());
    state.counters["share_of_2s"] = total / static_cast<double>(state.iterations()) / budgetSeconds;
}

void BM_FreshDay(benchmark::State& state) { runDays(state, false); }
void BM_LateDay(benchmark::State& state) { runDays(state, true); }

BENCHMARK(BM_FreshDay)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_LateDay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
