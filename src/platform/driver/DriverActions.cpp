/*
 * Keeps the registered callbacks and the data folder in one function-local static, built on first
 * use, which the setters overwrite.
 */
#include "platform/driver/DriverActions.h"

#include <stdexcept>
#include <utility>

namespace slime {

DriverActions::Registry& DriverActions::registry() {
    static Registry instance;
    return instance;
}

void DriverActions::setSave(std::function<void()> save) { registry().save = std::move(save); }

bool DriverActions::save() {
    // Calling an empty std::function would throw. True means only that the save ran, since it
    // returns nothing.
    if (!registry().save) {
        return false;
    }
    registry().save();
    return true;
}

void DriverActions::setDataValidator(DataValidator validator) {
    registry().validator = std::move(validator);
}

bool DriverActions::hasDataValidator() { return static_cast<bool>(registry().validator); }

std::optional<std::string> DriverActions::validateData(const std::string& dataDir) {
    // Nullopt already means sound data, so a missing validator throws instead; hasDataValidator()
    // tells beforehand.
    if (!registry().validator) {
        throw std::logic_error("no designer data validator is registered");
    }
    return registry().validator(dataDir);
}

void DriverActions::setDataDirectory(std::string dir) { registry().dataDir = std::move(dir); }

const std::string& DriverActions::dataDirectory() { return registry().dataDir; }

void DriverActions::clear() { registry() = Registry{}; }

}  // namespace slime
