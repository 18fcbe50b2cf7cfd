#pragma once

#include <string>

namespace slime {

// One kind of memory entry (designer data): the bonus it gives and how fast it grows.
class CitiaoStatic {
public:
    // The bonus name, one of the StaticStr names.
    std::string id;
    // Multiplier of the experience an entry of this kind receives.
    double expgain = 1;
    // Bonus fraction per entry level at quality 0 (0.01 = 1 %).
    double jiacheng = 0;
};

}  // namespace slime
