#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Dictionary.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "platform/json/JsonValue.h"

namespace slime {

// The saved dictionaries as JSON objects: member names are the keys, in insertion order.
class DictionaryJson {
public:
    // The object as a tree (for reports); the text is the same as text() gives.
    template <class V>
    static JsonValue write(const Dictionary<std::string, V>& dictionary) {
        return *parseJson(text(dictionary));
    }

    // The object as compact text, member names the keys in insertion order; no tree is built,
    // since the saves write it every few seconds.
    template <class V>
    static std::string text(const Dictionary<std::string, V>& dictionary) {
        std::string out;
        JsonText json(out);
        json.beginObject();
        for (const auto& [key, value] : dictionary) {
            json.name(key);
            put(json, value);
        }
        json.endObject();
        return out;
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
    static void put(JsonText& json, double value) { json.number(value); }
    static void put(JsonText& json, std::int32_t value) { json.integer(value); }
    static void put(JsonText& json, bool value) { json.boolean(value); }
    static void put(JsonText& json, const std::string& value) { json.string(value); }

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
