#include "progression/Citiao.h"

#include <cmath>
#include <limits>

#include "progression/RemManager.h"
#include "state/MemoryBonus.h"

namespace slime {

namespace {

// Past this many levels in one gift the levels are counted by the sum formula: a late boss pays
// enough gold for billions of levels, far too many to walk one by one.
constexpr int levelsWalked = 1000;
constexpr std::int32_t topLevel = std::numeric_limits<std::int32_t>::max();

// Experience that takes an entry from level 1 to level n + 1: the sum of getMaxExp(1..n).
double costToLevel(double n) {
    return 5 * n * (n + 1) * (2 * n + 1) / 6 + 5 * n * (n + 1) + 50 * n;
}

}  // namespace

Citiao::Citiao(const CitiaoStatic& cs, std::int32_t quality)
    : data(cs), color(quality), expgain(cs.expgain) {}

double Citiao::gettotal() const { return data.jiacheng * (color * 0.1 + 1) * lv; }

void Citiao::addExp(double v) {
    exp += expgain * v;
    totalexp += v;
    for (int walked = 0; walked < levelsWalked && lv < topLevel; ++walked) {
        const double need = RemManager::getMaxExp(lv);
        if (!(exp >= need)) {
            refresh();
            return;
        }
        exp -= need;
        ++lv;
    }
    // Many levels left: the highest level whose cost from here the experience covers.
    const double spent = costToLevel(lv - 1.0);
    double low = lv;
    double high = topLevel;
    while (high - low > 0.5) {
        const double mid = std::floor((low + high + 1) / 2);
        if (costToLevel(mid - 1) - spent <= exp) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    if (low > lv) {
        exp -= costToLevel(low - 1) - spent;
        lv = static_cast<std::int32_t>(low);
    }
    if (exp < 0) exp = 0;
    refresh();
}

void Citiao::refresh() const { MemoryBonus::equipAdd.set(data.id, gettotal()); }

}  // namespace slime
