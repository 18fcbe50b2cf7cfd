#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "UnitTestSupport.h"
#include "platform/numbers/BigInteger.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "units/LevelUpPrices.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDetail.h"

namespace slime {
namespace {

struct PriceCase {
    const char* name;
    std::optional<double> reduction;  // none: the species has no reduction entry
    double memoryBonus;
    // The window's first cost, the others following it one apart; 0 keeps the species' own.
    int windowPower;
};

const PriceCase priceCases[] = {
    {"NoReductionEntry", std::nullopt, 0, 0},
    {"Reduced", 0.25, 0, 0},
    {"ReducedMoreByTheMemoryBonus", 0.25, 1.5, 0},
    // Costs past the top of the double range within the levels summed.
    {"ReducedPastTheDoubleRange", 0.25, 0, 300},
    {"PastTheDoubleRangeWithoutReductionEntry", std::nullopt, 0, 300},
};

class LevelUpPricesTest : public FreshGameTest, public testing::WithParamInterface<PriceCase> {
protected:
    void SetUp() override {
        FreshGameTest::SetUp();
        if (GetParam().reduction) {
            DataManager::LvUpDec.set(species.BaseID, *GetParam().reduction);
        } else {
            DataManager::LvUpDec.erase(species.BaseID);
        }
        MemoryBonus::equipAdd.set(StaticStr::wholerebornadd, GetParam().memoryBonus);
        DataManager::Exp = 0;
    }

    UnitDataRuntime makeRecord() const {
        UnitDataRuntime record(species);
        if (GetParam().windowPower > 0) {
            for (std::size_t i = 0; i < record.levelcost.size(); ++i) {
                record.levelcost.set(i,
                                     tenTo(GetParam().windowPower) + static_cast<std::int64_t>(i));
            }
        }
        return record;
    }

    // What `count` single taps charge, one after the other.
    std::vector<BigInteger> tappedSums(std::int64_t count) const {
        UnitDataRuntime record = makeRecord();
        std::vector<BigInteger> sums;
        BigInteger sum;
        for (std::int64_t i = 0; i < count; ++i) {
            const BigInteger price = UnitDetail::costOf(record);
            record.levelup(i % 2 == 0, price);
            sum += price;
            sums.push_back(sum);
        }
        return sums;
    }

    UnitDataStatic species = makeSpecies("slime01", 3);
};

// The sums equal what the taps charge, through the window and past it.
TEST_P(LevelUpPricesTest, TheSumOfTheNextLevelUpsIsWhatSingleTapsCharge) {
    const std::vector<BigInteger> tapped = tappedSums(500);
    const UnitDataRuntime record = makeRecord();
    LevelUpPrices prices;
    for (const std::int64_t count : {1, 10, 100, 101, 102, 250, 500}) {
        EXPECT_EQ(prices.total(record, count), tapped[count - 1]) << count;
    }
    // Priced past the top of the double range (about 1.8 * 10^308), reduced or not.
    if (GetParam().windowPower > 0) {
        EXPECT_GT(tapped.back() - tapped[tapped.size() - 2], tenTo(307) * 17);
    }
}

// A budget of exactly k prices buys k; one less buys k - 1, however the sums were built.
TEST_P(LevelUpPricesTest, TheMostABudgetBuysIsWhatSingleTapsCouldPay) {
    const std::vector<BigInteger> tapped = tappedSums(300);
    const UnitDataRuntime record = makeRecord();
    LevelUpPrices prices;
    for (const std::int64_t count : {250, 37, 1, 101, 102}) {
        const BigInteger& exact = tapped[count - 1];
        EXPECT_EQ(prices.affordable(record, exact, LevelUpPrices::maxPerTap), count);
        EXPECT_EQ(prices.affordable(record, exact - 1, LevelUpPrices::maxPerTap), count - 1);
        EXPECT_TRUE(prices.pays(record, count, exact));
        EXPECT_FALSE(prices.pays(record, count, exact - 1));
    }
    EXPECT_EQ(prices.affordable(record, tapped.back(), 20), 20);
    EXPECT_EQ(prices.affordable(record, -1, LevelUpPrices::maxPerTap), 0);
}

INSTANTIATE_TEST_SUITE_P(Prices, LevelUpPricesTest, testing::ValuesIn(priceCases),
                         [](const testing::TestParamInfo<PriceCase>& tested) {
                             return std::string(tested.param.name);
                         });

// The sums follow the record: after a level-up they start from its new window, and a changed
// reduction is priced at once.
TEST(LevelUpPricesFollow, ALevelUpOrANewReductionStartsTheSumsAgain) {
    GameProcessState::reset();
    const UnitDataStatic species = makeSpecies("slime01", 2);
    UnitDataRuntime record(species);
    LevelUpPrices prices;
    const BigInteger before = prices.total(record, 10);
    record.levelup(true, 0);
    EXPECT_EQ(prices.total(record, 1), UnitDetail::costOf(record));
    EXPECT_LT(prices.total(record, 9), before);
    DataManager::LvUpDec.set("slime01", 1.0);
    EXPECT_EQ(prices.total(record, 1), UnitDetail::costOf(record));
    GameProcessState::reset();
}

}  // namespace
}  // namespace slime
