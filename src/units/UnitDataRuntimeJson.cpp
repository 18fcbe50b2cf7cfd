/*
 * Turns a unit record into its saved text and back. Writing goes through refreshSavedText, which
 * compares the record's values and window stamps with those kept from the last write and rebuilds
 * only the text that moved; appendSaved then joins the leading text, the windows and the closing
 * into one JSON object. Reading goes through fromJson, which fills a new record member by member,
 * stops at the first failure and then checks the levels and the population. Definition, gene data
 * and extra skill are not part of the text and are left to OnLoadDone.
 */
#include <charconv>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/check/CacheCheck.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "units/UnitDataRuntime.h"

namespace slime {

namespace {

// Returns false so that a caller can report and give up in one return statement; a null `error`
// just drops the reason.
bool fail(std::string* error, std::string reason) {
    if (error != nullptr) *error = std::move(reason);
    return false;
}

std::string quoted(std::string_view name) { return "member \"" + std::string(name) + "\""; }

// Reads one member with `read` (a checked JsonValue read), or reports what it should have been.
template <class T, class Read>
bool readMember(const JsonValue& record, std::string_view name, std::string_view what, Read read,
                T& out, std::string* error) {
    const JsonValue* value = record.find(name);
    // An absent member and one that `read` refuses both end as an empty optional, so they share
    // one message, and `out` is written only on success.
    const auto found = value != nullptr ? read(*value) : std::nullopt;
    if (!found) return fail(error, quoted(name) + " is missing or not " + std::string(what));
    out = *found;
    return true;
}

// A window must come back exactly as saved: 101 integer entries.
template <class T, class ReadEntry>
bool readWindow(const JsonValue& record, std::string_view name, ReadEntry readEntry,
                RecordWindow<T>& out, std::string* error) {
    const JsonValue* value = record.find(name);
    if (value == nullptr || !value->isArray()) {
        return fail(error, quoted(name) + " is missing or not an array");
    }
    if (value->size() != UnitDataRuntime::windowSize) {
        return fail(error, quoted(name) + " holds " + std::to_string(value->size()) +
                               " entries instead of " +
                               std::to_string(UnitDataRuntime::windowSize));
    }
    // Whatever the window held is dropped first, so success leaves exactly 101 entries. A bad
    // entry leaves it partly filled, which does no harm because fromJson then discards the whole
    // record.
    out.clear();
    out.reserve(UnitDataRuntime::windowSize);
    for (std::size_t i = 0; i < value->size(); ++i) {
        auto entry = readEntry(value->items()[i]);
        if (!entry) {
            return fail(error, "entry " + std::to_string(i) + " of " + quoted(name) +
                                   " is not an integer in range");
        }
        out.push_back(std::move(*entry));
    }
    return true;
}

// Names and punctuation take 69 characters, two 32-bit numbers at most 22, three 64-bit numbers at
// most 60 and the id's quotes 2: 153 in all, with the rest spare for escapes in the id.
constexpr std::size_t leadingReserve = 192;

void appendInteger(std::string& out, std::int64_t value) {
    // The longest value, -9223372036854775808, has 20 characters, so to_chars cannot run out of
    // room and its error code needs no check.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr);
}

// Parses the number's own text instead of going through a 64-bit or floating type, so a level cost
// of any length keeps all its digits.
std::optional<BigInteger> readBigInteger(const JsonValue& value) {
    const std::string* text = value.rawNumber();
    return text != nullptr ? BigInteger::parse(*text) : std::nullopt;
}

std::optional<std::int64_t> readInt64(const JsonValue& value) { return value.asInt64(); }

std::optional<std::int32_t> readInt32(const JsonValue& value) { return value.asInt32(); }

std::optional<std::string> readText(const JsonValue& value) {
    const std::string* text = value.asString();
    return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
}

}  // namespace

UnitDataRuntime::WrittenLeading UnitDataRuntime::leadingText() const {
    // Written by hand as JsonText would write it: most saves find a population moved, and the
    // names are plain ASCII that need no escaping.
    std::string text;
    // The names, five 64-bit numbers and an id: no growing on the way.
    text.reserve(leadingReserve + UnitBaseID.size());
    text += "{\"lv1\":";
    appendInteger(text, lv1);
    text += ",\"lv2\":";
    appendInteger(text, lv2);
    text += ",\"Count\":";
    appendInteger(text, Count);
    text += ",\"attackAbility\":";
    appendInteger(text, attackAbility);
    text += ",\"liveAbility\":";
    appendInteger(text, liveAbility);
    text += ",\"UnitBaseID\":";
    JsonText::appendString(text, UnitBaseID);
    // The total stands last, after the windows, and brings the object's closing brace with it.
    // With lv1 = 3 and lv2 = 5 this is ',"lv":7}'.
    std::string closing = ",\"lv\":";
    appendInteger(closing, lv());
    closing += '}';
    // The values go back together with the text made from them, in the order LeadingInputs
    // declares them; a new saved member has to join both, or a change to it would leave the old
    // text in use.
    return {{lv1, lv2, Count, attackAbility, liveAbility, UnitBaseID},
            std::move(text),
            std::move(closing)};
}

std::string UnitDataRuntime::windowsText() const {
    // The leading comma joins this text to the UnitBaseID member that ends the leading text.
    std::string text = ",";
    JsonText json(text);
    json.name("levelcost").beginArray();
    for (const BigInteger& cost : levelcost) json.numberText(cost.toString());
    json.endArray().name("atkgrow").beginArray();
    for (std::int64_t up : atkgrow) json.integer(up);
    json.endArray().name("lifegrow").beginArray();
    for (std::int64_t up : lifegrow) json.integer(up);
    json.endArray();
    return text;
}

void UnitDataRuntime::refreshSavedText() const {
    const LeadingInputs inputs{lv1, lv2, Count, attackAbility, liveAbility, UnitBaseID};
    // Compared by value, so a population that moved and came back before the next save costs no
    // rewrite.
    if (!leading_ || leading_->inputs != inputs) {
        leading_ = leadingText();
        // The counter is shared by all records and raised before use, so no two writes get the
        // same stamp and 0 stays the mark of a record never written. If the windows are rewritten
        // too, their later number is the one that remains.
        textStamp_ = ++textsWritten_;
    } else if (CacheCheck::on()) {
        const WrittenLeading fresh = leadingText();
        CacheCheck::expectSame("kept unit record text", UnitBaseID,
                               leading_->text + leading_->closing, fresh.text + fresh.closing);
    }
    // Comparing three stamps stands in for comparing 303 entries.
    if (!windows_ || windows_->stamps != windowStamps()) {
        windows_ = WrittenWindows{windowStamps(), windowsText()};
        textStamp_ = ++textsWritten_;
    } else if (CacheCheck::on()) {
        CacheCheck::expectSame("kept unit windows text", UnitBaseID, windows_->text, windowsText());
    }
}

// Appends without clearing `out`. The order is fixed: the leading text opens the object and only
// the closing ends it.
void UnitDataRuntime::appendSaved(std::string& out) const {
    refreshSavedText();
    out += leading_->text;
    out += windows_->text;
    out += leading_->closing;
}

std::uint64_t UnitDataRuntime::savedTextStamp() const {
    // Must come first: without it the stamp would still describe the values of the last write.
    refreshSavedText();
    return textStamp_;
}

JsonValue UnitDataRuntime::toJson() const {
    std::string text;
    appendSaved(text);
    return *parseJson(text);
}

std::optional<UnitDataRuntime> UnitDataRuntime::fromJson(const JsonValue& json,
                                                         std::string* error) {
    if (!json.isObject()) {
        fail(error, "a unit record must be an object");
        return std::nullopt;
    }
    UnitDataRuntime record;
    // "lv" is derived from the two levels and is not read back.
    const bool complete =
        readMember(json, "lv1", "a 32-bit integer", readInt32, record.lv1, error) &&
        readMember(json, "lv2", "a 32-bit integer", readInt32, record.lv2, error) &&
        readMember(json, "Count", "a 64-bit integer", readInt64, record.Count, error) &&
        readMember(json, "attackAbility", "a 64-bit integer", readInt64, record.attackAbility,
                   error) &&
        readMember(json, "liveAbility", "a 64-bit integer", readInt64, record.liveAbility, error) &&
        readMember(json, "UnitBaseID", "a text", readText, record.UnitBaseID, error) &&
        readWindow(json, "levelcost", readBigInteger, record.levelcost, error) &&
        readWindow(json, "atkgrow", readInt64, record.atkgrow, error) &&
        readWindow(json, "lifegrow", readInt64, record.lifegrow, error);
    if (!complete) return std::nullopt;
    // The game never writes these; a record holding them was damaged.
    const std::int64_t total = std::int64_t{record.lv1} + record.lv2 - 1;
    // The total was summed in 64 bits so that the test itself cannot wrap: lv1 = 2147483647 with
    // lv2 = 2 gives 2147483648 and is refused. lv() relies on this limit.
    if (record.lv1 < 1 || record.lv2 < 1 || total > std::numeric_limits<std::int32_t>::max()) {
        fail(error,
             "levels \"lv1\" and \"lv2\" must be at least 1 and their total a 32-bit integer");
        return std::nullopt;
    }
    // Zero is accepted, since ChangeCount can bring a population down to it.
    if (record.Count < 0) {
        fail(error, quoted("Count") + " must not be negative");
        return std::nullopt;
    }
    return record;
}

}  // namespace slime
