#pragma once

#include <string>

#include "platform/json/JsonValue.h"

namespace slime {

// The two shapes of a driver answer: {"ok":true,...} and {"ok":false,"error":"..."}.
class DriverAnswer {
public:
    static JsonValue ok();
    static JsonValue error(std::string message);
    static bool isOk(const JsonValue& answer);
    // The shortest text that reads back to the same float (0.1f is 0.1, not 0.10000000149);
    // null for a value that is not finite.
    static JsonValue number(float value);
};

}  // namespace slime
