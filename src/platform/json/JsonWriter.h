#pragma once

#include <string>

#include "platform/json/JsonValue.h"

namespace slime {

// Compact JSON text without any spaces, e.g. {"a":1,"b":[2,0,5,1]}. Strings are written as
// UTF-8 with \" \\ \b \f \n \r \t and \u00XX for the other control characters; bytes that are
// not valid UTF-8 are written as U+FFFD so the text always reads back.
std::string writeJson(const JsonValue& value);

}  // namespace slime
