/*
 * Turns a key's name into a GameKey and carries the key out, as a tap on the interface or as a
 * save. Parsing and listing read one table, so a name added there is both accepted and listed.
 * press() deals with back and save first and treats the rest as tabs, answering an empty Outcome
 * when there is nothing to tap.
 */
#include "app/KeyActions.h"

#include <cstddef>

#include "platform/driver/DriverActions.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/PopupBack.h"
#include "ui/PanelControl.h"
#include "ui/SaveFailureBanner.h"

namespace slime {
namespace {

struct KeyName {
    std::string_view name;
    GameKey key;
};

constexpr KeyName keyNames[] = {
    {"Escape", GameKey::back}, {"Back", GameKey::back},      {"1", GameKey::tab1},
    {"2", GameKey::tab2},      {"3", GameKey::tab3},         {"4", GameKey::tab4},
    {"5", GameKey::tab5},      {"F11", GameKey::fullscreen}, {"Ctrl+S", GameKey::save},
};

}  // namespace

// The match is exact, case included: "Escape" and "Back" both give back, while "escape" gives
// nullopt.
std::optional<GameKey> KeyActions::named(std::string_view name) {
    for (const KeyName& each : keyNames) {
        if (each.name == name) return each.key;
    }
    return std::nullopt;
}

std::vector<std::string_view> KeyActions::names() {
    std::vector<std::string_view> all;
    for (const KeyName& each : keyNames) all.push_back(each.name);
    return all;
}

KeyActions::KeyActions(Engine& engine, PrefsStore& store)
    : engine_(engine), store_(store), pointer_(engine) {}

KeyActions::Outcome KeyActions::press(GameKey key) {
    if (key == GameKey::back) {
        return {PopupBack::closeTopmost(engine_, pointer_), std::nullopt};
    }
    if (key == GameKey::save) {
        return save();
    }
    // The tab keys tap the bottom buttons, 1 the battle's … 5 the Other panel's.
    const auto tab = static_cast<std::size_t>(key) - static_cast<std::size_t>(GameKey::tab1);
    // For tab3 the subtraction gives 2, so btns[2], the third button. Fullscreen would give 5 and
    // is turned away by name, whatever the size of btns.
    const PanelControl* panels = PanelControl::ins;
    if (key == GameKey::fullscreen || panels == nullptr || tab >= panels->btns.size()) {
        return {};
    }
    return {PopupBack::tapIfReached(pointer_, *panels->btns[tab]), std::nullopt};
}

// done is true even when the flush fails; only the error tells the two outcomes apart.
KeyActions::Outcome KeyActions::save() {
    // As the way out does: the play since the last periodic save goes into the file now.
    DriverActions::save();
    if (!store_.flush()) {
        PanelControl::tip(SaveFailureBanner::message);
        return {true, store_.lastError()};
    }
    PanelControl::tip(savedTip);
    return {true, std::nullopt};
}

}  // namespace slime
