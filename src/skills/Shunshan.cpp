#include "skills/Shunshan.h"

#include "platform/random/Random.h"
#include "skills/HitLoss.h"
#include "units/ScrollControl.h"

namespace slime {

void Shunshan::onAddTo(ScrollControl& card) const {
    subscribe(card.runtimedata->onBeforeAttacked, "skilldo",
              [this](ScrollControl* holder, const UnitDataRuntime::CountRef& damage,
                     const UnitDataRuntime::CountRef& loss) { skilldo(holder, damage, loss); });
}

std::string Shunshan::getdes(const ScrollControl& /*card*/) const { return namedDes(bl, jl * 100); }

void Shunshan::onleave(ScrollControl& card) const {
    unsubscribe(card.runtimedata->onBeforeAttacked, "skilldo");
}

void Shunshan::skilldo(ScrollControl* card, const UnitDataRuntime::CountRef& damage,
                       const UnitDataRuntime::CountRef& loss) const {
    const std::int64_t normal = normalHitLoss(*card, damage);
    loss.setvalue(lossAfterDraw(normal, Random(SeedSource::freshSeed()).nextDouble()));
}

std::int64_t Shunshan::lossAfterDraw(std::int64_t normal, double r) const {
    // The designer data keeps bl at 1 or more; a divisor below 1 leaves the loss whole rather
    // than dividing by zero.
    if (r > jl || bl < 1) return normal;
    return normal / bl;
}

}  // namespace slime
