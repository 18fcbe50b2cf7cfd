#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DriverAnswers.h"
#include "support/SlimeRun.h"

namespace slime {

// Runs the driver with `arguments` on the commands, the last of them `quit`, and returns their
// answers, each of which must be a success.
inline std::vector<JsonValue> playAll(const std::vector<std::string>& arguments,
                                      const std::string& commands) {
    const DriverRun run = runSlime(arguments, commands);
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<JsonValue> answers = answersOf(run.out);
    for (const JsonValue& answer : answers) {
        const JsonValue* ok = answer.find("ok");
        EXPECT_TRUE(ok != nullptr && ok->asBool().value_or(false)) << run.out;
    }
    return answers;
}

}  // namespace slime
