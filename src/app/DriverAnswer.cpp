/*
 * Builds the JSON objects the driver answers with and the text of the float values in them.
 */
#include "app/DriverAnswer.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace slime {

JsonValue DriverAnswer::ok() {
    JsonValue answer = JsonValue::object();
    answer.set("ok", JsonValue::boolean(true));
    return answer;
}

JsonValue DriverAnswer::error(std::string message) {
    JsonValue answer = JsonValue::object();
    answer.set("ok", JsonValue::boolean(false));
    answer.set("error", JsonValue::string(std::move(message)));
    return answer;
}

bool DriverAnswer::isOk(const JsonValue& answer) {
    // An answer without an "ok" member, or with one that is not a boolean, counts as failed.
    const JsonValue* ok = answer.find("ok");
    return ok != nullptr && ok->asBool().value_or(false);
}

JsonValue DriverAnswer::number(float value) {
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(value)) {
        return JsonValue();
    }
    // Room for the shortest form of every float, such as -1.1754944e-38 with 14 characters, so the
    // error code of to_chars is not needed.
    char text[32];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    return JsonValue::numberText(std::string(text, end));
}

}  // namespace slime
