#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace slime {

class JsonTextReader;

// One JSON value of the save format and the designer data.
//
// Numbers keep their exact text, so integers of any length (experience, level costs) survive a
// read and a write digit for digit; the game converts them to its own integer types. Objects
// keep their members in insertion order, because the save format writes fields in declaration
// order and readers of our files may rely on it.
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, JsonValue>;

    JsonValue() = default;  // null

    static JsonValue boolean(bool value);
    static JsonValue number(std::int64_t value);
    // Shortest text that reads back to the same double. A NaN or an infinity has no JSON form;
    // it becomes null, so a written document always stays readable.
    static JsonValue number(double value);
    // A number from its decimal text, e.g. the digits of a big integer. The text must be a JSON
    // number ("-12", "3.5e7"); anything else is a programming error and throws
    // std::invalid_argument.
    static JsonValue numberText(std::string text);
    static JsonValue string(std::string value);
    static JsonValue array();
    static JsonValue object();
    // An object of these members in their order; a name given twice keeps its first position
    // and its last value, as repeated calls of set would.
    static JsonValue object(std::vector<Member> members);
    // The same from a braced list, whose values are moved in rather than copied.
    struct Field;
    static JsonValue object(std::initializer_list<Field> fields);

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    // Checked reads: nullopt (or nullptr) when the value is of another kind. The integer reads
    // accept only integer text ("12", not "12.0" or "1e3") that fits the type.
    std::optional<bool> asBool() const;
    std::optional<std::int64_t> asInt64() const;
    std::optional<std::int32_t> asInt32() const;
    // Nearest double; nullopt when not a number or beyond the range of a double.
    std::optional<double> asDouble() const;
    const std::string* asString() const;
    // The number's text exactly as read or built.
    const std::string* rawNumber() const;

    // Arrays. push_back on a value that is not an array throws std::logic_error.
    void push_back(JsonValue value);
    // Room for `count` elements, for arrays whose length is known before they are filled.
    void reserve(std::size_t count);
    // Elements of an array; empty for every other kind.
    const std::vector<JsonValue>& items() const;

    // Objects. set replaces the value of an existing member in place or appends a new member
    // (a linear search: meant for building, not for thousands of members); on a value that is
    // not an object it throws std::logic_error.
    void set(std::string name, JsonValue value);
    const JsonValue* find(std::string_view name) const;
    JsonValue* find(std::string_view name);
    // Members of an object in order; empty for every other kind.
    const std::vector<Member>& members() const;

    // Elements of an array or members of an object; 0 for the other kinds.
    std::size_t size() const;

    // Structural equality; numbers compare by their text ("1.0" differs from "1").
    bool operator==(const JsonValue& other) const = default;

private:
    friend class JsonTextReader;  // builds values in place, without a copy per value

    struct NumberText {
        std::string text;
        bool operator==(const NumberText& other) const = default;
    };
    using Storage = std::variant<std::monostate, bool, NumberText, std::string,
                                 std::vector<JsonValue>, std::vector<Member>>;

    explicit JsonValue(Storage storage) : storage_(std::move(storage)) {}

    Storage storage_;
};

// A member in a braced list: the list's elements are const, and these let their name and value
// be moved out all the same.
struct JsonValue::Field {
    mutable std::string name;
    mutable JsonValue value;
};

}  // namespace slime
