/*
 * Decides the loss of a hit from within onBeforeAttacked: the normal loss is computed from the
 * damage, compared with a threshold that grows with the survival level, and written to `loss`.
 */
#include "skills/Shifu.h"

#include "platform/numbers/SaturatingMath.h"
#include "skills/HitLoss.h"
#include "units/ScrollControl.h"

namespace slime {

void Shifu::onAddTo(ScrollControl& card) const {
    subscribe(card.runtimedata->onBeforeAttacked, "skilldo",
              [this](ScrollControl* holder, const UnitDataRuntime::CountRef& damage,
                     const UnitDataRuntime::CountRef& loss) { skilldo(holder, damage, loss); });
}

std::string Shifu::getdes(const ScrollControl& /*card*/) const { return namedDes(bl); }

void Shifu::onleave(ScrollControl& card) const {
    unsubscribe(card.runtimedata->onBeforeAttacked, "skilldo");
}

void Shifu::skilldo(ScrollControl* card, const UnitDataRuntime::CountRef& damage,
                    const UnitDataRuntime::CountRef& loss) const {
    const std::int64_t normal = normalHitLoss(*card, damage);
    // In 64 bits: a large threshold must not wrap to a negative one.
    const std::int64_t threshold = multiplySaturated(bl, card->runtimedata->lv2);
    // At bl = 5 and survival level 4 the threshold is 20: a normal loss of 19 becomes 0, one of 20
    // is stored whole. Whatever an earlier handler stored in `loss` is overwritten.
    loss.setvalue(normal < threshold ? 0 : normal);
}

}  // namespace slime
