/*
 * Runs an additional NormalAttack on a per-card timer of jg seconds, which onAddTo starts and
 * onleave ends.
 */
#include "skills/Yantu.h"

#include "units/ScrollControl.h"

namespace slime {

void Yantu::onAddTo(ScrollControl& card) const {
    startTimer(card, jg, [this](ScrollControl& holder) { AttackEx(holder); });
}

std::string Yantu::getdes(const ScrollControl& /*card*/) const { return namedDes(jg); }

void Yantu::onleave(ScrollControl& card) const { endTimer(card); }

void Yantu::AttackEx(ScrollControl& card) const { card.NormalAttack(); }

}  // namespace slime
