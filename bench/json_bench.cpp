// JSON write and read of a saved roster: 20 species records with their 101-step growth tables,
// the largest value the game writes every five seconds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace {

using slime::JsonValue;

// The record count is the outer array's length. The step count is shared by all three tables in a
// record, so one roster holds 20 × 3 × 101 = 6060 table numbers.
constexpr int kRecords = 20;
constexpr int kGrowthSteps = 101;

// Integer texts of costs growing from 100 to about 10^25, made once: turning the game's big
// integers into digits is not the JSON layer's work.
const std::vector<std::string>& levelCostTexts() {
    // The lambda runs on the first call only, and later calls return the same vector, so the
    // reference stays valid for the whole process.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> digits;
        for (int step = 0; step < kGrowthSteps; ++step) {
            char buffer[64];
            // "%.0f" rounds to whole digits without an exponent: step 0 gives "100", step 1
            // (169.8) gives "170". Step 100 has 25 digits, well inside the 64-byte buffer.
            std::snprintf(buffer, sizeof buffer, "%.0f", 100.0 * std::pow(1.698, step));
            digits.emplace_back(buffer);
        }
        return digits;
    }();
    return texts;
}

// Fills a growth table by a quadratic: with base 5000 and square 37, step 0 is 5000, step 1 is
// 5037 and step 100 is 375000.
JsonValue int64Table(std::int64_t base, std::int64_t square) {
    JsonValue table = JsonValue::array();
    table.reserve(kGrowthSteps);
    for (std::int64_t step = 0; step < kGrowthSteps; ++step) {
        table.push_back(JsonValue::number(base + square * step * step));
    }
    return table;
}

JsonValue rosterRecord(int index) {
    JsonValue costs = JsonValue::array();
    costs.reserve(kGrowthSteps);
    // Costs go in as digit text because from step 74 on they exceed what a 64-bit integer can
    // hold.
    for (const std::string& cost : levelCostTexts()) costs.push_back(JsonValue::numberText(cost));
    JsonValue record = JsonValue::object();
    record.set("lv1", JsonValue::number(std::int64_t{12}));
    record.set("lv2", JsonValue::number(std::int64_t{7}));
    // Only Count and UnitBaseID depend on the index, so records are nearly equal in size.
    record.set("Count", JsonValue::number(std::int64_t{123456} + index));
    record.set("attackAbility", JsonValue::number(std::int64_t{5000}));
    record.set("liveAbility", JsonValue::number(std::int64_t{3000}));
    record.set("UnitBaseID", JsonValue::string("slime" + std::to_string(index)));
    record.set("levelcost", std::move(costs));
    record.set("atkgrow", int64Table(5000, 37));
    record.set("lifegrow", int64Table(3000, 23));
    record.set("lv", JsonValue::number(std::int64_t{18}));
    return record;
}

JsonValue roster() {
    JsonValue records = JsonValue::array();
    for (int i = 0; i < kRecords; ++i) records.push_back(rosterRecord(i));
    return records;
}

// The roster is rebuilt inside the timed loop, so the difference from BM_RosterWrite is the cost
// of building the values.
void BM_RosterBuildAndWrite(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = slime::writeJson(roster());
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_RosterBuildAndWrite);

// The records are built once before the loop, leaving only the writer in the measured time.
void BM_RosterWrite(benchmark::State& state) {
    const JsonValue records = roster();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = slime::writeJson(records);
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_RosterWrite);

void BM_RosterRead(benchmark::State& state) {
    const std::string text = slime::writeJson(roster());
    for (auto _ : state) {
        std::optional<JsonValue> records = slime::parseJson(text);
        // A failed parse marks the run as an error, so the speed of a parser that gave up early is
        // not reported as a result.
        if (!records) state.SkipWithError("roster text did not read back");
        benchmark::DoNotOptimize(records);
    }
    // Every round parses the same text, so the byte total is rounds times its size.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_RosterRead);

}  // namespace
