#pragma once

#include <array>
#include <cstdint>

namespace slime {

// The four gene-research levels of one species.
class DNAData {
public:
    std::array<std::int32_t, 4> intparams{0, 0, 0, 0};

    // Bonus fraction of research `id`: level × basejc × (1 + memory bonus "基因研究效果提升").
    double getjc(int id, double basejc) const;
};

}  // namespace slime
