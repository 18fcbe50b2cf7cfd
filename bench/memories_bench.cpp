// The memories panel with a collection of 0, 600 or 6,000 memories: the Game scene over a store
// that holds them (five entries each, the last designer bosses' drops, in the form an earlier
// game saved them), the first one equipped, the memories panel shown. Measured: one frame with
// the panel shown (the grid laid out, the displays idle), selecting memory after memory (a
// detail display rebuilt from pooled rows), the gold of one kill reaching the equipped memory,
// and writing the collection into the store after such a kill (RemManager::Save, and the whole
// DataManager::SaveData that the 5 s timer runs).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "BenchMemories.h"
#include "progression/RemIns.h"
#include "progression/RemManager.h"
#include "ui/PanelControl.h"

namespace {

constexpr double frameSeconds = 1.0 / 60;

class MemoryPanel {
public:
    explicit MemoryPanel(int count) : game((slime::bench::fillMemories(store, count), store)) {
        slime::PanelControl::ins->selectpanel(3);
        for (int i = 0; i < 60; ++i) game.engine().runFrame(frameSeconds);
        // The first save after the load writes the collection in the game's own form.
        slime::DataManager::mgr->SaveData();
    }
    slime::MemoryPrefsStore store;
    slime::bench::BenchGame game;
};

void memoryCounts(benchmark::internal::Benchmark* bench) {
    bench->Arg(0)->Arg(600)->Arg(6000)->Unit(benchmark::kMicrosecond);
}

void BM_MemoryPanelFrame(benchmark::State& state) {
    MemoryPanel panel(static_cast<int>(state.range(0)));
    for (auto _ : state) panel.game.engine().runFrame(frameSeconds);
    state.counters["memories"] = static_cast<double>(slime::RemManager::Objs.size());
}
BENCHMARK(BM_MemoryPanelFrame)->Apply(memoryCounts);

void BM_SelectMemory(benchmark::State& state) {
    MemoryPanel panel(600);
    std::size_t next = 0;
    for (auto _ : state) {
        slime::RemManager::ins->Select(*slime::RemManager::Objs[next]);
        next = (next + 1) % slime::RemManager::Objs.size();
    }
}
BENCHMARK(BM_SelectMemory)->Unit(benchmark::kMicrosecond);

void BM_EquippedMemoryGainsAKill(benchmark::State& state) {
    MemoryPanel panel(600);
    for (auto _ : state) slime::RemManager::ins->AddExp(1e6);
}
BENCHMARK(BM_EquippedMemoryGainsAKill)->Unit(benchmark::kMicrosecond);

// One save after a kill gave the equipped memory experience (the kill not timed).
template <class Save>
void saveAfterAKill(benchmark::State& state, Save save) {
    MemoryPanel panel(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        slime::RemManager::ins->AddExp(1e6);
        state.ResumeTiming();
        save();
    }
    state.counters["memories"] = static_cast<double>(slime::RemManager::Datas.size());
}

void BM_SaveMemories(benchmark::State& state) {
    saveAfterAKill(state, [] { slime::RemManager::Save(); });
}
BENCHMARK(BM_SaveMemories)->Apply(memoryCounts);

void BM_SaveDataWithMemories(benchmark::State& state) {
    saveAfterAKill(state, [] { slime::DataManager::mgr->SaveData(); });
}
BENCHMARK(BM_SaveDataWithMemories)->Apply(memoryCounts);

}  // namespace
