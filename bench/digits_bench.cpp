// What long numbers cost: a BigInteger of 30, 300 and 1,000 digits (the most a number may be
// read with) written as plain decimal and as the boss's life label writes it ("{0:N0}"), and a
// late day (as fastforward_bench's BM_LateDay) whose experience, boss life and damage dealt
// per species have that many digits; 0 digits is the late store as it is.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "LateDay.h"
#include "platform/numbers/BigInteger.h"
#include "platform/text/NumberNotation.h"
#include "platform/text/TextFormat.h"
#include "support/TempFolder.h"

namespace {

using slime::BigInteger;

// A value of `digits` digits, none of them zero.
BigInteger longValue(std::int64_t digits) {
    std::string text;
    for (std::int64_t i = 0; i < digits; ++i) text += static_cast<char>('1' + i * 7 % 9);
    return BigInteger::parse(text).value();
}

void BM_ToText(benchmark::State& state) {
    const BigInteger value = longValue(state.range(0));
    for (auto _ : state) {
        std::string text = value.toString();
        benchmark::DoNotOptimize(text);
    }
}

// range(1) is the notation: the label's text in every one of them.
void BM_LifeLabelText(benchmark::State& state) {
    const BigInteger value = longValue(state.range(0));
    slime::setNotation(static_cast<slime::Notation>(state.range(1)));
    for (auto _ : state) {
        std::string text = slime::formatText("{0:N0}", {value});
        benchmark::DoNotOptimize(text);
    }
    slime::setNotation(slime::Notation::full);
}

void BM_LateDayDigits(benchmark::State& state) {
    const slime::TempFolder folder;
    const std::filesystem::path seed = folder.path() / "seed.db";
    slime::bench::makeLateStore(seed, static_cast<int>(state.range(0)));
    double total = 0;
    for (auto _ : state) total += slime::bench::runDay(state, folder.path(), seed);
    state.counters["cpu_s"] = total / static_cast<double>(state.iterations());
}

BENCHMARK(BM_ToText)->Arg(30)->Arg(300)->Arg(1000);
BENCHMARK(BM_LifeLabelText)->ArgsProduct({{30, 300, 1000}, {0, 1}});
BENCHMARK(BM_LateDayDigits)
    ->Arg(0)
    ->Arg(30)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
