/*
 * Keeps named callbacks in a vector searched by name, so the report follows the order of first
 * registration.
 */
#include "platform/driver/StateReport.h"

#include <algorithm>

namespace slime {

std::vector<std::pair<std::string, StateReport::Reporter>>& StateReport::reporters() {
    static std::vector<std::pair<std::string, Reporter>> all;
    return all;
}

void StateReport::addReporter(std::string name, Reporter reporter) {
    auto& all = reporters();
    auto it = std::find_if(all.begin(), all.end(), [&](const auto& r) { return r.first == name; });
    if (it != all.end()) {
        it->second = std::move(reporter);
    } else {
        all.emplace_back(std::move(name), std::move(reporter));
    }
}

void StateReport::clear() { reporters().clear(); }

JsonValue StateReport::report() {
    JsonValue state = JsonValue::object();
    // Reporters run anew on each call, so the values are current. A reporter must not add or clear
    // reporters: that could invalidate this loop's iterators.
    for (const auto& [name, reporter] : reporters()) {
        state.set(name, reporter());
    }
    return state;
}

}  // namespace slime
