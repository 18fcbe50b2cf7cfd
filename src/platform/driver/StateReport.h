#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/JsonValue.h"

namespace slime {

// The members of the headless driver's `state` answer. Game code adds one reporter per member
// (e.g. "Exp", "roster"); the front end only asks for the whole object. Main thread only.
class StateReport {
public:
    using Reporter = std::function<JsonValue()>;

    // Adds a member, or replaces the reporter of an existing one in place (its position stays),
    // so registering again on every scene build is harmless.
    static void addReporter(std::string name, Reporter reporter);
    static void clear();

    // One member per reporter, in the order they were first added.
    static JsonValue report();

private:
    static std::vector<std::pair<std::string, Reporter>>& reporters();
};

}  // namespace slime
