/*
 * Holds two ordered lists of named callbacks, one for the state answer and one for the panels
 * answer, and builds JSON from them on request. The public calls pick a list and hand it to the
 * shared add(), write() or one(). No values are kept: a request runs the reporters again.
 */
#include "platform/driver/StateReport.h"

#include <algorithm>

namespace slime {

// Built on the first call, so registering works even during static initialisation.
StateReport::Members& StateReport::reporters() {
    static Members all;
    return all;
}

StateReport::Members& StateReport::panelReporters() {
    static Members all;
    return all;
}

void StateReport::add(Members& all, std::string name, Reporter reporter) {
    auto it = std::find_if(all.begin(), all.end(), [&](const auto& r) { return r.first == name; });
    if (it != all.end()) {
        it->second = std::move(reporter);
    } else {
        all.emplace_back(std::move(name), std::move(reporter));
    }
}

void StateReport::addReporter(std::string name, Reporter reporter) {
    add(reporters(), std::move(name), std::move(reporter));
}

void StateReport::addPanelReporter(std::string name, Reporter reporter) {
    add(panelReporters(), std::move(name), std::move(reporter));
}

void StateReport::clear() {
    reporters().clear();
    panelReporters().clear();
}

JsonValue StateReport::write(const Members& all) {
    JsonValue state = JsonValue::object();
    // A reporter must not add to or clear this list: that would invalidate the loop's iterators.
    for (const auto& [name, reporter] : all) {
        state.set(name, reporter());
    }
    return state;
}

// Runs just the matching reporter, sparing the cost of the others.
JsonValue StateReport::one(const Members& all, std::string_view name) {
    auto it = std::find_if(all.begin(), all.end(), [&](const auto& r) { return r.first == name; });
    return it != all.end() ? it->second() : JsonValue();
}

JsonValue StateReport::report() { return write(reporters()); }

JsonValue StateReport::panels() { return write(panelReporters()); }

JsonValue StateReport::member(std::string_view name) { return one(reporters(), name); }

JsonValue StateReport::panel(std::string_view name) { return one(panelReporters(), name); }

}  // namespace slime
