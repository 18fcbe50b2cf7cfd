#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Vec2.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"

namespace slime {

// The driver's answers, one JSON object per line of its output, in command order.
inline std::vector<JsonValue> answersOf(const std::string& out) {
    std::vector<JsonValue> answers;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        auto answer = parseJson(line);
        EXPECT_TRUE(answer.has_value()) << line;
        if (answer) answers.push_back(std::move(*answer));
    }
    return answers;
}

// The "state" member of a `state` answer, or null when it has none.
inline JsonValue stateOf(const JsonValue& answer) {
    const JsonValue* state = answer.find("state");
    return state != nullptr ? *state : JsonValue();
}

// A `state` without `sounds`, the effects started since the last `state`: for comparing what
// the game holds before and after something that may have made a sound.
inline JsonValue withoutSounds(const JsonValue& state) {
    JsonValue kept = JsonValue::object();
    for (const auto& [name, value] : state.members()) {
        if (name != "sounds") kept.set(name, value);
    }
    return kept;
}

inline std::string textAt(const JsonValue& value, const char* member) {
    const JsonValue* found = value.find(member);
    const std::string* text = found != nullptr ? found->asString() : nullptr;
    return text != nullptr ? *text : std::string();
}

// A `ui` node's rect on the canvas.
inline Rect rectAt(const JsonValue& node) {
    const auto& r = node.find("rect")->items();
    const auto at = [&](std::size_t i) { return static_cast<float>(r[i].asDouble().value_or(0)); };
    return {at(0), at(1), at(2), at(3)};
}

inline std::int64_t numberAt(const JsonValue& value, const char* member) {
    const JsonValue* found = value.find(member);
    return found != nullptr ? found->asInt64().value_or(-1) : -1;
}

}  // namespace slime
