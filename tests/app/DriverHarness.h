/*
 * Gives the driver tests an engine with the test scene loaded, an in-memory store, a hand-answered
 * ad network and the command interpreter over all three. Tests send a line with ask and read the
 * JSON answer through text and ok.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "DriverTestScene.h"
#include "app/DriverCommands.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/driver/DriverActions.h"
#include "platform/driver/StateReport.h"
#include "platform/json/Json.h"
#include "platform/store/MemoryPrefsStore.h"
#include "scenes/GameProcessState.h"
#include "support/DriverAnswers.h"

namespace slime::test {

inline SimulatedAdSettings manualAds() {
    SimulatedAdSettings settings;
    settings.manual = true;
    return settings;
}

// Everything the driver works on, with the test scene loaded.
class DriverHarness : public ::testing::Test {
protected:
    DriverHarness() {
        engine.registerScene("Test", [this](Scene& built) { scene.build(built); });
        engine.loadScene("Test");
    }
    ~DriverHarness() override { GameProcessState::reset(); }

    // One command, its answer.
    JsonValue ask(std::string_view line) { return commands.execute(line).answer; }

    // A missing or non-string member gives a marker text, so a comparison fails with a readable
    // message instead of dereferencing null.
    static std::string text(const JsonValue& answer, std::string_view member) {
        const JsonValue* value = answer.find(member);
        return value != nullptr && value->asString() != nullptr ? *value->asString() : "<none>";
    }
    // The answer must have an "ok" member; one that is not a boolean counts as false.
    static bool ok(const JsonValue& answer) { return answer.find("ok")->asBool().value_or(false); }

    Engine engine;
    MemoryPrefsStore store;
    SimulatedAdNetwork ads{[this](std::function<void()> fn) { engine.post(std::move(fn)); },
                           manualAds(), Random(7)};
    // Takes the three members above, so it has to be declared after them.
    DriverCommands commands{engine, store, ads};
    DriverTestScene scene;
};

}  // namespace slime::test
