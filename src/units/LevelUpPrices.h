#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/numbers/BigInteger.h"

namespace slime {

class UnitDataRuntime;
class UnitDataStatic;

// The prices of a record's next level-ups, each what a single tap charges, and their sums.
//
// The sums are built level by level, not from a closed form: each window cost adds 5 % of the
// one before rounded down through a double, and each price is the cost divided through a
// double, so a geometric formula is off by those roundings. Level by level stays cheap: the
// costs grow at least 5 % a level, so from a cost of 1 to the top of the double range takes
// under 15,000 levels (beyond it every level costs more than 10^308, which play never earns),
// and the sums are built only as far as a question reaches and kept while the record stands
// where it stood. "As many as the experience pays" is then a binary search over them.
class LevelUpPrices {
public:
    // The most levels one tap buys. Costs pass the double range long before this, where every
    // level costs more than 10^308; holding the button buys on.
    static constexpr std::int64_t maxPerTap = 20000;

    // What a level-up whose window cost is `cost` charges: the cost lowered by the species'
    // reduction, raised by the complete-reincarnation memory bonus.
    static BigInteger priceOf(const UnitDataRuntime& record, const BigInteger& cost);

    // The sum of the next `count` prices (count >= 1). A record without costs costs nothing.
    BigInteger total(const UnitDataRuntime& record, std::int64_t count);
    // Whether `budget` pays the next `count` level-ups one by one.
    bool pays(const UnitDataRuntime& record, std::int64_t count, const BigInteger& budget);
    // The most of the next level-ups, up to `limit`, that `budget` pays one by one.
    std::int64_t affordable(const UnitDataRuntime& record, const BigInteger& budget,
                            std::int64_t limit);

private:
    // The divisor of the reduction, or nothing when the species has no reduction entry.
    static std::optional<double> divisorOf(const UnitDataRuntime& record);
    static BigInteger divided(const BigInteger& cost, std::optional<double> divisor);

    // What the sums stand on, read cheaply: the record with its species and levels (a record's
    // window is made from them and moves only with a level-up), and the stamps of the reduction
    // tables. The panel asks every frame, so this, not the window, is compared each time.
    struct Sources {
        const UnitDataRuntime* record = nullptr;
        const UnitDataStatic* species = nullptr;
        std::int64_t totalLevel = 0;
        std::uint64_t reductions = 0;
        std::uint64_t bonuses = 0;
        bool operator==(const Sources&) const = default;
    };

    // Starts again when the record, its levels or its reduction moved. Under the cache check a
    // kept window and divisor are compared with the record's.
    void follow(const UnitDataRuntime& record);
    // Builds the sums up to `count` entries, as far as the record's costs reach.
    void extendTo(const UnitDataRuntime& record, std::size_t count);

    std::optional<Sources> sources_;
    std::vector<BigInteger> window_;
    std::optional<double> divisor_;
    // The window cost of the last level summed.
    BigInteger lastCost_;
    // Entry i: the prices of the next i + 1 level-ups together, and the most the experience
    // must hold on the way there (a damaged save's window may hold falling or negative costs).
    std::vector<BigInteger> sums_;
    std::vector<BigInteger> needs_;
};

}  // namespace slime
