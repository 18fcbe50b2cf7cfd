#include "progression/RoomData.h"

#include "battle/BattleManager.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

RoomData::RoomData(ScrollControl& card) : unitname(card.runtimedata->UnitBaseID), unit(&card) {}

void RoomData::loaddown() {
    if (ScrollControl* const* card = BattleManager::battleunitsdic.find(unitname)) unit = *card;
}

JsonValue RoomData::toJson() const {
    return JsonValue::object(
        {{"unitname", JsonValue::string(unitname)}, {"lv", JsonValue::number(std::int64_t{lv})}});
}

}  // namespace slime
