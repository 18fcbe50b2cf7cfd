#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/JsonValue.h"

namespace slime {

// The members of the headless driver's `state` answer, and of its `panels` answer (what each
// panel shows once opened: prices, the rows its lists hold). Game code adds one
// reporter per member (e.g. "Exp", "roster"); a front end asks for the whole object, the bots in
// process for one member at a time. Main thread only.
class StateReport {
public:
    using Reporter = std::function<JsonValue()>;

    // Adds a member, or replaces the reporter of an existing one in place (its position stays),
    // so registering again on every scene build is harmless.
    static void addReporter(std::string name, Reporter reporter);
    static void addPanelReporter(std::string name, Reporter reporter);
    static void clear();

    // One member per reporter, in the order they were first added.
    static JsonValue report();
    static JsonValue panels();
    // The one member `name` of report() or panels(), null when there is none.
    static JsonValue member(std::string_view name);
    static JsonValue panel(std::string_view name);

private:
    using Members = std::vector<std::pair<std::string, Reporter>>;

    static Members& reporters();
    static Members& panelReporters();
    static void add(Members& all, std::string name, Reporter reporter);
    static JsonValue write(const Members& all);
    static JsonValue one(const Members& all, std::string_view name);
};

}  // namespace slime
