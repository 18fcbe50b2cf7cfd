/*
 * Files what a skill attaches to a card under the skill's BaseID: a timer in the card's own map,
 * and the card itself in the battle-wide holder lists.
 */
#include "units/unitskillBase.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "units/CardBattle.h"
#include "units/ScrollControl.h"

namespace slime {

bool unitskillBase::startTimer(ScrollControl& card, double period,
                               std::function<void(ScrollControl&)> tick) const {
    // endTimer finds a single timer by BaseID, so a card may hold just one per skill.
    if (card.observedic.contains(BaseID)) return false;
    // The timer belongs to the card's object, so the card outlives every tick.
    card.observedic.set(
        BaseID, card.gameObject().every(period, [&card, tick = std::move(tick)] { tick(card); }));
    return true;
}

void unitskillBase::endTimer(ScrollControl& card) const {
    if (Disposable* timer = card.observedic.find(BaseID)) {
        timer->dispose();
        card.observedic.erase(BaseID);
    }
}

void unitskillBase::addHolder(ScrollControl& card) const {
    CardBattle::unitlists[BaseID].push_back(&card);
}

void unitskillBase::removeHolder(ScrollControl& card) const {
    std::vector<ScrollControl*>* holders = CardBattle::unitlists.find(BaseID);
    if (holders == nullptr) return;
    const auto found = std::find(holders->begin(), holders->end(), &card);
    // One entry goes per call, so a card entered twice stays listed once.
    if (found != holders->end()) holders->erase(found);
    // holders points into unitlists and must not be used after this erase.
    if (holders->empty()) CardBattle::unitlists.erase(BaseID);
}

}  // namespace slime
