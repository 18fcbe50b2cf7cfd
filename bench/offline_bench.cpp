// The offline computation at start-up with every designer species owned: BattleManager::offline()
// for 8 hours away (the cap), in the Game scene built in this process over an in-memory store:
// the save time read and compared, every card's offline damage, the boss's offline intake and
// the dialog's message. The boss is given a life no 8 hours can take, so every round does the
// same work. Reported per call and as a share of the 50 ms start-up budget.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchGame.h"
#include "battle/BossObject.h"
#include "platform/time/LocalClock.h"

namespace {

constexpr double startupBudgetSeconds = 0.050;
constexpr std::int64_t eightHours = 8 * 3600;

void BM_OfflineGains(benchmark::State& state) {
    slime::MemoryPrefsStore store;
    slime::bench::BenchGame game(store);
    slime::bench::BenchGame::ownEverySpecies();
    slime::BattleManager& battle = *slime::BattleManager::ins;
    battle.boss->bdr.life = *slime::BigInteger::parse("1" + std::string(60, '0'));
    // The clock stands still without frames: every round is 8 hours away.
    store.setString("systemtime", slime::toText({slime::localNow().seconds - eightHours}));
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        battle.offline();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["share_of_startup"] =
        elapsed.count() / static_cast<double>(state.iterations()) / startupBudgetSeconds;
    state.counters["cards"] = static_cast<double>(battle.BattleUnits.size());
}
BENCHMARK(BM_OfflineGains)->Unit(benchmark::kMicrosecond);

}  // namespace
