/*
 * Adds up the population a card loses and turns a tenth of the sum into extra attack. The sum
 * lives in the record's longdic under BaseID, where AfterHurt raises it and calcdmg reads it.
 * onleave drops both hooks and the sum, so a card that gets the skill again starts from 0.
 */
#include "skills/Yuandu.h"

#include "skills/SkillCounter.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

void Yuandu::onAddTo(ScrollControl& card) const {
    UnitDataRuntime& record = *card.runtimedata;
    // CalcDmgAct is one slot, not a list like the event below: a later assignment replaces this
    // one.
    record.CalcDmgAct = [this](ScrollControl* holder, std::int64_t atk, std::int64_t cnt) {
        return calcdmg(holder, atk, cnt);
    };
    subscribe(record.onAfterAttackedevent, "AfterHurt",
              [this](ScrollControl* holder, std::int64_t loss) { AfterHurt(holder, loss); });
    record.longdic.set(BaseID, 0);
}

std::string Yuandu::getdes(const ScrollControl& card) const {
    return namedDes(card.runtimedata->longdic.get(BaseID));
}

std::int64_t Yuandu::desInput(const ScrollControl& card) const {
    return card.runtimedata->longdic.get(BaseID);
}

void Yuandu::onleave(ScrollControl& card) const {
    UnitDataRuntime& record = *card.runtimedata;
    record.CalcDmgAct = nullptr;
    unsubscribe(record.onAfterAttackedevent, "AfterHurt");
    record.longdic.erase(BaseID);
}

void Yuandu::AfterHurt(ScrollControl* card, std::int64_t loss) const {
    addToCounter(*card->runtimedata, BaseID, loss);
}

BigInteger Yuandu::calcdmg(ScrollControl* card, std::int64_t atk, std::int64_t cnt) const {
    const std::int64_t gathered = card->runtimedata->longdic.get(BaseID);
    // The division drops the remainder: atk 100, 257 gathered and cnt 3 give (100 + 25) × 3 = 375,
    // and losses below 10 add nothing. Converting to BigInteger first keeps the sum and the
    // product from overflowing 64 bits.
    return (BigInteger(atk) + BigInteger(gathered / 10)) * BigInteger(cnt);
}

}  // namespace slime
