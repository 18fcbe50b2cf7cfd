#pragma once

#include "app/DriverCommand.h"
#include "platform/json/JsonValue.h"

namespace slime {

// The driver's `clipboard` command, for scripts that carry a save text through the game's
// clipboard: `clipboard` answers {"ok":true,"value":TEXT or null}; `clipboard set "TEXT"`
// puts TEXT there, given as a JSON string so that it can hold line ends, and `clipboard
// append "TEXT"` adds to it, for a text longer than one driver line may be.
class ClipboardCommand {
public:
    static JsonValue run(const DriverCommand& command);
};

}  // namespace slime
