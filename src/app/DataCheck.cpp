/*
 * Runs the validator that game code has registered over the designer data. run is a command of its
 * own, which prepares an engine, prints the outcome and gives an exit status; beforeStart only
 * hands the fault to its caller.
 */
#include "app/DataCheck.h"

#include <exception>
#include <iostream>

#include "app/GameStart.h"
#include "platform/driver/DriverActions.h"
#include "platform/engine/Engine.h"

namespace slime {

int DataCheck::run(const AppOptions& options) {
    std::optional<std::string> fault;
    try {
        Engine engine;
        GameStart::prepare(engine, options);
        // Without a validator the explicit command has no answer to give and fails, while
        // beforeStart lets the game start.
        if (!DriverActions::hasDataValidator()) {
            fault = "this build has no designer data check";
        } else {
            fault = DriverActions::validateData(DriverActions::dataDirectory());
        }
    } catch (const std::exception& e) {
        fault = std::string("the designer data cannot be checked: ") + e.what();
    }
    if (fault) {
        std::cerr << "slime: " << *fault << '\n';
        return 1;
    }
    std::cout << "designer data in " << DriverActions::dataDirectory() << " is sound\n";
    return 0;
}

std::optional<std::string> DataCheck::beforeStart() {
    if (!DriverActions::hasDataValidator()) {
        return std::nullopt;
    }
    return DriverActions::validateData(DriverActions::dataDirectory());
}

}  // namespace slime
