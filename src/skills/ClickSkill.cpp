#include "skills/ClickSkill.h"

#include <functional>
#include <utility>

#include "battle/BattleManager.h"
#include "platform/engine/GameObject.h"
#include "units/BossHitRoute.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

// The boss-tap event is one list for the whole battle, so its entries are bound to the card
// (and this skill's BaseID): leaving one card must not remove another card's strike.
void ClickSkill::onAddTo(ScrollControl& card) const {
    BattleManager* battle = BattleManager::ins;
    if (battle == nullptr || card.actdic.contains(BaseID)) return;
    std::function<void()> handler = [this, &card] { strike(card); };
    card.actdic.set(BaseID, handler);
    // A card discarded without leaving takes its strike with it: the handler refers to it.
    card.gameObject().own(battle->subscribeClick(&card, BaseID, std::move(handler)));
}

void ClickSkill::onleave(ScrollControl& card) const {
    if (!card.actdic.contains(BaseID)) return;
    if (BattleManager* battle = BattleManager::ins) battle->unsubscribeClick(&card, BaseID);
    card.actdic.erase(BaseID);
}

void ClickSkill::strike(ScrollControl& card) const {
    const UnitDataRuntime& record = *card.runtimedata;
    deliverHitToBoss(&card, BigInteger(record.attackAbility.get()) * BigInteger(record.lv2.get()),
                     record.attackType == 0);
}

}  // namespace slime
