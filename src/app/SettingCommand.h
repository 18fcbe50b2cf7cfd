#pragma once

#include <string_view>
#include <vector>

#include "app/DriverCommand.h"
#include "platform/json/JsonValue.h"

namespace slime {

// The driver's `setting NAME VALUE`: changes one setting as the settings page would, and
// answers {"ok":true,"settings":{...}} (the `state` member). A name or value it does not know
// is refused in one line and changes nothing.
class SettingCommand {
public:
    static JsonValue run(const DriverCommand& command);
    // Every NAME, for the docs' check.
    static std::vector<std::string_view> names();
};

}  // namespace slime
