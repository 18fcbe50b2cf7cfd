#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Dictionary.h"
#include "platform/json/JsonValue.h"

namespace slime {

// The saved dictionaries as JSON objects: member names are the keys, in insertion order.
class DictionaryJson {
public:
    template <class V>
    static JsonValue write(const Dictionary<std::string, V>& dictionary) {
        JsonValue object = JsonValue::object();
        for (const auto& [key, value] : dictionary) {
            object.set(key, toJson(value));
        }
        return object;
    }

    // Fills `out` with every member of `object` whose value has the right type. False when
    // `object` is not an object or a member had to be left out.
    template <class V>
    static bool read(const JsonValue& object, Dictionary<std::string, V>& out) {
        if (!object.isObject()) {
            return false;
        }
        bool complete = true;
        for (const auto& [key, value] : object.members()) {
            if (auto converted = fromJson(value, static_cast<V*>(nullptr))) {
                out.set(key, std::move(*converted));
            } else {
                complete = false;
            }
        }
        return complete;
    }

private:
    static JsonValue toJson(double value) { return JsonValue::number(value); }
    static JsonValue toJson(std::int32_t value) { return JsonValue::number(std::int64_t{value}); }
    static JsonValue toJson(bool value) { return JsonValue::boolean(value); }
    static JsonValue toJson(const std::string& value) { return JsonValue::string(value); }

    static std::optional<double> fromJson(const JsonValue& v, double*) { return v.asDouble(); }
    static std::optional<std::int32_t> fromJson(const JsonValue& v, std::int32_t*) {
        return v.asInt32();
    }
    static std::optional<bool> fromJson(const JsonValue& v, bool*) { return v.asBool(); }
    static std::optional<std::string> fromJson(const JsonValue& v, std::string*) {
        if (const std::string* text = v.asString()) {
            return *text;
        }
        return std::nullopt;
    }
};

}  // namespace slime
