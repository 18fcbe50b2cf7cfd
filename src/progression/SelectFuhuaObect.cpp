/*
 * Shows one species in the room picker and reports a press to the rooms panel. A template is
 * cloned, create binds the copy's own parts and button, and show gives it a card, which click
 * later passes to the panel to build the room.
 */
#include "progression/SelectFuhuaObect.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "progression/SelectRoomPanel.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"

namespace slime {

void SelectFuhuaObect::create() {
    icon.resolve(gameObject());
    nametext.resolve(gameObject());
    if (auto* button = gameObject().getComponent<Button>()) button->setAction([this] { click(); });
}

// The card is not copied, so a copy ignores presses until show has given it one.
std::unique_ptr<Component> SelectFuhuaObect::clone() const {
    auto copy = std::make_unique<SelectFuhuaObect>();
    copy->icon = icon.forCopy(gameObject());
    copy->nametext = nametext.forCopy(gameObject());
    return copy;
}

void SelectFuhuaObect::show(ScrollControl& card) {
    gameObject().setActive(true);
    data = &card;
    const UnitDataStatic& species = *card.runtimedata->unitbase;
    if (icon) icon->sprite = species.sprite;
    if (nametext) nametext->showText(species.Name);
}

void SelectFuhuaObect::click() {
    if (SelectRoomPanel::ins != nullptr && data != nullptr)
        SelectRoomPanel::ins->selectunitover(*data);
}

}  // namespace slime
