#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonValue.h"

namespace slime {

// Deepest nesting of arrays and objects a text may have; deeper texts are refused so that
// hostile input cannot exhaust the stack.
inline constexpr int kJsonMaxDepth = 512;

// Reads one JSON text (RFC 8259, UTF-8, no comments or trailing commas; surrounding whitespace
// allowed). Never throws. On failure returns nullopt and, when `error` is given, stores a
// message with the line, the column and the byte offset of the fault. A member name that
// appears twice keeps its first position and its last value, as JsonValue::set does.
std::optional<JsonValue> parseJson(std::string_view text, std::string* error = nullptr);

}  // namespace slime
