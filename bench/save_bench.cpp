// DataManager::SaveData() of the whole game, as the 5 s timer runs it: the Game scene built in
// this process over an in-memory store, 20 species in the roster (every designer species plus
// copies under new ids), big currencies and the per-species tables filled. The flush to disk is
// a separate budget. Reported per save and as a share of the 5 s save interval.
// BM_LateSave: the late game (tools/late_store) played on, one save timed (CPU time of the
// thread, so a preemption by the other programs of a loaded machine does not count) half way
// between two of the timer's saves: the first after the start, which writes every text anew,
// then 1,000 more, reported as their median, 99th percentile and worst, and the worst of those
// the system did not switch away from.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "LateStore.h"
#include "platform/store/SqlitePrefsStore.h"
#include "support/TempFolder.h"
#include "units/UnitDataStatic.h"

namespace {

constexpr int rosterSize = 20;

long switchesAway() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nivcsw;
}

double threadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

// The designer species, then copies of the last one until the roster is full.
std::vector<std::unique_ptr<slime::UnitDataStatic>> fillRoster() {
    using slime::BattleManager;
    using slime::DataManager;
    slime::bench::BenchGame::ownEverySpecies();
    std::vector<std::unique_ptr<slime::UnitDataStatic>> extra;
    for (int i = 0; static_cast<int>(BattleManager::ins->BattleUnits.size()) < rosterSize; ++i) {
        auto copy = std::make_unique<slime::UnitDataStatic>(*DataManager::mgr->udss.back());
        copy->BaseID = "bench" + std::to_string(i);
        BattleManager::ins->testmake(*extra.emplace_back(std::move(copy)));
    }
    DataManager::Exp = *slime::BigInteger::parse("123456789012345678901234567890");
    DataManager::coin = 987654321012;
    DataManager::intdic.set("经验获取", 120);
    for (const auto& [id, lv] : DataManager::hislvdic) {
        DataManager::LvUpDec.set(id, 0.037);
        DataManager::ExtraSkillDic.set(id, "NiePan");
    }
    return extra;
}

void BM_SaveData(benchmark::State& state) {
    slime::MemoryPrefsStore store;
    slime::bench::BenchGame game(store);
    const auto extra = fillRoster();
    game.engine().runFrame(1.0 / 60);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        slime::DataManager::mgr->SaveData();
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Time per save as parts per million of the 5 s between saves.
    state.counters["ppm_of_5s"] =
        elapsed.count() / static_cast<double>(state.iterations()) / 5.0 * 1e6;
    state.counters["cards"] = static_cast<double>(slime::BattleManager::ins->BattleUnits.size());
    state.counters["BattleTeam_bytes"] = static_cast<double>(store.getString("BattleTeam").size());
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond);

void BM_LateSave(benchmark::State& state) {
    constexpr double frameSeconds = 1.0 / 60;
    constexpr int framesPerSave = 300;
    constexpr int saves = 1000;
    const slime::TempFolder folder;
    slime::bench::makeLateStore(folder.path() / "late.db");
    std::string error;
    auto store = slime::SqlitePrefsStore::open(folder.file("late.db"), &error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    slime::bench::BenchGame game(*store);
    std::vector<double> micros;
    std::vector<double> unswitched;
    micros.reserve(saves);
    unswitched.reserve(saves);
    for (int i = 0; i < framesPerSave / 2; ++i) game.engine().runFrame(frameSeconds);
    // The first save after the start writes every text anew.
    const double first = threadMicros();
    slime::DataManager::mgr->SaveData();
    state.counters["first_us"] = threadMicros() - first;
    for (int i = 0; i < framesPerSave; ++i) game.engine().runFrame(frameSeconds);
    for (auto _ : state) {
        micros.clear();
        unswitched.clear();
        for (int n = 0; n < saves; ++n) {
            const long switches = switchesAway();
            const double start = threadMicros();
            slime::DataManager::mgr->SaveData();
            micros.push_back(threadMicros() - start);
            if (switchesAway() == switches) unswitched.push_back(micros.back());
            for (int i = 0; i < framesPerSave; ++i) game.engine().runFrame(frameSeconds);
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["worst_us"] = micros.back();
    // Among the saves that the system did not switch away from (a switch counts its cost and
    // leaves the caches cold).
    state.counters["worst_unswitched_us"] = *std::max_element(unswitched.begin(), unswitched.end());
    state.counters["switched"] = static_cast<double>(micros.size() - unswitched.size());
}
BENCHMARK(BM_LateSave)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
