#pragma once

// A day of frames as `advance 86400` runs them, over a fresh store or a copy of the late one that
// tools/late_store writes (LateStore.h); shared by the benchmarks that measure days.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "BenchGame.h"
#include "LateStore.h"
#include "platform/store/SqlitePrefsStore.h"

namespace slime::bench {

namespace fs = std::filesystem;

inline constexpr double frameSeconds = 1.0 / 60;
inline constexpr long framesPerDay = 24L * 3600 * 60;

inline double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline std::unique_ptr<SqlitePrefsStore> openStore(const fs::path& path) {
    std::string error;
    auto store = SqlitePrefsStore::open(path.string(), &error);
    if (!store) throw std::runtime_error(error);
    return store;
}

// One day of frames in `folder` over a copy of `seed` (a new store when it is empty), timed
// alone: the CPU seconds of the frames, the store's making and the scene's building left out.
inline double runDay(benchmark::State& state, const fs::path& folder, const fs::path& seed) {
    state.PauseTiming();
    const fs::path path = folder / "day.db";
    fs::remove(path);
    if (!seed.empty()) fs::copy_file(seed, path);
    auto store = openStore(path);
    double seconds = 0;
    {
        BenchGame game(*store);
        state.ResumeTiming();
        const double start = cpuSeconds();
        for (long i = 0; i < framesPerDay; ++i) game.engine().runFrame(frameSeconds);
        seconds = cpuSeconds() - start;
        state.PauseTiming();
    }
    state.ResumeTiming();
    return seconds;
}

}  // namespace slime::bench
