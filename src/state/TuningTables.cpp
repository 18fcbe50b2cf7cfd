/*
 * Builds the level and price tables by recurrence, growing each entry from the one before. Room
 * levels step in saturating integers, while the price tables keep a running double and store
 * truncated copies, so fractions carry on into later entries.
 */
#include "state/TuningTables.h"

#include "platform/numbers/SaturatingMath.h"

namespace slime {

namespace {

// One step of a price table's running total: total + (((total × rate + a·n²) + b·n) + 100).
double grownTotal(double total, double rate, int n, double squareFactor, double linearFactor) {
    const double dn = n;
    return total + (((total * rate + squareFactor * dn * dn) + linearFactor * dn) + 100);
}

}  // namespace

std::vector<roomleveldata> buildRoomLevels() {
    std::vector<roomleveldata> levels;
    levels.reserve(roomLevelRows);
    levels.push_back({0, 0});
    // Row n + 1 comes from row n: need goes 0, 50, then 50 + 2 + 70 = 122, and ability goes 0,
    // 400, then 400 + 7 + 416 = 823.
    for (int n = 0; n + 1 < roomLevelRows; ++n) {
        const roomleveldata& row = levels.back();
        const std::int64_t step = n;
        roomleveldata next;
        next.need = addSaturated(
            addSaturated(row.need, truncateSaturated(static_cast<double>(row.need) * 0.042)),
            50 + 20 * step);
        next.ability = addSaturated(
            addSaturated(row.ability, truncateSaturated(static_cast<double>(row.ability) * 0.018)),
            400 + 16 * step);
        levels.push_back(next);
    }
    return levels;
}

std::vector<std::int64_t> buildRoomPrices() {
    std::vector<std::int64_t> prices;
    prices.reserve(100);
    double total = 0;
    for (int n = 0; n < 100; ++n) {
        // The first entry is 100, the second 100 + (50 + 10 + 200 + 100) = 460.
        total = grownTotal(total, 0.5, n, 10, 200);
        prices.push_back(truncateSaturated(total));
    }
    return prices;
}

void buildResearchPrices(std::vector<std::int64_t>& dnacost, std::vector<std::int64_t>& dnacost2) {
    dnacost.clear();
    dnacost2.clear();
    dnacost.reserve(10000);
    dnacost2.reserve(20000);
    double total = 0;
    for (int n = 0; n < 10000; ++n) {
        total = grownTotal(total, 0.0035, n, 5, 50);
        dnacost.push_back(truncateSaturated(total));
    }
    // n starts again at 0 but total is not reset, so the first entry here already builds on
    // dnacost's last.
    for (int n = 0; n < 20000; ++n) {
        total = grownTotal(total, 0.0017, n, 5, 50);
        dnacost2.push_back(truncateSaturated(total));
    }
}

}  // namespace slime
