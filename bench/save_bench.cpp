// SaveData() of DataManager's own keys and the gene store, with 20 species in the per-species
// tables, into the in-memory store (the flush is a separate budget). Reported per save and as
// a share of the 5 s save interval.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/Engine.h"
#include "platform/MemoryPrefsStore.h"
#include "progression/DNADataM.h"
#include "state/DataManager.h"

namespace {

void fillTwentySpecies() {
    using slime::DataManager;
    slime::DataManager::resetToDefaults();
    DataManager::Exp = *slime::BigInteger::parse("123456789012345678901234567890");
    DataManager::coin = 987654321012;
    DataManager::dna = 1234567;
    DataManager::jiyi = 7654321;
    DataManager::intdic.set("经验获取", 120);
    DataManager::intdic.set("金币掉落", 80);
    DataManager::switchparamdic.set("showhidedmg", true);
    for (int i = 1; i <= 20; ++i) {
        const std::string id = "slime" + std::to_string(100 + i).substr(1);
        DataManager::hislvdic.set(id, 100 * i + 7);
        DataManager::LvUpDec.set(id, 0.037 * i);
        DataManager::ExtraSkillDic.set(id, "NiePan");
        slime::DNADataM::getdata(id)->intparams = {i, 2 * i, 3 * i, 4 * i};
    }
}

void BM_SaveData(benchmark::State& state) {
    slime::MemoryPrefsStore store;
    slime::PrefsStore::setCurrent(&store);
    slime::Engine engine;
    fillTwentySpecies();
    slime::DataManager data;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        data.SaveData();
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Time per save as parts per million of the 5 s between saves.
    state.counters["ppm_of_5s"] =
        elapsed.count() / static_cast<double>(state.iterations()) / 5.0 * 1e6;
    slime::DataManager::resetToDefaults();
    slime::PrefsStore::setCurrent(nullptr);
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond);

}  // namespace
