#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace slime {

// Slots of DNAData::intparams, one per species research; the saved arrays keep this order.
struct DNAResearch {
    // "伤害衰减": a large population loses less of its damage.
    static constexpr int damageDecay = 0;
    // "伤害抵抗": fewer slimes are lost to a hit.
    static constexpr int damageResistance = 1;
    // "种群孵化": a room hatches more slimes per second for the species.
    static constexpr int hatching = 2;
    // "攻速惩罚": the survival level cuts more of the large-population slowdown.
    static constexpr int attackSpeedPenalty = 3;
    static constexpr int count = 4;
};

// The four gene-research levels of one species.
class DNAData {
public:
    std::array<std::int32_t, DNAResearch::count> intparams{0, 0, 0, 0};

    // Bonus fraction of research `id`: level × basejc × (1 + memory bonus "基因研究效果提升").
    double getjc(int id, double basejc) const;
    // The same with the memory bonus the caller already looked up (a card, every frame).
    double getjc(int id, double basejc, double memoryBonus) const {
        // Only the four research indices exist; any other asks for a research nobody has.
        if (id < 0 || id >= static_cast<int>(intparams.size())) return 0.0;
        return static_cast<double>(intparams[static_cast<std::size_t>(id)]) * basejc *
               (memoryBonus + 1);
    }
};

}  // namespace slime
