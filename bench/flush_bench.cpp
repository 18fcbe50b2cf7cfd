// One flush of the SQLite store after a save of a full game: the Game scene with every designer
// species and a collection of 0, 600 or 6,000 memories (the first one equipped) over a store
// file in a temporary folder, then per iteration a save (not timed) that changes the
// currencies, the roster, the clock keys and the equipped memory (a kill's experience), and the
// flush of those keys in one transaction (timed). Reported per flush, with the keys and the
// bytes of text it writes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "BenchMemories.h"
#include "platform/store/PrefsContent.h"
#include "platform/store/SqlitePrefsStore.h"
#include "progression/RemManager.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace {

// The bytes of the values of `after` that `before` does not hold as they are.
std::int64_t changedBytes(const std::map<std::string, slime::PrefsValue>& before,
                          const std::map<std::string, slime::PrefsValue>& after) {
    std::int64_t bytes = 0;
    for (const auto& [key, value] : after) {
        const auto found = before.find(key);
        if (found != before.end() && found->second == value) continue;
        const auto* text = std::get_if<std::string>(&value);
        bytes += static_cast<std::int64_t>(key.size() + (text ? text->size() : 4));
    }
    return bytes;
}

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
    slime::bench::fillMemories(*store, static_cast<int>(state.range(0)));
    {
        slime::bench::BenchGame game(*store);
        slime::bench::BenchGame::ownEverySpecies();
        slime::DataManager::mgr->SaveData();
        store->flush();
        std::int64_t keys = 0;
        std::int64_t bytes = 0;
        for (auto _ : state) {
            state.PauseTiming();
            const auto before = slime::contentOf(*store);
            slime::DataManager::coin += 1;
            slime::BattleManager::ins->BattleUnits.front()->runtimedata->Count += 1;
            slime::RemManager::ins->AddExp(1e6);
            game.engine().clock().setWall(game.engine().clock().wallSeconds() + 5);
            slime::DataManager::mgr->SaveData();
            keys += static_cast<std::int64_t>(store->dirtyCount());
            bytes += changedBytes(before, slime::contentOf(*store));
            state.ResumeTiming();
            if (!store->flush()) {
                state.SkipWithError(store->lastError().c_str());
                break;
            }
        }
        const auto flushes = static_cast<double>(state.iterations());
        state.counters["keys_per_flush"] = static_cast<double>(keys) / flushes;
        state.counters["bytes_per_flush"] = static_cast<double>(bytes) / flushes;
        state.counters["memories"] = static_cast<double>(slime::RemManager::Datas.size());
    }
    store.reset();
    fs::remove_all(folder);
}
BENCHMARK(BM_FlushAfterSave)->Arg(0)->Arg(600)->Arg(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
