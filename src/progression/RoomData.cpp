/*
 * Holds a room's species and level and writes them as JSON. After a load the card pointer is empty
 * until loaddown finds it by species id in the battle's dictionary.
 */
#include "progression/RoomData.h"

#include "battle/BattleManager.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

RoomData::RoomData(ScrollControl& card) : unitname(card.runtimedata->UnitBaseID), unit(&card) {}

void RoomData::loaddown() {
    if (ScrollControl* const* card = BattleManager::battleunitsdic.find(unitname)) unit = *card;
}

std::string RoomData::savedText() const {
    std::string text;
    JsonText(text)
        .beginObject()
        .name("unitname")
        .string(unitname)
        .name("lv")
        .integer(lv)
        .endObject();
    return text;
}

// Parsing the saved text keeps one definition of the format for both forms.
JsonValue RoomData::toJson() const { return *parseJson(savedText()); }

}  // namespace slime
