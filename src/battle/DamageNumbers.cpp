#include "battle/DamageNumbers.h"

#include <algorithm>
#include <cmath>

#include "battle/FlowText.h"
#include "battle/Pool.h"
#include "platform/engine/GameObject.h"
#include "platform/numbers/BigInteger.h"

namespace slime {
namespace {

// Numbers start in the central 80 % of the boss area.
constexpr float centralShare = 0.8f;
// The rim of a number's glyphs reaches past its box; this much room keeps it inside the area.
constexpr float rimRoom = 8;

}  // namespace

const std::vector<FlowText*>& DamageNumbers::shown() {
    // A number that finished its rise went back to the pool.
    std::erase_if(live_, [](const FlowText* number) { return !number->gameObject().active; });
    return live_;
}

void DamageNumbers::show(GameObject& parent, Vec2 area, std::uint64_t owner,
                         const BigInteger& dealt, double across, double row) {
    shown();
    if (live_.size() >= most) {
        FlowText* newest = live_.back();
        if (newest->owner() == owner) {
            newest->add(dealt);
            return;
        }
        live_.front()->setDisable();
        live_.erase(live_.begin());
    }
    FlowText& number = Pool<FlowText>::GetObject();
    GameObject& object = number.gameObject();
    object.setParent(parent);
    const Vec2 box = object.size;
    number.show(owner, dealt, startOf(area, box, freeLane(area, box, row), across));
    live_.push_back(&number);
}

Vec2 DamageNumbers::startOf(Vec2 area, Vec2 box, std::size_t lane, double across) {
    const float halfWidth =
        std::max(0.0f, std::min(area.x * centralShare, area.x - box.x - 2 * rimRoom) / 2);
    // The top row leaves room for the whole rise above it.
    const float top = std::min(area.y * centralShare / 2, area.y / 2 - box.y / 2 - rimRoom);
    const float bottom = std::max(-top, -area.y / 2 + box.y / 2 + rimRoom + FlowText::rise);
    const float step = (top - bottom) / static_cast<float>(most - 1);
    return {static_cast<float>(across * 2 - 1) * halfWidth,
            bottom + step * static_cast<float>(lane)};
}

std::size_t DamageNumbers::freeLane(Vec2 area, Vec2 box, double row) const {
    std::vector<std::size_t> free;
    for (std::size_t lane = 0; lane < most; ++lane) {
        const float y = startOf(area, box, lane, 0.5).y;
        const bool taken = std::any_of(live_.begin(), live_.end(), [y](const FlowText* number) {
            return number->start().y == y;
        });
        if (!taken) free.push_back(lane);
    }
    const auto pick = static_cast<std::size_t>(row * static_cast<double>(free.size()));
    return free.empty() ? 0 : free[std::min(pick, free.size() - 1)];
}

}  // namespace slime
