/*
 * Holds a JSON value as one alternative of a variant and gives checked access to it. Numbers are
 * kept as their text, so a long integer loses no digits, and the as... methods convert on request.
 * The object() factories settle repeated names before storing members, and set() replaces an
 * existing member instead of adding a second. Reading a value as the wrong kind yields nullopt, a
 * null pointer or an empty list, while push_back(), reserve() and set() throw std::logic_error.
 */
#include "platform/json/JsonValue.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <system_error>

#include "platform/json/JsonNumberSyntax.h"
#include "platform/json/JsonText.h"

namespace slime {

namespace {

// items() returns a reference, so a value that is no array needs an empty vector that outlives the
// call.
const std::vector<JsonValue>& noItems() {
    static const std::vector<JsonValue> empty;
    return empty;
}

const std::vector<JsonValue::Member>& noMembers() {
    static const std::vector<JsonValue::Member> empty;
    return empty;
}

// Judges the spelling, not the value: "1.0" and "1e3" are not integers here.
bool isIntegerText(std::string_view text) {
    return text.find_first_of(".eE") == std::string_view::npos;
}

// Up to this many members, repeated names are looked for pair by pair, with no allocation.
constexpr std::size_t fewMembers = 16;

// Compares each name with those before it, at most 120 comparisons for the 16 members the caller
// allows.
bool anyNameRepeated(const std::vector<JsonValue::Member>& members) {
    for (std::size_t i = 1; i < members.size(); ++i) {
        for (std::size_t k = 0; k < i; ++k) {
            if (members[k].first == members[i].first) return true;
        }
    }
    return false;
}

// Within each group of members of one name, the first keeps its place and takes the value of
// the last; the others go. Sorting indices keeps this O(n log n) for large hostile objects.
void keepLastOfRepeatedNames(std::vector<JsonValue::Member>& members) {
    if (members.size() < 2) return;
    // A small object without repeats leaves here before anything is allocated; a larger one, or
    // one with a repeat, goes through the sort.
    if (members.size() <= fewMembers && !anyNameRepeated(members)) return;
    std::vector<std::size_t> order(members.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stability keeps equal names in their original order, so a group begins with the earliest
    // member and ends with the latest. For a:1, b:2, a:3 the order is 0, 2, 1; member 0 takes the
    // 3, member 2 is dropped, and a:3, b:2 remain.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return members[a].first < members[b].first;
    });
    // Indexed by original position, not sorted position, so the compaction below can keep the
    // members in their first order.
    std::vector<bool> dropped(members.size(), false);
    bool anyDropped = false;
    for (std::size_t groupStart = 0; groupStart < order.size();) {
        std::size_t groupEnd = groupStart + 1;
        while (groupEnd < order.size() &&
               members[order[groupEnd]].first == members[order[groupStart]].first) {
            ++groupEnd;
        }
        if (groupEnd - groupStart > 1) {
            members[order[groupStart]].second = std::move(members[order[groupEnd - 1]].second);
            for (std::size_t k = groupStart + 1; k < groupEnd; ++k) dropped[order[k]] = true;
            anyDropped = true;
        }
        groupStart = groupEnd;
    }
    if (!anyDropped) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (dropped[i]) continue;
        // `kept` never passes `i`, so no unread member is overwritten, and the test avoids moving
        // a member onto itself.
        if (kept != i) members[kept] = std::move(members[i]);
        ++kept;
    }
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(kept), members.end());
}

}  // namespace

JsonValue JsonValue::boolean(bool value) { return JsonValue(Storage(value)); }

JsonValue JsonValue::number(std::int64_t value) {
    return JsonValue(Storage(NumberText{std::to_string(value)}));
}

JsonValue JsonValue::number(double value) {
    std::string text;
    // JSON has no number for a NaN or an infinity, so those give a default-constructed value.
    if (!JsonText::appendNumber(text, value)) return JsonValue();
    return JsonValue(Storage(NumberText{std::move(text)}));
}

JsonValue JsonValue::numberText(std::string text) {
    // The length covers only the number at the start, so "12abc" gives 2 against a size of 5 and
    // is refused. Empty text needs its own test, because 0 would equal its size.
    if (text.empty() || jsonNumberLength(text) != text.size()) {
        throw std::invalid_argument("not a JSON number: \"" + text + "\"");
    }
    return JsonValue(Storage(NumberText{std::move(text)}));
}

JsonValue JsonValue::string(std::string value) { return JsonValue(Storage(std::move(value))); }

JsonValue JsonValue::array() { return JsonValue(Storage(std::vector<JsonValue>())); }

JsonValue JsonValue::object() { return JsonValue(Storage(std::vector<Member>())); }

JsonValue JsonValue::object(std::vector<Member> members) {
    keepLastOfRepeatedNames(members);
    return JsonValue(Storage(std::move(members)));
}

JsonValue JsonValue::object(std::initializer_list<Field> fields) {
    std::vector<Member> members;
    members.reserve(fields.size());
    for (const Field& field : fields) {
        members.emplace_back(std::move(field.name), std::move(field.value));
    }
    // Goes through the vector overload so that repeated names are merged here too: x:1, x:2
    // becomes x:2.
    return object(std::move(members));
}

// Relies on Kind listing its enumerators in the order of Storage's alternatives; reorder them
// together.
JsonValue::Kind JsonValue::kind() const { return static_cast<Kind>(storage_.index()); }

std::optional<bool> JsonValue::asBool() const {
    if (const bool* value = std::get_if<bool>(&storage_)) return *value;
    return std::nullopt;
}

std::optional<std::int64_t> JsonValue::asInt64() const {
    const std::string* text = rawNumber();
    if (text == nullptr || !isIntegerText(*text)) return std::nullopt;
    std::int64_t value = 0;
    const auto result = std::from_chars(text->data(), text->data() + text->size(), value);
    // Out-of-range text is refused, not clamped: 9223372036854775808, one above the largest int64,
    // gives nullopt.
    if (result.ec != std::errc() || result.ptr != text->data() + text->size()) return std::nullopt;
    return value;
}

std::optional<std::int32_t> JsonValue::asInt32() const {
    const std::optional<std::int64_t> wide = asInt64();
    // Checked on the wide value before narrowing, so 2147483648 gives nullopt instead of wrapping
    // to a negative number.
    if (!wide || *wide < std::numeric_limits<std::int32_t>::min() ||
        *wide > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*wide);
}

std::optional<double> JsonValue::asDouble() const {
    const std::string* text = rawNumber();
    if (text == nullptr) return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(text->data(), text->data() + text->size(), value);
    // A number too large for a double, such as 1e999, gives nullopt and not infinity.
    if (result.ec != std::errc()) return std::nullopt;
    return value;
}

// The pointer leads into this value, so it must not be used after the value is reassigned or
// destroyed.
const std::string* JsonValue::asString() const { return std::get_if<std::string>(&storage_); }

const std::string* JsonValue::rawNumber() const {
    const NumberText* number = std::get_if<NumberText>(&storage_);
    return number == nullptr ? nullptr : &number->text;
}

void JsonValue::push_back(JsonValue value) {
    auto* elements = std::get_if<std::vector<JsonValue>>(&storage_);
    if (elements == nullptr) throw std::logic_error("JsonValue::push_back on a non-array");
    elements->push_back(std::move(value));
}

void JsonValue::reserve(std::size_t count) {
    auto* elements = std::get_if<std::vector<JsonValue>>(&storage_);
    if (elements == nullptr) throw std::logic_error("JsonValue::reserve on a non-array");
    elements->reserve(count);
}

const std::vector<JsonValue>& JsonValue::items() const {
    const auto* elements = std::get_if<std::vector<JsonValue>>(&storage_);
    return elements == nullptr ? noItems() : *elements;
}

void JsonValue::set(std::string name, JsonValue value) {
    auto* memberList = std::get_if<std::vector<Member>>(&storage_);
    if (memberList == nullptr) throw std::logic_error("JsonValue::set on a non-object");
    // An existing member keeps its place and only its value changes. The search is linear, so
    // building a large object with set() costs quadratic time; object() with a full member list
    // avoids that.
    if (JsonValue* existing = find(name)) {
        *existing = std::move(value);
    } else {
        memberList->emplace_back(std::move(name), std::move(value));
    }
}

const JsonValue* JsonValue::find(std::string_view name) const {
    // A value that is no object has an empty member list, so the search ends in nullptr without a
    // check of the kind.
    for (const Member& member : members()) {
        if (member.first == name) return &member.second;
    }
    return nullptr;
}

JsonValue* JsonValue::find(std::string_view name) {
    // std::as_const picks the const overload; without it this would call itself forever. Casting
    // the const away is valid because this object is not const here.
    return const_cast<JsonValue*>(std::as_const(*this).find(name));
}

const std::vector<JsonValue::Member>& JsonValue::members() const {
    const auto* memberList = std::get_if<std::vector<Member>>(&storage_);
    return memberList == nullptr ? noMembers() : *memberList;
}

std::size_t JsonValue::size() const {
    if (isArray()) return items().size();
    // Anything but an array or an object has size 0, because members() is then empty.
    return members().size();
}

}  // namespace slime
