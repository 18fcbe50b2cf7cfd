/*
 * Answers what the next level-ups cost and how many a budget pays, from running sums kept between
 * questions. Each question first calls follow(), which drops the sums when their sources moved,
 * and then extendTo(), which adds only the entries still lacking. That order matters, because
 * extendTo() works from the window and divisor that follow() copied. One object holds the sums of
 * one record at a time, so alternating between records rebuilds them.
 */
#include "units/LevelUpPrices.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/check/CacheCheck.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "units/UnitDataRuntime.h"

namespace slime {

namespace {

// Divisors compare by their bits: a NaN must not start the sums again every frame.
bool sameDivisor(std::optional<double> left, std::optional<double> right) {
    if (!left || !right) return left.has_value() == right.has_value();
    return std::bit_cast<std::uint64_t>(*left) == std::bit_cast<std::uint64_t>(*right);
}

}  // namespace

std::optional<double> LevelUpPrices::divisorOf(const UnitDataRuntime& record) {
    // Read through const: a find that could write stamps the table as changed.
    const double* reduction = std::as_const(DataManager::LvUpDec).find(record.UnitBaseID);
    if (reduction == nullptr) return std::nullopt;
    // A reduction of 0.5 with a memory bonus of 1 gives r = 1 and a divisor of 2, so the price is
    // half the cost.
    const double r = *reduction * (1 + MemoryBonus::getAdd(StaticStr::wholerebornadd));
    return r + 1;
}

BigInteger LevelUpPrices::divided(const BigInteger& cost, std::optional<double> divisor) {
    // Without a divisor the cost stays exact; with one, even a divisor of 1, it takes the rounding
    // of a double.
    return divisor ? BigInteger::fromDouble(cost.toDouble() / *divisor) : cost;
}

BigInteger LevelUpPrices::priceOf(const UnitDataRuntime& record, const BigInteger& cost) {
    return divided(cost, divisorOf(record));
}

void LevelUpPrices::follow(const UnitDataRuntime& record) {
    const Sources sources{&record, record.unitbase,
                          static_cast<std::int64_t>(record.lv1) + record.lv2,
                          DataManager::LvUpDec.revision(), MemoryBonus::equipAdd.revision()};
    if (sources_ == sources) {
        if (CacheCheck::on()) {
            if (window_ != record.levelcost || !sameDivisor(divisor_, divisorOf(record))) {
                CacheCheck::fail("level-up prices", record.UnitBaseID,
                                 "the window and reduction summed", "a moved window or reduction");
            }
        }
        return;
    }
    sources_ = sources;
    divisor_ = divisorOf(record);
    window_ = record.levelcost;
    // lastCost_ needs no reset: step 0 sets it from the window before costAbove() can read it.
    sums_.clear();
    needs_.clear();
}

void LevelUpPrices::extendTo(const UnitDataRuntime& record, std::size_t count) {
    while (sums_.size() < count) {
        const std::size_t step = sums_.size();
        BigInteger cost;
        if (step < window_.size()) {
            cost = window_[step];
        } else if (record.unitbase != nullptr && !window_.empty()) {
            // Past the window, the costs the level-ups will append to it one by one.
            cost = record.costAbove(static_cast<std::int64_t>(step), lastCost_);
        } else {
            // Without further costs the sums end short of `count`, which is why the callers limit
            // their index to the size.
            return;
        }
        BigInteger sum = divided(cost, divisor_);
        if (!sums_.empty()) sum += sums_.back();
        // Prices of 5, -3 and 4 give sums of 5, 2 and 6 but needs of 5, 5 and 6. Since the needs
        // never fall, affordable() can search them by halves.
        needs_.push_back(needs_.empty() ? sum : std::max(needs_.back(), sum));
        sums_.push_back(std::move(sum));
        // The cost before the reduction is kept, because costAbove() continues from window costs,
        // not from prices.
        lastCost_ = std::move(cost);
    }
}

BigInteger LevelUpPrices::total(const UnitDataRuntime& record, std::int64_t count) {
    follow(record);
    extendTo(record, static_cast<std::size_t>(count));
    if (sums_.empty()) return {};
    return sums_[std::min(static_cast<std::size_t>(count), sums_.size()) - 1];
}

bool LevelUpPrices::pays(const UnitDataRuntime& record, std::int64_t count,
                         const BigInteger& budget) {
    follow(record);
    extendTo(record, static_cast<std::size_t>(count));
    if (needs_.empty()) return budget >= 0;
    // The index is count - 1, so `count` must be at least 1 here as in total().
    return needs_[std::min(static_cast<std::size_t>(count), needs_.size()) - 1] <= budget;
}

std::int64_t LevelUpPrices::affordable(const UnitDataRuntime& record, const BigInteger& budget,
                                       std::int64_t limit) {
    follow(record);
    // A negative limit becomes 0 before the cast, which would otherwise turn it into a huge count.
    const auto most = static_cast<std::size_t>(std::max<std::int64_t>(limit, 0));
    // Summed on only while the budget still reaches; a budget that shrank searches what is kept.
    while (sums_.size() < most && (needs_.empty() || needs_.back() <= budget)) {
        const std::size_t before = sums_.size();
        extendTo(record, before + 1);
        // Nothing was added, so the record's costs have run out; without this check the loop would
        // not end.
        if (sums_.size() == before) break;
    }
    const auto end = needs_.begin() + static_cast<std::ptrdiff_t>(std::min(most, needs_.size()));
    // With needs of 5, 5 and 6, a budget of 5 stops at the third entry, so two level-ups are paid.
    const auto paid = std::partition_point(needs_.begin(), end,
                                           [&](const BigInteger& need) { return need <= budget; });
    return paid - needs_.begin();
}

}  // namespace slime
