/*
 * Turns a whole save into a three-line text and back: a header with the format version, the save's
 * JSON in hexadecimal, and a checksum of that hexadecimal line. Writing goes from values through
 * entryOf to JSON, hex and checksum. Reading goes the other way and checks version, line count and
 * checksum before it decodes anything. It returns either all the values or a reason, not a partial
 * save.
 */
#include "platform/store/SaveText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"
#include "platform/json/JsonWriter.h"
#include "platform/text/Fnv1a64.h"
#include "platform/text/OneLineText.h"

namespace slime {
namespace {

constexpr std::string_view kHeader = "SLIME-SAVE ";
constexpr std::string_view kChecksum = "FNV1A64 ";
constexpr char kHexDigits[] = "0123456789abcdef";

std::string toHex(std::string_view bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Where char is signed, a byte above 0x7F would be negative and the shift would give a
        // negative index without this cast.
        const auto byte = static_cast<unsigned char>(c);
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0xF];
    }
    return hex;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An odd length or one foreign character rejects the whole string. Both cases of letter are taken:
// "7B" and "7b" each give 7 * 16 + 11 = 123, the character '{'.
std::optional<std::string> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]);
        const int low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

std::string checksumOf(std::string_view payload) {
    const std::uint64_t hash = fnv1a64(payload);
    std::string text(16, '0');
    // Fills the digits from the right, lowest four bits first, so leading zeros stay: a hash of
    // 0x1F becomes fourteen zeros and then "1f".
    for (int i = 15, shift = 0; i >= 0; --i, shift += 4) {
        text[static_cast<std::size_t>(i)] = kHexDigits[(hash >> shift) & 0xF];
    }
    return text;
}

// The text's lines; a carriage return before a line end (a copy through another system) and
// a last line end are ignored.
std::vector<std::string_view> linesOf(std::string_view text) {
    // The views point into `text`, which must outlive them. Only one final line end is dropped:
    // "a\n" gives one line, but "a\n\n" gives "a" and an empty line.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

JsonValue entryOf(const PrefsValue& value) {
    JsonValue json;
    if (const int* whole = std::get_if<int>(&value)) {
        json = JsonValue::number(static_cast<std::int64_t>(*whole));
    } else if (const float* real = std::get_if<float>(&value)) {
        // Each finite float has an exact double, so widening loses nothing.
        json = JsonValue::number(static_cast<double>(*real));
    } else {
        json = JsonValue::string(std::get<std::string>(value));
    }
    return JsonValue::object({{"kind", JsonValue::string(prefsKindName(kindOfValue(value)))},
                              {"value", std::move(json)}});
}

std::optional<PrefsValue> valueOf(const std::string& kind, const JsonValue& json) {
    if (kind == "int") {
        if (auto whole = json.asInt32()) return PrefsValue(*whole);
    } else if (kind == "float") {
        const auto real = json.asDouble();
        // The range is checked before the cast, since converting a double beyond float's range is
        // undefined: 1e39 is refused, as float ends near 3.4e38.
        if (real && std::isfinite(*real) && std::fabs(*real) <= std::numeric_limits<float>::max()) {
            return PrefsValue(static_cast<float>(*real));
        }
    } else if (kind == "text") {
        if (const std::string* text = json.asString()) return PrefsValue(*text);
    }
    return std::nullopt;
}

std::variant<SaveText::Values, std::string> valuesOf(const JsonValue& document) {
    if (!document.isObject()) return std::string("the save is not a JSON object");
    SaveText::Values values;
    for (const auto& [key, entry] : document.members()) {
        const JsonValue* kind = entry.find("kind");
        const JsonValue* value = entry.find("value");
        if (!entry.isObject() || entry.size() != 2 || !kind || !value || !kind->isString()) {
            return "key " + oneLineQuoted(key) + " is not an object of a kind and a value";
        }
        // valueOf answers nullopt for an unknown kind and for a misfitting value alike, so the
        // kind is checked first to give each its own message.
        if (*kind->asString() != "int" && *kind->asString() != "float" &&
            *kind->asString() != "text") {
            return "key " + oneLineQuoted(key) + " has the unknown kind " +
                   oneLineQuoted(*kind->asString());
        }
        auto read = valueOf(*kind->asString(), *value);
        if (!read) {
            return "key " + oneLineQuoted(key) + " has a value that is not of its kind " +
                   *kind->asString();
        }
        values.emplace(key, std::move(*read));
    }
    return values;
}

std::optional<std::string> versionProblem(std::string_view header) {
    if (!header.starts_with(kHeader)) return "this is not a save text (no SLIME-SAVE line)";
    const std::string_view digits = header.substr(kHeader.size());
    int version = 0;
    auto [rest, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), version);
    // from_chars stops at the first character that is not a digit, so "1x" is caught by the test
    // on `rest`; a number too large for int sets `ec`, and 0 or "-1" falls to the last test.
    if (digits.empty() || ec != std::errc() || rest != digits.data() + digits.size() ||
        version < 1) {
        return "this is not a save text (bad version " + oneLineQuoted(std::string(digits)) + ")";
    }
    if (version > SaveText::kVersion) {
        return "the save text is of version " + std::to_string(version) +
               ", newer than this game reads (" + std::to_string(SaveText::kVersion) + ")";
    }
    return std::nullopt;
}

}  // namespace

std::string SaveText::write(const Values& values) {
    std::vector<JsonValue::Member> members;
    members.reserve(values.size());
    for (const auto& [key, value] : values) members.emplace_back(key, entryOf(value));
    const std::string payload = toHex(writeJson(JsonValue::object(std::move(members))));
    return std::string(kHeader) + std::to_string(kVersion) + "\n" + payload + "\n" +
           std::string(kChecksum) + checksumOf(payload) + "\n";
}

std::variant<SaveText::Values, std::string> SaveText::read(std::string_view text) {
    const std::vector<std::string_view> lines = linesOf(text);
    if (lines.empty()) return std::string("the save text is empty");
    // The version comes before the line count, so a newer format with another layout is reported
    // as newer and not as cut short.
    if (auto problem = versionProblem(lines[0])) return *problem;
    if (lines.size() < 3 || !lines[2].starts_with(kChecksum)) {
        return std::string("the save text is cut short (no checksum line)");
    }
    if (lines.size() > 3) return std::string("the save text has lines after its checksum");
    // The checksum covers the hex digits as written, not the bytes they stand for: a payload
    // changed to upper case fails here although fromHex would decode it.
    if (lines[2].substr(kChecksum.size()) != checksumOf(lines[1])) {
        return std::string("the save text's checksum does not match: it was changed or cut");
    }
    const auto json = fromHex(lines[1]);
    if (!json) return std::string("the save text's data is not hexadecimal");
    std::string error;
    const auto document = parseJson(*json, &error);
    if (!document) return "the save text's data is not JSON: " + error;
    return valuesOf(*document);
}

}  // namespace slime
