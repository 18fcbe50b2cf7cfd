// The memories panel with a large collection: the Game scene over a store that holds 600
// memories of five entries each (the last designer bosses' drops), one of them equipped, the
// memories panel shown. Measured: one frame with the panel shown (the grid laid out, the
// displays idle), selecting memory after memory (a detail display rebuilt from pooled rows),
// the gold of one kill reaching the equipped memory, and writing the collection into the store.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "platform/json/JsonWriter.h"
#include "progression/RemIns.h"
#include "progression/RemManager.h"
#include "progression/RemStore.h"
#include "ui/PanelControl.h"

namespace {

constexpr int memories = 600;
constexpr double frameSeconds = 1.0 / 60;

// A store whose collection was saved by an earlier run.
void fillStore(slime::PrefsStore& store) {
    slime::RemStore::Memories saved;
    for (int i = 1; i <= memories; ++i) {
        auto memory = std::make_shared<slime::RemData>();
        memory->name = "终焉之神的记忆";
        memory->bossid = 35;
        memory->maxnum = 5;
        for (const char* kind : {"近战伤害提升", "远程伤害提升", "金币消耗减少", "基因研究效果提升",
                                 "词条经验获取提升"}) {
            memory->datas.emplace_back(slime::CitiaoStatic{kind, 1, 0.02}, 6);
        }
        saved.set(i, std::move(memory));
    }
    slime::PrefsStore::setCurrent(&store);
    slime::RemStore::save(1, saved);
}

class MemoryPanel {
public:
    MemoryPanel() : game((fillStore(store), store)) {
        slime::PanelControl::ins->selectpanel(3);
        for (int i = 0; i < 60; ++i) game.engine().runFrame(frameSeconds);
    }
    slime::MemoryPrefsStore store;
    slime::bench::BenchGame game;
};

void BM_MemoryPanelFrame(benchmark::State& state) {
    MemoryPanel panel;
    for (auto _ : state) panel.game.engine().runFrame(frameSeconds);
    state.counters["memories"] = static_cast<double>(slime::RemManager::Objs.size());
}
BENCHMARK(BM_MemoryPanelFrame)->Unit(benchmark::kMicrosecond);

void BM_SelectMemory(benchmark::State& state) {
    MemoryPanel panel;
    std::size_t next = 0;
    for (auto _ : state) {
        slime::RemManager::ins->Select(*slime::RemManager::Objs[next]);
        next = (next + 1) % slime::RemManager::Objs.size();
    }
}
BENCHMARK(BM_SelectMemory)->Unit(benchmark::kMicrosecond);

void BM_EquippedMemoryGainsAKill(benchmark::State& state) {
    MemoryPanel panel;
    for (auto _ : state) slime::RemManager::ins->AddExp(1e6);
}
BENCHMARK(BM_EquippedMemoryGainsAKill)->Unit(benchmark::kMicrosecond);

void BM_SaveMemories(benchmark::State& state) {
    MemoryPanel panel;
    for (auto _ : state) slime::RemManager::Save();
}
BENCHMARK(BM_SaveMemories)->Unit(benchmark::kMicrosecond);

}  // namespace
